#include "core/effects/labels_apart.h"

#include "core/register.h"
#include "support/world_test.h"

namespace nine {
namespace {

// Three numbers side by side in a row, one behind it that the front of the row covers, and the player's,
// which the one in front of it covers.
constexpr auto kCrowd = R"({ "children": [
  { "name": "Player", "position": [-4, 0], "children": [{ "name": "txtname", "components": { "WorldText": { "text": "456", "sortingOrder": -50 } } }] },
  { "name": "Bots", "children": [
    { "name": "OverThePlayer", "position": [-3.9, 0.05], "children": [{ "name": "txtname", "components": { "WorldText": { "text": "111" } } }] },
    { "name": "Front", "position": [0, 0], "children": [{ "name": "txtname", "components": { "WorldText": { "text": "222", "sortingOrder": 10 } } }] },
    { "name": "Behind", "position": [0.3, 0.1], "children": [{ "name": "txtname", "components": { "WorldText": { "text": "333", "sortingOrder": 5 } } }] },
    { "name": "Apart", "position": [4, 0], "children": [{ "name": "txtname", "components": { "WorldText": { "text": "444" } } }] }
  ] },
  { "name": "Judge", "components": { "LabelsApart": { "under": ["/Player", "/Bots"], "first": "/Player", "seconds": 0.2 } } }
] })";

class LabelsApartTest : public WorldTest {
 protected:
  LabelsApartTest() : crowd((RegisterCore(PerRun<Registry>()), Make(kCrowd))) {}

  float Shown(std::string_view runner) { return crowd.Find(fmt::format("{}/txtname", runner))->Opacity(); }

  Node& crowd;
};

TEST_F(LabelsApartTest, TheOneNearerTheFrontShowsAndTheOtherFadesUntilItHasRoom) {
  Step(0.1f);
  EXPECT_FLOAT_EQ(Shown("Behind"), 0.5f) << "fading";
  Step(0.2f);
  EXPECT_EQ(Shown("Player"), 1) << "whatever stands in front of it";
  EXPECT_EQ(Shown("OverThePlayer"), 0);
  EXPECT_EQ(Shown("Front"), 1);
  EXPECT_EQ(Shown("Behind"), 0);
  EXPECT_EQ(Shown("Apart"), 1);

  // Only just clear, it stays out; well clear, it comes back.
  Node& behind = *crowd.Find("Behind");
  const float width = crowd.Find("Front/txtname")->Get<WorldText>()->Bounds().Extent().x;
  behind.SetPosition({width + 0.02f, 0});
  Step(0.3f);
  EXPECT_EQ(Shown("Behind"), 0);
  behind.SetPosition({width + 0.2f, 0});
  Step(0.3f);
  EXPECT_EQ(Shown("Behind"), 1);

  // One whose number is put away leaves its room to the others.
  crowd.Find("Player")->SetActive(false);
  Step(0.3f);
  EXPECT_EQ(Shown("OverThePlayer"), 1);
}

}  // namespace
}  // namespace nine
