/*
 * Checks what part of the world the window shows, in units and without drawing: how the camera's
 * field fits a window, how following, bounds and shaking move the view, and when a renderer
 * notices that it has come into sight or left it. Most checks turn window points into world points
 * or back, with the window's y running downwards and the world's upwards. The last test is about
 * sprites that do not exist.
 */
#include "engine/camera/camera_follow.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_test.h"

namespace nine {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, TheFieldFitsEveryWindowAndStillZooms) {
  Camera& camera =
      *Make(R"({"position": [3, 1], "components": {"Camera": {"field": [17.8, 10]}}})").Get<Camera>();
  // The whole field has to fit, and the spare room goes to the other side. 1280 by 1024 keeps the
  // width of 17.8 and shows 17.8 / 1.25 = 14.24 in height; 1560 by 720 keeps the height of 10 and
  // shows 21.667 in width.
  const std::pair<Size, Vec2> cases[] = {{{1280, 1024}, {17.8f, 14.24f}}, {{1560, 720}, {21.667f, 10}}};
  for (const auto& [window, shown] : cases) {
    SetWindowSize(window);
    // Undoes the zoom of the round before.
    camera.SetOrthographicSize(5);
    EXPECT_LT(Distance(WindowToWorld({0, 0}), Vec2(3, 1) + shown * Vec2(-0.5f, 0.5f)), 0.01f);
    EXPECT_LT(Distance(WorldToWindow(Vec2(3, 1) + shown * Vec2(0.5f, -0.5f)), window), 0.1f);
    camera.ZoomTo(2.5f, 0.5f);
    Step(0.6f);
    EXPECT_LT(Distance(VisibleWorld().Extent(), shown / 2.f), 0.01f);
  }
}

TEST_F(CameraTest, FollowsSmoothlyWithinItsBounds) {
  Node& scene = Make(R"({"children": [
    {"name": "Hero", "position": [10, 3]},
    {"name": "Eye", "components": {"Camera": {}, "CameraFollow":
      {"target": "/Hero", "offset": [2, 0], "bounds": [-20, -4, 40, 4]}}},
    {"name": "Hills", "position": [1, 2], "components": {"Parallax": {"follow": [0.5, 0]}}}]})");
  Step(0.15f);
  // The target is at 10 + 2 = 12. After 0.15 s the view has covered 1 - 1/e = 0.632 of the way.
  EXPECT_NEAR(VisibleWorld().Centre().x, 12 * 0.632f, 0.05f);
  EXPECT_EQ(VisibleWorld().Centre().y, 0) << "bounds lower than the view centre it";
  EXPECT_FLOAT_EQ(scene.Find("Hills")->Position().x, 1 + VisibleWorld().Centre().x / 2);

  scene.Find("Hero")->SetPosition({100, 0});
  Step(3);
  EXPECT_NEAR(VisibleWorld().max.x, 40, 0.01f);
  // The step after this has to get by without a target.
  scene.Find("Hero")->Destroy();
  Step(0.1f);
}

TEST_F(CameraTest, AShakeMovesThePictureButNotWhatATapHits) {
  Camera& camera = *Make(R"({"components": {"Camera": {}}})").Get<Camera>();
  const Transform still = ShakenView();
  const Vec2 tapped = WindowToWorld({100, 100});
  camera.Shake();
  Step();
  EXPECT_GT(Distance(ShakenView().origin, still.origin), 5);
  // Taps use the view without the shake, so a button stays where the player saw it.
  EXPECT_EQ(WindowToWorld({100, 100}), tapped);
  Step(0.5f);
  EXPECT_EQ(ShakenView(), still);
}

TEST_F(CameraTest, VisibilityIsNoticedWithoutDrawing) {
  Node& node = Make(
      R"({"position": [0, -7.1], "components": {"SpriteRenderer": {"sprite": "fixtures/shapes/post"}}})");
  std::vector<bool> notices;
  node.Get<Renderer>()->visibilityChanged.Connect(&node, [&](bool visible) { notices.push_back(visible); });
  Step();
  EXPECT_THAT(notices, testing::IsEmpty());
  node.SetPosition({0, -6.9f});
  Step(0.1f);
  node.SetActive(false);
  Step();
  EXPECT_THAT(notices, testing::ElementsAre(true, false));
}

TEST_F(CameraTest, AnUnknownSpriteIsEmptyAndNoted) {
  EXPECT_FALSE(Sprite("fixtures/shapes/nothing"));
  EXPECT_FALSE(Sprite("nowhere"));
  EXPECT_FALSE(Sprite(""));
  // An empty name gives an empty sprite too, but is not noted as missing.
  EXPECT_THAT(Assets().Missing(), testing::ElementsAre("sprite fixtures/shapes/nothing", "sprite nowhere"));
}

}  // namespace
}  // namespace nine
