/*
 * Plays Dalgona Candy through its stages: picking a tin, tracing the line with the needle, and
 * breaking the pieces away with a timed tap. The helpers of the fixture build on one another to
 * bring a level to the wanted stage, and each waits for the game's own state rather than for a
 * fixed time. The tests then check what fills the gauge, what stops the clock, and what a revive,
 * an item, the prize wheel or a new level leaves behind.
 */
#include "core/flow/global_ui_info.h"
#include "engine/data/assets.h"
#include "engine/ui/survey.h"
#include "framework/ui/canvas_manager.h"
#include "modes/playground/dalgona_candy/candy_mode_game_manager.h"
#include "modes/support/finished_mode.h"
#include "playtest/shortcuts.h"

namespace nine {
namespace {

using namespace playtest;
using enum ItemGameType;
using State = CandyModeGameManager::GamePlayState;

constexpr ModeGameType kMode = ModeGameType::DalgonaCandy;
constexpr int kLastLevel = 29;

INSTANTIATE_TEST_SUITE_P(DalgonaCandy, FinishedMode,
                         testing::Values(ModeRow{
                             .mode = kMode, .levels = 30, .revives = true, .hasWheel = true}));

constexpr std::string_view kTimeUp = "TIME'S UP!";

bool ShowsText(std::string_view text) {
  const std::vector<std::string> texts = VisibleTexts();
  return std::ranges::find(texts, text) != texts.end();
}

// Splits the contour into triangles, whose corners come as indices in threes, and adds up half of
// each cross product. Taking the absolute value makes the direction of the contour irrelevant. A
// triangle (0, 0), (2, 0), (0, 1) gives 2 / 2 = 1.
float AreaOf(const Contour& contour) {
  const std::vector<int> corners = Triangulate(contour);
  float area = 0;
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vec2 first = contour[corners[i]];
    area += std::abs(Cross(contour[corners[i + 1]] - first, contour[corners[i + 2]] - first)) / 2;
  }
  return area;
}

class DalgonaCandy : public ModeTest {
 protected:
  static CandyModeGameManager& Manager() { return CandyModeGameManager::Instance(); }
  static LevelClock& Clock() { return *Manager().Countdown(); }
  static Node& Menu() { return *CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)->node; }
  static TimingBar& Bar() { return *Menu().GetBelow<TimingBar>(); }
  static float Gauge() { return Menu().Find("failProgressRect/Fill")->Get<Image>()->Fill(); }
  static Vec2 NeedlePlace() { return Manager().Needle()->node->Position(); }
  static Vec2 Centre() { return WindowSize() / 2.f; }

  // A piece counts as broken once its apartTrans has left its local origin, so pieces broken
  // earlier are counted too.
  static int PiecesBroken() {
    const auto hasMoved = [](const auto& piece) { return piece.apartTrans->LocalPosition() != Vec2(); };
    return int(std::ranges::count_if(Manager().Candy()->Pieces(), hasMoved));
  }

  bool Reaches(State state, float seconds = 5) {
    return driver->StepUntil([&] { return Manager().GameplayState() == state; }, seconds);
  }

  // It takes two taps before the needle can be moved. A failed ASSERT leaves only this helper, so
  // the test itself goes on after it.
  void OpenATin() {
    driver->TapAt(Centre());
    driver->TapAt(Centre());
    ASSERT_TRUE(Reaches(State::MoveNeedle));
  }

  // Levels with a prize wheel open it by themselves at this point, and it has to be closed before
  // the line can be traced.
  void PickATin() {
    OpenATin();
    if (IsOpen(GlobalUIInfo::SpinItemGamePopup)) driver->TapWhenReady("closeButton");
  }

  void StartTracing(const Attempt& attempt = {}) {
    Start(kMode, attempt);
    if (attempt.item == None) PickATin();
    driver->Step(0.5f);
  }

  void StartTracingA(CandyType shape, int level) {
    // The shape is drawn by the seed, so the level is started with 1, 2, 3 and so on until the
    // wanted one comes up. The test for seed 1 comes first, so that the manager is not asked for a
    // shape before a level has been started.
    for (uint64_t seed = 1; seed == 1 || Manager().Shape() != shape; ++seed)
      StartTracing({.level = level, .seed = seed});
  }

  void StartBreaking(int level = 0) {
    // Uses the Tongue item to get past the tracing, so that tests of the breaking stage need not
    // draw the line.
    StartTracing({.level = level, .item = Tongue});
    driver->Tap("itemGameButton");
    ASSERT_TRUE(Reaches(State::BreakCandyPart));
  }

  // Leaves the finger down.
  void Stray() {
    // Takes hold at the needle itself, then drags far to the right until the gauge starts to fill.
    // Callers that want the filling to stop must lift the finger.
    driver->Down(WorldToWindow(NeedlePlace()));
    driver->Move(WorldToWindow({7, 0}));
    ASSERT_TRUE(driver->StepUntil([] { return Gauge() > 0; }, 2));
  }

  void WaitForTheZone() {
    const auto isWellInside = [] {
      // Asking for less than 20 from the middle leaves room for the arrow to move on before the
      // tap counts: at a speed of 300 it covers 5 in a frame of a sixtieth of a second.
      return Bar().IsSweeping() && std::abs(Bar().ArrowX() - Bar().SafeArea().centre) < 20;
    };
    ASSERT_TRUE(driver->StepUntil(isWellInside, 5));
  }
};

TEST_F(DalgonaCandy, EachShapeAndItsPiecesFillTheSweetExactly) {
  Launch({.scene = "Empty"});
  for (const std::string name : {"square", "circle", "triangle", "star", "heart", "umbrella"}) {
    const Data sweet = Assets().Load("prefabs/dalgona_candy/shapes/" + name + ".json");
    const auto shape = sweet["components"]["CandyController"]["shape"].As<CandyShape>();
    // The outline's area and those of the pieces must add up to the full disc, pi times the radius
    // squared. A gap would make the sum too small, and an overlap too large.
    float area = AreaOf(shape.Outline());
    for (const Contour& piece : shape.Pieces()) area += AreaOf(piece);
    EXPECT_NEAR(area, kPi * shape.radius * shape.radius, 0.03f) << name;
  }
}

TEST_F(DalgonaCandy, ASteadyHandTracesEveryShapeOnTheLastLevel) {
  for (int shape = 0; shape < kCandyTypeCount; ++shape) {
    SCOPED_TRACE(testing::Message() << "shape " << shape);
    StartTracingA(CandyType(shape), kLastLevel);
    Autoplay(*driver, Outcome::Win);
    EXPECT_LT(Gauge(), 0.3f);
  }
}

TEST_F(DalgonaCandy, AHurriedHandCracksTheUmbrella) {
  StartTracingA(CandyType::Umbrella, 9);
  const auto segments = Manager().Candy()->Segments();
  driver->Down(WorldToWindow(NeedlePlace()));
  // Jumps from segment to segment every 0.03 seconds, for two rounds at most, and stops as soon as
  // the level is decided. The remainder takes the finger back to the first segment after the last.
  for (size_t step = 0; step < 2 * segments.size() && !Manager().IsDecided(); ++step) {
    driver->Move(WorldToWindow(segments[step % segments.size()]->node->Position()));
    driver->Step(0.03f);
  }
  EXPECT_TRUE(Manager().IsLose());
}

TEST_F(DalgonaCandy, AShortGapLeftInTheLineIsRingedEvenAcrossItsStart) {
  StartTracing();
  const auto segments = Manager().Candy()->Segments();
  const auto isRinged = [](const auto& segment) { return segment->node->Find("missedMark")->IsActive(); };
  // Leaves two gaps: the last segment with the first two, three in a row across the start, and 10
  // to 40, a run of 31. Only the short one is to be ringed, with a single mark on its middle
  // segment, which is the first of the line.
  for (size_t index = 2; index + 1 < segments.size(); ++index) {
    if (index < 10 || index > 40) segments[index]->TriggerSegment();
  }
  Manager().Candy()->MarkGaps();
  EXPECT_TRUE(isRinged(segments.front()));
  EXPECT_EQ(std::ranges::count_if(segments, isRinged), 1);

  Manager().Candy()->ChangeAllSegmentColor();
  EXPECT_EQ(std::ranges::count_if(segments, isRinged), 0);
}

TEST_F(DalgonaCandy, TheNeedleKeepsItsGripAndMayRestOnWhatItHasTraced) {
  StartTracing();
  const Vec2 start = NeedlePlace();
  // The finger goes down far from the needle, which must not jump to it. Two seconds of holding
  // still on the line trace the segment under the needle without filling the gauge.
  driver->Down(WorldToWindow({6, -1}));
  driver->Step(2);
  EXPECT_LT(Distance(NeedlePlace(), start), 0.01f);
  EXPECT_TRUE(Manager().Candy()->Segments().front()->IsTraced());
  EXPECT_EQ(Gauge(), 0);

  // The needle follows the finger's movement, not its place: one unit to the right carries it
  // about 0.64.
  driver->Move(WorldToWindow({7, -1}));
  driver->Step(1);
  EXPECT_NEAR(NeedlePlace().x - start.x, 0.64f, 0.03f);
}

TEST_F(DalgonaCandy, AReviveMendsTheSweetAndPutsTheNeedleBackOnTheLine) {
  // Seconds left at the loss, and seconds expected after the revive. A clock at 8 is raised to 15,
  // while one at 40 is left as it is.
  for (const auto [left, expected] : {std::pair{8, 15}, {40, 40}}) {
    StartTracing();
    Stray();
    ASSERT_TRUE(driver->StepUntil([] { return Manager().IsLose(); }, 6));
    Clock().SetTimeMax(left);
    driver->Up();
    driver->Until(kLoseScreen, 10);
    Revive();
    EXPECT_EQ(Clock().TimeCountDown(), expected);
    driver->Step(1);
    // Pressing again after the revive must not fill the gauge, which it would if the needle were
    // still off the line where it was lost.
    driver->Down(Centre());
    driver->Step(1);
    EXPECT_EQ(Gauge(), 0);
    EXPECT_TRUE(Manager().Needle()->IsRunning());
  }
}

TEST_F(DalgonaCandy, ANewLevelForgetsThatTheNeedleWasHeldOffTheLine) {
  StartTracing();
  Stray();
  // The finger is still down when the level is replaced and is lifted only in the new one, so the
  // old level never hears of its release.
  LoadMode(*driver, kMode);
  driver->Up();
  PickATin();
  driver->Step(2);
  EXPECT_EQ(Gauge(), 0);
}

TEST_F(DalgonaCandy, OneTapBreaksOnePieceHoweverLongItIsHeld) {
  StartBreaking();
  // The breaking stage has a time limit of its own, and the clock must start from it rather than
  // go on from the tracing.
  EXPECT_EQ(Clock().TimeCountDown(), Manager().CurrentLevelInfo().timeMaxPlayBreakApart);
  WaitForTheZone();
  driver->TapAt(Centre());
  driver->TapAt(Centre());  // Too soon to count.
  driver->Step(0.3f);
  EXPECT_EQ(PiecesBroken(), 1);

  WaitForTheZone();
  driver->Down(Centre());
  // Held long enough for the arrow to set off again. If lifting the finger counted as another tap
  // it would miss the zone and lose the level, which the last check rules out.
  driver->Step(0.55f);
  driver->Up();  // With the arrow on its way again, and short of the zone.
  driver->Step(0.3f);
  EXPECT_EQ(PiecesBroken(), 2);
  EXPECT_FALSE(Manager().IsDecided());
}

TEST_F(DalgonaCandy, AMissLosesAndAReviveGoesOnFromTheSamePiece) {
  StartBreaking();
  // Tapped at once, with the arrow still outside the zone, so this is a miss.
  driver->TapAt(Centre());
  driver->Until(kLoseScreen, 10);
  EXPECT_EQ(TimesHeard("Wrong"), 1);
  EXPECT_EQ(TimesHeard("Die"), 1);
  Revive();
  EXPECT_EQ(Manager().GameplayState(), State::BreakCandyPart);
  Autoplay(*driver, Outcome::Win);
}

TEST_F(DalgonaCandy, TheArrowOfTheFirstLevelSpeedsUpEverySecondPiece) {
  StartBreaking();
  // One speed for each piece in turn: two at 300, then two at 350.
  for (const float speed : {300.f, 300.f, 350.f, 350.f}) {
    ASSERT_TRUE(driver->StepUntil([] { return Bar().IsSweeping(); }, 1));
    driver->Frame();
    const float before = Bar().ArrowX();
    driver->Step(0.1f);
    // The distance covered in a tenth of a second, times ten, is the speed per second: 30 gives
    // 300. The single frame before the first reading lets the arrow get under way.
    EXPECT_NEAR((Bar().ArrowX() - before) * 10, speed, 1);
    WaitForTheZone();
    driver->TapAt(Centre());
  }
}

TEST_F(DalgonaCandy, NeitherGaugeNorClockCanLoseTheLevelWhileAnItemWinsIt) {
  for (const ItemGameType item : {SilkCandy, HammerCandy, EatCandy}) {
    SCOPED_TRACE(NameOf(item));
    StartTracing({.level = kLastLevel, .item = item});
    Stray();
    driver->Up();
    // Leaves one second on the clock, less than the winning move may take, so the level would be
    // lost if the countdown still mattered.
    Clock().AddTime(1 - Clock().TimeCountDown());
    driver->Tap("itemGameButton");
    const float gauge = Gauge();
    // Pressing again while the item does its work must not fill the gauge either, so it is
    // compared with its value just after the item was used.
    driver->Down(Centre());
    driver->Until(kWinScreen, 15);
    EXPECT_EQ(Gauge(), gauge);
  }
}

TEST_F(DalgonaCandy, ExtraTimeDoesNotLeaveTheNeedlePressed) {
  StartTracing({.item = MoreTime});
  Stray();
  driver->Up();
  const int before = Clock().TimeCountDown();
  driver->Tap("itemGameButton");
  const float gauge = Gauge();
  driver->Step(3);
  // Thirty seconds are added and three have passed: from 60 the clock would come to 87, give or
  // take one for where in a second the tap fell.
  EXPECT_NEAR(Clock().TimeCountDown(), before + 30 - 3, 1);
  EXPECT_EQ(Gauge(), gauge);
}

TEST_F(DalgonaCandy, TimeRunningOutClosesTheWheelButAPrizeOnItsWayIsKeptForTheRevive) {
  // Seconds between the spin and the end of time: no spin at all, a wheel just set turning, and
  // one that has had three seconds to turn.
  for (const std::optional<float> turned : {std::optional<float>(), {0.1f}, {3.f}}) {
    SCOPED_TRACE(turned.value_or(-1));
    Start(kMode, {.level = 3});
    OpenATin();
    ASSERT_TRUE(IsOpen(GlobalUIInfo::SpinItemGamePopup));
    if (turned) {
      driver->TapWhenReady("spinButton");
      driver->Step(*turned);
    }
    Clock().EndCountDown();
    // An unspun wheel is closed at once. One that has been spun stays open, as its prize is still
    // to come.
    EXPECT_EQ(IsOpen(GlobalUIInfo::SpinItemGamePopup), turned.has_value());
    driver->Step(0.2f);
    EXPECT_TRUE(ShowsText(kTimeUp));  // Or the sweet would seem to crack by itself.
    driver->Until(kLoseScreen, 10);
    EXPECT_FALSE(Clock().IsTicking());

    Revive();
    driver->Step(2);
    EXPECT_FALSE(CanvasManager::IsPopupShown());
    EXPECT_FALSE(ShowsText(kTimeUp));
    // After the revive the prize is there to be used if the wheel was spun; otherwise the button
    // that opens the wheel is offered again.
    EXPECT_EQ(bool(FindButton("itemGameButton")), turned.has_value());
    EXPECT_EQ(bool(FindButton("openSpinSkillButton")), !turned);
  }
}

TEST_F(DalgonaCandy, TheWheelThatOpensByItselfLeavesTheClockAloneAndTheButtonStopsIt) {
  Start(kMode, {.level = 3});
  OpenATin();
  ASSERT_TRUE(driver->StepUntil([] { return bool(FindButton("closeButton")); }, 3));
  const int before = Clock().TimeCountDown();
  // Waits for the clock to change, so that what follows starts at the beginning of a second.
  ASSERT_TRUE(driver->StepUntil([&] { return Clock().TimeCountDown() < before; }, 1.1f));
  driver->Step(0.5f);
  driver->Tap("closeButton");
  driver->Step(0.6f);
  // One second went in the wait above, and another in the 1.1 seconds after it, half of them
  // before the tap and half after. A clock held up by the closing would show only one.
  EXPECT_EQ(Clock().TimeCountDown(), before - 2);  // Not held back by the tap.

  driver->TapWhenReady("openSpinSkillButton");
  // Opened by its button, the wheel does stop the clock: three seconds pass without a change, and
  // the countdown goes on only after closing.
  const int held = Clock().TimeCountDown();
  driver->Step(3);
  EXPECT_EQ(Clock().TimeCountDown(), held);
  driver->TapWhenReady("closeButton");
  driver->Step(1.1f);
  EXPECT_EQ(Clock().TimeCountDown(), held - 1);
}

// The hint that shows the way would read as one line with the wheel's own words, so it waits for the wheel.
TEST_F(DalgonaCandy, TheHintAtTheLineWaitsForTheWheelToGo) {
  const auto hintShows = [] { return ShowsText("Drag slowly along the line, and wait at corners"); };
  for (const bool timeRunsOut : {false, true}) {
    SCOPED_TRACE(timeRunsOut);
    Start(kMode, {.level = 3});
    OpenATin();
    ASSERT_TRUE(IsOpen(GlobalUIInfo::SpinItemGamePopup));
    EXPECT_FALSE(hintShows());
    if (timeRunsOut) {
      // The wheel can go in two ways, closed by the clock or by the player. By the first, the hint
      // has to appear after the revive.
      Clock().EndCountDown();
      driver->Until(kLoseScreen, 10);
      Revive();
      driver->Step(2);
    } else {
      driver->TapWhenReady("closeButton");
      driver->Step(0.5f);
    }
    EXPECT_TRUE(hintShows());
  }

  StartTracing();  // On the first level there is no wheel.
  EXPECT_TRUE(hintShows());
}

}  // namespace
}  // namespace nine
