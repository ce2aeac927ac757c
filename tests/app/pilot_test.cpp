/*
 * Tests the pilot's timing, its stop at a result and its failures in a tiny mode made for the
 * purpose. The pilot taps once for each second while Fairground records when the taps arrive, and
 * after the fortieth an arrow key brings up the win or lose screen. The fixture gives each test a
 * new driver.
 */
#include "playtest/pilot.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/data/assets.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "framework/ui/canvas_manager.h"
#include "playtest/sight.h"

namespace nine::playtest {
namespace {

using namespace testing;

// The smallest of modes: the right arrow wins and the left loses, once the screen has been tapped enough.
struct Fairground : Component {
  static constexpr size_t kTapsNeeded = 40;

  void OnUpdate() override {
    if (Input().PointerDown()) tapTimes.push_back(Time().Now());
    // Checked after the tap is recorded, so an arrow pressed in the same frame as the fortieth tap
    // already counts.
    if (tapTimes.size() < kTapsNeeded) return;
    if (Input().KeyDown(Key::Right)) CanvasManager::Push(kWinScreen);
    if (Input().KeyDown(Key::Left)) CanvasManager::Push(kLoseScreen);
  }

  std::vector<double> tapTimes;
};

Fairground& TheFairground() { return *World::Current().Scene().Get<Fairground>(); }

// Aims a tap at each whole second.
class FairgroundPilot final : public Pilot {
  void Play() override {
    for (size_t second = 1; second <= Fairground::kTapsNeeded; ++second) {
      // Starts early by the reaction time and one frame, so that the tap itself lands near the
      // whole second.
      WaitUntil([second] { return Time().Reached(double(second) - kReaction - kFrameSeconds); });
      TapAt(ScreenCentre());
    }
    Steer({WantsToWin() ? 1 : -1, 0});
    // Keeps the arrow held while the result appears; the flight is expected to end there and not
    // by Play returning.
    Wait(1000);
  }
};
const PilotFor<FairgroundPilot> kEntry("Fairground");

void SupplyFairground(World&) {
  PerRun<Registry>().Add<Fairground>();
  Assets().Supply("scenes/Fairground.json", R"({"components": {"Fairground": {}}})");
  for (const std::string_view screen : {kWinScreen, kLoseScreen}) {
    Assets().Supply(fmt::format("prefabs/ui/{}.json", screen), R"({"components": {"BaseUIMenu": {}}})");
  }
}

struct Pilots : Test {
  Driver driver{{.scene = "Fairground", .prepare = SupplyFairground}};
};

TEST_F(Pilots, PressUpToFortyMillisecondsEarlyOrLate) {
  Autoplay(driver, Outcome::Win);
  // The set is sorted, so its first member is the earliest tap and its last the latest. A tap at
  // 6.97 rounds to 7 and gives -30.
  std::set<long> missesInMs;
  for (const double time : TheFairground().tapTimes)
    missesInMs.insert(std::lround((time - std::round(time)) * 1000));
  // Bounded on both sides: a pilot that hit each second exactly would fail too, as some tap must
  // be at least 20 ms early and another 20 ms late.
  EXPECT_THAT(*missesInMs.begin(), AllOf(Ge(-40), Le(-20)));
  EXPECT_THAT(*missesInMs.rbegin(), AllOf(Ge(20), Le(40)));
}

TEST_F(Pilots, StopAtTheResultAndLetGo) {
  EXPECT_EQ(Fly(driver, {.goal = Outcome::Lose}), Outcome::Lose);
  EXPECT_THAT(OpenScreens(), ElementsAre(kLoseScreen));
  // One more frame lets the release of the key reach the input.
  driver.Frame();
  EXPECT_EQ(Input().Axis("Horizontal"), 0);
  // The lose screen is still open from the flight above, so a flight that wants to win reports a
  // loss.
  EXPECT_THAT([&] { Autoplay(driver, Outcome::Win); }, ThrowsMessage<Failure>(HasSubstr("lost")));
}

TEST_F(Pilots, FailWhenTheTimeRunsOut) {
  // Forty taps, one a second, cannot fit into 5 seconds, so no result can come in time.
  EXPECT_THAT([&] { Autoplay(driver, Outcome::Win, 5); }, ThrowsMessage<Failure>(HasSubstr("no result")));
  EXPECT_NEAR(Time().RealNow(), 5, 0.05);
  EXPECT_THROW(driver.Until(kWinScreen, 1), Failure);
}

}  // namespace
}  // namespace nine::playtest
