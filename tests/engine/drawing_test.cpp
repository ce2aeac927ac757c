// Draws on a real GPU with no display, and looks at the pixels. The window shows 10 units in 540 pixels.
#include <fmt/core.h>

#include "engine/camera/camera.h"
#include "engine/render/explodable.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text_layout.h"
#include "platform/window.h"
#include "support/world_test.h"

namespace nine {
namespace {

using platform::Pixel;

constexpr uint32_t kBlack = 0x000000, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kWhite = 0xffffff;

// Compares channel by channel with a tolerance of 3, because half of 255 may be rounded to 0x7f or
// to 0x80.
MATCHER_P(Shows, rgb, fmt::format("is about #{:06x}", rgb)) {
  *result_listener << fmt::format("it is #{:02x}{:02x}{:02x}", arg.r, arg.g, arg.b);
  const auto near = [&](int channel, int shift) { return std::abs(channel - int(rgb >> shift & 0xff)) <= 3; };
  return near(arg.r, 16) && near(arg.g, 8) && near(arg.b, 0);
}

// Draws whatever a test hands it. It sets the shaken view first, so the drawing is in world units,
// like the points that At looks up.
class Sketch final : public Overlay {
 public:
  void Draw(Painter& painter) override {
    painter.SetView(ShakenView());
    draw(painter);
  }
  std::function<void(Painter&)> draw = [](Painter&) {};
};

class Drawing : public WorldTest {
 protected:
  Drawing() { camera.background = palette::kBlack; }

  // Steps a frame, draws it and keeps the pixels for At and Ink, which look at the latest picture.
  // Returns the number of batches, which many tests hold down to 1.
  int Shoot() {
    Step();
    const int batches = graphics.Draw();
    picture = graphics.Capture();
    return batches;
  }

  void Shoot(std::function<void(Painter&)> draw) {
    Node& node = world.Scene().AddChild("Sketch");
    node.Add<Sketch>().draw = std::move(draw);
    Shoot();
    // Hidden once the picture is taken, so that the next shot does not show this drawing as well.
    node.SetActive(false);
  }

  // Takes world units from the middle of the window, 54 pixels each. The point has to lie in the
  // window, which reaches to about 8.89 across and 5 up.
  Pixel At(float x, float y) const {
    const Size pixel = WorldToWindow({x, y});
    return picture.At(pixel.x, pixel.y);
  }

  // The box, in pixels, around all that is not black.
  Rect Ink() const {
    std::optional<Rect> ink;
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        // Looks at the red channel and counts it from half upwards, so it suits white and red
        // drawings: faint edges, and pure green or blue, are left out.
        if (picture.At(x, y).r > 127) ink = ink ? ink->Including(Vec2(x, y)) : Rect::Around(Vec2(x, y), {});
      }
    }
    // Throws if there is no ink at all, which fails the test.
    return ink.value();
  }

  // Returns the renderer, so a test can change its order, blend or scale in the same line. Of
  // sprites with equal layer and order, the one put later is in front.
  static SpriteRenderer& Put(std::string_view shape, Vec2 position = {}) {
    auto& renderer = World::Current().Scene().AddChild("Shape").Add<SpriteRenderer>();
    renderer.sprite = Sprite(fmt::format("fixtures/shapes/{}", shape));
    renderer.node->SetPosition(position);
    return renderer;
  }

  // The order of these three counts: each is built from the one before and is destroyed ahead of
  // it.
  platform::Window window{{.size = {960, 540}, .offscreen = true}};
  platform::Gpu gpu{window};
  Graphics graphics{gpu};
  Camera& camera = world.Persistent().AddChild("Camera").Add<Camera>();
  platform::Image picture;
};

TEST_F(Drawing, SpritesStandOnTheirPivotAndKeepBorrowedStyles) {
  Put("post");
  Put("post", {2, 0}).flipY = true;
  Put("blue", {-2, 0});
  Shoot();
  EXPECT_THAT(At(0, 1.9f), Shows(kGreen));
  EXPECT_THAT(At(0, 0.1f), Shows(kRed));
  EXPECT_THAT(At(0, -0.1f), Shows(kBlack));
  // Flipping mirrors the post about its pivot, so the green top now hangs below.
  EXPECT_THAT(At(2, -1.9f), Shows(kGreen));
  EXPECT_THAT(At(-2, 0), Shows(kBlue));
}

TEST_F(Drawing, ShardsStartAsTheWholeSpriteThenFallAndAreGone) {
  Node& post =
      Make(R"({"components": {"SpriteRenderer": {"sprite": "fixtures/shapes/post"}, "Explodable": {}}})");
  Explodable& explodable = *post.Get<Explodable>();
  Step();
  explodable.Explode({0, 1}, 0);
  // Drawn without a step, since Shoot would let the shards move before they are seen.
  graphics.Draw();
  picture = graphics.Capture();
  EXPECT_THAT(At(0, 1.9f), Shows(kGreen));
  EXPECT_THAT(At(0, 0.1f), Shows(kRed));
  Step(0.7f);
  Shoot();
  // Rows count downwards, so the minimum is the upper edge: even the highest red pixel is now
  // below where the post stood.
  EXPECT_LT(WindowToWorld(Ink().min).y, 0);
  Step(1);
  EXPECT_EQ(explodable.ShardCount(), 0);
}

// Three pairs, one rule each: on the left the layer wins against an order of 100, in the middle
// order 1 wins against the later sprite, on the right the later sprite wins.
TEST_F(Drawing, LayerBeatsOrderAndOrderBeatsAge) {
  Put("red", {-2, 0}).sortingLayer = SortingLayer::Character;
  Put("blue", {-2, 0}).sortingOrder = 100;
  Put("red").sortingOrder = 1;
  Put("blue");
  Put("red", {2, 0});
  Put("blue", {2, 0});
  Shoot();
  EXPECT_THAT(At(-2, 0), Shows(kRed));
  EXPECT_THAT(At(0, 0), Shows(kRed));
  EXPECT_THAT(At(2, 0), Shows(kBlue));
}

TEST_F(Drawing, FadesAddsAndFlashesInOneBatch) {
  camera.background = Color::Hex(kBlue);
  Node& parent = world.Scene().AddChild("Faded");
  parent.SetOpacity(0.5f);
  Put("red", {-2, 0}).node->SetParent(&parent);
  Put("red").blend = Blend::Additive;
  Put("red", {2, 0}).Flash(100);
  EXPECT_EQ(Shoot(), 1);
  // Half of red over blue is 0x80007f; adding red to blue gives 0xff00ff. The flash is given 100
  // so that it is still on when the picture is taken.
  EXPECT_THAT(At(-2, 0), Shows(0x80007f));
  EXPECT_THAT(At(0, 0), Shows(0xff00ff));
  EXPECT_THAT(At(2, 0), Shows(kWhite));
}

// Two squares of a unit on one bone: blue in front, over the right half of red.
constexpr auto kPair = R"({
  "pixelsPerUnit": 108,
  "bones": [{ "name": "body" }],
  "slots": [{ "name": "back", "bone": "body", "show": "fixtures/shapes/red" },
            { "name": "front", "bone": "body", "show": "fixtures/shapes/blue", "at": [54, 0] }]
})";

TEST_F(Drawing, AFadingFigureFadesAsOnePicture) {
  Assets().Supply("rigs/pair.json", kPair);
  const auto figure = [&](Node& parent) -> Skeleton& {
    Skeleton& skeleton = parent.AddChild("Pair").Add<Skeleton>();
    skeleton.SetRig("pair");
    return skeleton;
  };
  // Left of the overlap, the overlap, right of it.
  const auto looks = [&](uint32_t red, uint32_t both, uint32_t blue, const std::string& name) {
    // The red square reaches from -0.5 to 0.5. The blue one is moved by 54 / 108 = 0.5 and reaches
    // from 0 to 1.
    EXPECT_THAT(At(-0.25f, 0), Shows(red)) << name;
    EXPECT_THAT(At(0.25f, 0), Shows(both)) << name;
    EXPECT_THAT(At(0.75f, 0), Shows(blue)) << name;
  };
  // Neighbours drawn before and after the figure, which have to keep their full colour while it
  // fades.
  Put("red", {-3, 0});
  Put("blue", {3, 0}).sortingOrder = 1;

  Skeleton& pair = figure(world.Scene());
  EXPECT_EQ(Shoot(), 1);
  looks(kRed, kBlue, kBlue, "opaque");

  pair.color.a = 0.5f;
  EXPECT_LE(Shoot(), 5);
  // The overlap tells the two ways of fading apart. As one picture it is half blue, 0x000080;
  // faded piece by piece, the red would show through as 0x400080.
  looks(0x800000, 0x000080, 0x000080, "half faded");
  EXPECT_THAT(At(-3, 0), Shows(kRed));
  EXPECT_THAT(At(3, 0), Shows(kBlue));

  // A crowd, between sprites: after the first few, the pictures come from the page, in one batch with them.
  std::vector<Node*> crowd;
  for (int i = 0; i < 8; ++i) {
    Skeleton& member = figure(world.Scene());
    member.color.a = 0.5f;
    member.node->SetPosition({-8 + 2.2f * i, 3});
    member.sortingOrder = i;
    Put("red", {-8 + 2.2f * i, 4.2f}).sortingOrder = i;
    crowd.push_back(member.node);
  }
  // Eight figures and eight sprites, interleaved by their order, beside what was there before. A
  // few batches for each figure would go far beyond 12.
  EXPECT_LE(Shoot(), 12);
  for (const Node* member : crowd) {
    const float x = member->Position().x;
    EXPECT_THAT(At(x - 0.25f, 3), Shows(0x800000)) << x;
    EXPECT_THAT(At(x + 0.25f, 3), Shows(0x000080)) << x;
  }
  // Out of the way, since the pair is about to grow over the whole window.
  for (Node* member : crowd) member->SetActive(false);

  // Larger than the room off the window, it is put together smaller; far larger, its pieces fade one by one.
  pair.color.a = 1;
  pair.node->SetOpacity(0.25f);
  for (const float scale : {30.f, 80.f}) {
    pair.node->SetScale(scale);
    Shoot();
    EXPECT_THAT(At(-1, 2), Shows(0x400000)) << scale;
    // The sprite lies under the figure here, and red laid over red stays red.
    EXPECT_THAT(At(-3, 0), Shows(kRed)) << scale;
    // At 80 the overlap is left out: pieces that fade one by one let 0.25 * 0.75 of the red
    // through, about 0x30.
    if (scale < 50) EXPECT_THAT(At(1, 2), Shows(0x000040));
  }

  pair.node->SetOpacity(0.5f);
  pair.node->SetScale(1);
  pair.Flash(100);
  Shoot();
  // The flash is white and the opacity a half, so the whole shape is one even grey, the overlap
  // too.
  looks(0x808080, 0x808080, 0x808080, "flashing");
  pair.node->SetActive(false);

  Node& canvas = world.Scene().AddChild("Canvas");
  Skeleton& onCanvas = figure(canvas);
  // On a canvas the rig is drawn in its own pixels, so 1 / 108 makes each square one unit again
  // and the same points can be looked up.
  onCanvas.node->SetScale(1 / 108.f);
  canvas.SetOpacity(0.5f);
  canvas.Add<Sketch>().draw = [&](Painter& painter) {
    // The clip ends at 0.5 on the right, so the point at 0.75 has to stay black although the blue
    // square reaches it.
    painter.PushClip({{-9, -9}, {0.5f, 9}}, {});
    onCanvas.Draw(painter);
    painter.PopClip();
  };
  Shoot();
  looks(0x800000, 0x000080, kBlack, "on a canvas, clipped");
}

TEST_F(Drawing, AnOutlinedFigureStandsOnARimOverWhatIsBehindIt) {
  Assets().Supply("rigs/pair.json", kPair);
  Put("red", {-1, 0}).sortingOrder = -1;   // Behind it, and reaching under its left edge.
  Put("red", {1.5f, 0}).sortingOrder = 1;  // In front, over its right edge.
  Skeleton& pair = world.Scene().AddChild("Pair").Add<Skeleton>();
  pair.SetRig("pair");
  pair.outline = 0.1f;
  pair.outlineColor = Color::Hex(kGreen);
  EXPECT_EQ(Shoot(), 1);

  EXPECT_THAT(At(-0.25f, 0), Shows(kRed)) << "the figure itself";
  EXPECT_THAT(At(0.25f, 0), Shows(kBlue));
  // 0.05 outside the figure's left edge, so within the rim of 0.1.
  EXPECT_THAT(At(-0.55f, 0), Shows(kGreen)) << "over the sprite behind";
  EXPECT_THAT(At(0.25f, 0.55f), Shows(kGreen)) << "above";
  EXPECT_THAT(At(0.75f, -0.55f), Shows(kGreen)) << "below the front piece";
  // 0.2 above the edge at 0.5, twice the width of the rim.
  EXPECT_THAT(At(0.25f, 0.7f), Shows(kBlack)) << "no wider than asked";
  // The rim would reach to 1.1 here, but the sprite with order 1 lies over it.
  EXPECT_THAT(At(1.05f, 0), Shows(kRed)) << "under the sprite in front";

  // A glow on the figure stays out of its shape.
  std::string glowing = kPair;
  // 13 is the length of the text that is replaced. The search needs that text exactly as kPair has
  // it, and replace throws if it is not found.
  glowing.replace(glowing.find(R"("at": [54, 0])"), 13, R"("at": [54, 0], "outline": false)");
  Assets().Supply("rigs/glowing.json", glowing);
  pair.SetRig("glowing");
  Shoot();
  EXPECT_THAT(At(0.25f, 0.55f), Shows(kGreen)) << "over the red piece";
  // This point borders on the blue piece alone, which no longer adds to the rim; the one above
  // also borders on the red piece.
  EXPECT_THAT(At(0.75f, -0.55f), Shows(kBlack)) << "below the glow";
}

TEST_F(Drawing, WhiteOnWhiteLeavesNoFringeAtAnySize) {
  camera.background = palette::kWhite;
  float x = -8;
  for (const float scale : {0.1f, 0.3f, 1.f, 2.2f, 5.f}) {
    Put("red", {x, 4}).node->SetScale(scale / 3);  // Its neighbours on the page.
    Node& disc = *Put("disc", {x, -1}).node;
    disc.SetScale(scale);
    // Turned, so the edges run across the pixels and are blended.
    disc.SetRotation(17);
    x += 3;
  }
  Shoot();
  // Starts at row 150, below the red squares, whose centres are on row 54. Red bleeding into a
  // disc from the page, or a dark edge, would lower the green channel.
  EXPECT_TRUE(
      std::all_of(&picture.At(0, 150), &picture.At(0, 539), [](Pixel pixel) { return pixel.g >= 254; }));
}

TEST_F(Drawing, EnlargedSpritesUseTheCloseUp) {
  Put("comb").node->SetScale(216);  // Four units wide, with two white teeth.
  Shoot();
  // One point is on a tooth and the other beside it; a blurred enlargement would bring the two
  // closer together than 200.
  EXPECT_GT(At(0.35f, -1).r, At(1.65f, -1).r + 200);
}

TEST_F(Drawing, SlicesTilesPartsWedgesAndClips) {
  const Sprite panel("fixtures/shapes/panel"), red("fixtures/shapes/red");
  const Rect area{{-4, -4}, {4, 4}};
  // The expected points lie close to either side of an edge. The part takes a quarter of an area 8
  // wide, so it ends at -2, between -2.1 and -1.9. The tiles, 3 wide and moved by 1, begin at -3,
  // so their blue centres are at -1.5 and 1.5. The wedge starts straight up and turns 200 degrees
  // clockwise, to -110: the point (-1, -3.8) at about -105 is still in it, (-2, -3) at about -124
  // is not.
  const struct {
    const char* name;
    std::function<void(Painter&)> draw;
    std::vector<std::pair<Vec2, uint32_t>> expected;
  } cases[] = {
      {"sliced",
       [&](Painter& p) { p.DrawSliced(panel, area, {}, {}, 0.02f); },
       {{{-3.8f, 0}, kRed}, {{-3.4f, 3.4f}, kBlue}, {{0, 3.8f}, kRed}}},
      {"tiled",
       [&](Painter& p) { p.DrawTiled(panel, area, {3, 3}, {1, 0}, {}); },
       {{{-1.5f, -2.5f}, kBlue}, {{1.5f, 0.5f}, kBlue}, {{0, -1}, kRed}, {{4.2f, 0.5f}, kBlack}}},
      {"part",
       [&](Painter& p) { p.DrawPart(red, area, {{0, 0}, {0.25f, 1}}, {}); },
       {{{-2.1f, 3}, kRed}, {{-1.9f, 3}, kBlack}}},
      {"wedge",
       [&](Painter& p) { p.DrawWedge(red, area, 90, -200, {}); },
       {{{3.8f, 3.8f}, kRed},
        {{3.8f, -3.8f}, kRed},
        {{-1, -3.8f}, kRed},
        {{-2, -3}, kBlack},
        {{-0.2f, 3}, kBlack}}},
      {"nested clips",
       [&](Painter& p) {
         p.PushClip({{0, -9}, {9, 9}}, {});
         // The second clip narrows the first, which leaves the quarter where x and y are both
         // positive.
         p.PushClip({{-9, 0}, {9, 9}}, {});
         p.DrawStretched(red, area, {});
         p.PopClip();
         p.PopClip();
         // Lies outside both clips, so it shows just when each has been taken off again.
         p.Fill({{-3, -3}, {-2, -2}}, {}, {});
       },
       {{{1, 1}, kRed}, {{-1, 1}, kBlack}, {{1, -1}, kBlack}, {{-2.5f, -2.5f}, kWhite}}},
  };
  for (const auto& [name, draw, expected] : cases) {
    Shoot(draw);
    for (const auto& [at, rgb] : expected)
      EXPECT_THAT(At(at.x, at.y), Shows(rgb)) << name << " " << at.x << "," << at.y;
  }
}

TEST_F(Drawing, OutlinesSurroundTheirLettersEvenly) {
  for (const char* letter : {"O", "j", "Å", "g"}) {
    const auto inkOf = [&](float outline) {
      const TextLayout layout(letter,
                              {.size = 128.f / 54, .outline = outline, .outlineColor = {}, .drop = 0});
      Shoot([&](Painter& painter) { layout.Draw(painter, {}); });
      return Ink();
    };
    const Rect bare = inkOf(0), outlined = inkOf(0.125f);
    // How far the outline goes beyond the bare letter, first to the left and top, then to the
    // right and bottom. It is 0.125 of a size of 128 pixels, so 16 on each side.
    for (const Vec2& reach : {bare.min - outlined.min, outlined.max - bare.max}) {
      EXPECT_NEAR(reach.x, 16, 1) << letter;
      EXPECT_NEAR(reach.y, 16, 1) << letter;
    }
    // Checked for the O alone, since the other letters have parts above or below that move the
    // centre of their box.
    if (letter[0] == 'O') EXPECT_LT(Distance(bare.Centre(), WindowSize() / 2.f), 2);
  }
}

TEST_F(Drawing, LinesHaveRoundCapsAndScrollTheirSprite) {
  // The first point comes twice, so one piece of the line has no length and no direction, and the
  // cap must come out round all the same.
  Make(R"({"components": {"LineRenderer": {"points": [[-4, 2], [-4, 2], [0, 2], [0, 4]], "width": 1}}})");
  Make(R"({"components": {"LineRenderer": {"points": [[0, -2], [5, -2]], "width": 1,
           "sprite": "fixtures/shapes/panel", "textureOffset": -1.5}}})");
  Shoot();
  EXPECT_THAT(At(-4.4f, 2), Shows(kWhite));
  // The cap's radius is 0.5 and this point is 0.64 from the end of the line, so it would be white
  // with a square cap. The next, 0.42 from the corner, is inside the joint.
  EXPECT_THAT(At(-4.45f, 2.45f), Shows(kBlack));
  EXPECT_THAT(At(0.3f, 1.7f), Shows(kWhite));
  // The half in the offset of -1.5 puts the centres of the tiles, blue, on whole units and their
  // seams, red, between them.
  EXPECT_THAT(At(3, -2), Shows(kBlue));
  EXPECT_THAT(At(3.5f, -2), Shows(kRed));
}

TEST_F(Drawing, BackdropsReachEveryCorner) {
  // Far from the origin and then shaken, so a backdrop that stayed put or had no margin would
  // leave black at an edge.
  camera.node->SetPosition({30, -20});
  for (const char* fit : {"extend", "cover", "stretch", "repeat"}) {
    Node& backdrop = Make(fmt::format(
        R"({{"components": {{"Backdrop": {{"sprite": "fixtures/shapes/panel", "fit": "{}"}}}}}})", fit));
    camera.Shake();
    Step(0.05f);
    Shoot();
    EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](Pixel pixel) { return pixel.r + pixel.b > 250; }))
        << fit;
    // Removed before the next round, or it would fill the gaps that the next one leaves.
    backdrop.Destroy();
  }
}

TEST_F(Drawing, ACrowdWithLabelsIsOneBatchAlsoAfterASceneChange) {
  Assets().Supply("scenes/Empty.json", "{}");
  for (int scene = 0; scene < 2; ++scene) {
    for (int i = 0; i < 20; ++i) {
      // Sprites and labels share their order numbers, so they alternate from back to front and
      // cannot be sorted by kind to save batches.
      Put(i % 2 ? "blue" : "post", {i * 0.1f, 0}).sortingOrder = i;
      Make(fmt::format(
          R"({{"position": [0, 1], "components": {{"WorldText": {{"text": "Bot {0}", "sortingOrder": {0}}}}}}})",
          i));
    }
    EXPECT_EQ(Shoot(), 1);
    EXPECT_THAT(At(2, 0), Shows(kBlue));
    // Takes the shapes away with the scene; the camera hangs under the persistent node and stays
    // for the second round.
    world.LoadSceneNow("Empty");
  }
}

// A scene's first frame unpacks its pictures side by side; any later one loads them one at a time.
TEST_F(Drawing, TheFirstFrameOfASceneShowsWhatLoadingOneByOneWould) {
  Put("blue", {-8, -4});
  // Uses up the first frame on one sprite, so that what follows is loaded one by one.
  Shoot();
  float x = -7;
  for (const float scale : {0.05f, 0.3f, 1.f, 3.f, 216.f}) {
    for (const char* shape : {"red", "disc", "post", "comb"}) Put(shape, {x, 2}).node->SetScale(scale / 4);
    Put("disc", {x, -2}).Flash(100);
    x += 3;
  }
  Shoot();
  const platform::Image oneByOne = picture;
  // Makes the next shot a first frame again, with the same scene in view.
  graphics.StartAfresh();
  Shoot();
  const auto alike = [](Pixel a, Pixel b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  };
  EXPECT_TRUE(std::ranges::equal(oneByOne.pixels, picture.pixels, alike));
}

TEST_F(Drawing, OnlyAnOpaqueCoverOfTheWholeWindowSavesDrawingWhatIsUnderIt) {
  Put("red").node->SetScale(100);
  // Draws blue over the red sprite and then a fill as large as the view, optionally turned or
  // clipped, and returns how many layers were drawn per pixel on average.
  const auto layersUnder = [&](Color color, float turn, float clip) {
    Shoot([&](Painter& painter) {
      painter.Draw(Sprite("fixtures/shapes/blue"), Transform::From({}, 0, Vec2(1)));
      if (clip > 0) painter.PushClip(Rect::Around({}, Vec2(clip)), {});
      painter.Fill(painter.Shown(), Transform::From({}, turn, Vec2(1)), {color});
      if (clip > 0) painter.PopClip();
    });
    return graphics.Overdraw();
  };
  const Color green = Color::Hex(kGreen);
  // One layer: red and blue were left out, because the fill hides them completely.
  EXPECT_NEAR(layersUnder(green, 0, 0), 1, 0.01);
  EXPECT_THAT(At(8.8f, 4.9f), Shows(kGreen));
  EXPECT_GT(layersUnder(green.WithAlpha(0.5f), 0, 0), 2);
  // Half green over blue: what is under a translucent fill still has to be drawn.
  EXPECT_THAT(At(0, 0), Shows(0x008080));
  // An opaque fill that is turned or clipped leaves the corners open, and blue has to show there.
  for (const auto& [turn, clip] : {std::pair(30.f, 0.f), std::pair(0.f, 2.f)}) {
    layersUnder(green, turn, clip);
    EXPECT_THAT(At(8.8f, -4.9f), Shows(kBlue));
  }
}

TEST_F(Drawing, SpreadLoadingEndsInTheCompletePictureAndNeverLeavesOutWhatIsSolid) {
  constexpr int kEnoughFrames = 400;
  Put("blue", {-8, -4});
  // A second renderer on the same GPU. The tests that use one draw and capture through it
  // themselves, since Shoot goes to the fixture's own.
  Graphics spread(gpu, Loading::Spread);
  spread.StartAfresh();
  spread.Draw();

  for (const float size : {0.6f, 0.9f, 1.3f, 1.9f}) {
    Make(fmt::format(R"({{"components": {{"WorldText": {{"text": "Quick jumps\nover a lazy dog", "size": {},
                                                         "color": "#ffffff80"}}}}}})",
                     size));
  }
  Put("red", {8, -4}).sortingOrder = 1;
  Step();
  spread.Draw();
  picture = spread.Capture();
  // The solid square has to be in the first picture after it appears, even while the translucent
  // letters may still be on their way.
  EXPECT_THAT(At(8, -4), Shows(kRed));

  // There is no step in between, so the scene stands still and loading alone moves on.
  for (int frame = 0; frame < kEnoughFrames; ++frame) spread.Record();
  spread.Submit();
  const platform::Image settled = spread.Capture();
  // Loads the scene as a first frame does, to have a complete picture to compare with.
  spread.StartAfresh();
  spread.Draw();
  const auto alike = [](Pixel a, Pixel b) { return std::abs(a.g - b.g) <= 3; };
  EXPECT_TRUE(std::ranges::equal(settled.pixels, spread.Capture().pixels, alike));
}

// The rays are large enough to be unpacked beside the frame, the letters are drawn beside it too, and the red
// is loaded meanwhile.
TEST_F(Drawing, WhatIsMadeBesideAFrameInPlayStillShowsInThatFrame) {
  Put("blue", {-8, -4});
  Graphics spread(gpu, Loading::Spread);
  spread.StartAfresh();
  spread.Draw();

  auto& rays = world.Scene().AddChild("Rays").Add<SpriteRenderer>();
  rays.sprite = Sprite("ui/kit/rays");
  Put("red", {8, -4}).sortingOrder = 1;
  Make(R"({"position": [-5, 3], "components": {"WorldText": {"text": "Quick jumps", "size": 0.9}}})");
  Step();
  spread.Draw();
  picture = spread.Capture();
  EXPECT_THAT(At(8, -4), Shows(kRed));
  EXPECT_THAT(At(0, 0), testing::Not(Shows(kBlack)));
  // Kept as a copy, since picture is about to be replaced by the same scene drawn as a first
  // frame.
  const platform::Image inPlay = picture;
  spread.StartAfresh();
  spread.Draw();
  picture = spread.Capture();
  const auto alike = [](Pixel a, Pixel b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  };
  EXPECT_TRUE(std::ranges::equal(inPlay.pixels, picture.pixels, alike));
}

// A sprite that is foreseen where it will be shown is loaded with the scene's first frame, at that size, and
// the frame that first shows it has nothing to load; one shown at another size still loads.
TEST_F(Drawing, WhatIsForeseenIsLoadedWithTheFirstFrameAtTheSizeItIsShown) {
  Make(R"({"position": [3, 1], "scale": 0.3,
           "components": {"Foresight": {"sprites": ["fixtures/shapes/red", "fixtures/shapes/disc"]}}})");
  Graphics spread(gpu, Loading::Spread);
  spread.StartAfresh();
  Step();
  spread.Draw();
  const int ahead = spread.PicturesUnpacked();
  // Both are loaded although neither is shown yet.
  EXPECT_EQ(ahead, 2);

  // The place differs from the foreseen one but the scale of 0.3 is the same, so the count must
  // not move.
  for (const char* shape : {"red", "disc"}) Put(shape, {-3, 1}).node->SetScale(0.3f);
  Step();
  spread.Draw();
  EXPECT_EQ(spread.PicturesUnpacked(), ahead);
  picture = spread.Capture();
  // The disc is put after the red square and covers it in the middle.
  EXPECT_THAT(At(-3, 1), Shows(kWhite));

  Put("red", {5, -3}).node->SetScale(0.1f);
  Step();
  spread.Draw();
  // At 0.1 the picture needed is another one, which makes a single new load.
  EXPECT_EQ(spread.PicturesUnpacked(), ahead + 1);
}

TEST_F(Drawing, TheEnterTransitionOpensFromTheMiddle) {
  camera.PlayEnterTransition(1);
  Step(0.4f);
  Shoot();
  // After 0.4 of a second the middle is already open and shows the black background, while the
  // corner is still covered.
  EXPECT_THAT(At(0, 0), Shows(kBlack));
  EXPECT_THAT(At(8.8f, 4.9f), Shows(0x2b1b3d));
  Step(0.6f);
  // With the transition over and nothing in the scene, there is not a single batch left.
  EXPECT_EQ(Shoot(), 0);
}

TEST_F(Drawing, WhatLiesUnderAnOverlayIsLeftToIt) {
  Node& canvas = *world.Scene().AddChild("Canvas").Add<Sketch>().node;
  Put("red").node->SetParent(&canvas);
  // The square is below an overlay, whose own Draw decides what appears, and this one draws
  // nothing.
  EXPECT_EQ(Shoot(), 0);
}

}  // namespace
}  // namespace nine
