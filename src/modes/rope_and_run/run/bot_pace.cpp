/*
 * Alternates sprints and rests for its owner. Step() counts timerun down and, once it is spent,
 * asks for a slowdown and starts a single rest, guarded by darandom; when the rest ends,
 * RandomStep() asks for a speed-up and refills timerun. Only one pending change is kept, so a
 * newer one replaces it.
 */
#include "modes/rope_and_run/run/bot_pace.h"

namespace nine {
namespace {

// Tenths of a second.
constexpr int kShortestStretch = 5;
constexpr int kShortestFirstRest = 15;
constexpr int kLongestStretch = 34;

float DrawSeconds(int shortest) { return float(Random().Range(shortest, kLongestStretch + 1)) / 10; }

}  // namespace

void BotPace::Start() {
  run.reset();
  Timenghi(DrawSeconds(kShortestFirstRest));
}

void BotPace::ForgetSprint() {
  // With no time left and darandom cleared, the next Step() begins a fresh rest.
  timerun = 0;
  darandom = false;
}

bool BotPace::Step() {
  if (timerun > 0) {
    timerun -= kFixedStep;
    return true;
  }
  if (!darandom) Randomtimenghi();
  return false;
}

void BotPace::Randomtimenghi() {
  darandom = true;
  run = Change::SlowDown;
  Startplay();
}

void BotPace::Startplay() { Timenghi(DrawSeconds(kShortestStretch)); }

void BotPace::Timenghi(float seconds) {
  owner.AfterReal(seconds, [this] { RandomStep(); });
}

void BotPace::RandomStep() {
  run = Change::SpeedUp;
  timerun = DrawSeconds(kShortestStretch);
  darandom = false;
}

}  // namespace nine
