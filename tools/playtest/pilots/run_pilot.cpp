// Watches the traps for one cycle before it starts, and goes on watching. Every fifth of a second it looks
// for a way through the next few seconds that leaves room for a person's timing, and takes its first step.
// After a revive it sets off again only once it sees such a way.
#include <bitset>
#include <set>
#include <unordered_map>

#include "engine/physics/collider.h"
#include "modes/rope_and_run/run/character_run_controller.h"
#include "modes/rope_and_run/run/game_run_manager.h"
#include "modes/rope_and_run/run/track_pieces.h"
#include "modes/rope_and_run/run/traps.h"
#include "playtest/pilot.h"

namespace nine::playtest {
namespace {

constexpr int kCycleFrames = int(CyclingTrap::kTimePerAttack / kFrameSeconds + 0.5f);
constexpr int kFramesPerChoice = 12;
constexpr int kStepsPerChoice = 10;
constexpr int kChoicesAhead = 30;
constexpr float kCell = 0.2f;  // Units of track.
constexpr Vec2 kRunnerSize{0.7f, 1.7f};
// How many frames early or late a way through may be taken, best first.
constexpr int kMargins[] = {15, 9, 5, 2, 0};

int CellOf(float x) { return int(std::floor(x / kCell)); }
size_t PhaseOf(int64_t frame) { return size_t((frame + kCycleFrames) % kCycleFrames); }

// Where and when in the cycle a runner would be hit.
class DangerMap {
 public:
  void Watch() {
    const size_t phase = PhaseOf(Time().Frame());
    for (auto& [cell, phases] : cells) phases[phase] = false;
    for (const Ref<Node>& trap : World::Current().Scene().FindBelow("ListTrap")->Children()) {
      if (!trap->Get<TrapInfor>() || trap->Get<Dich>()) continue;
      for (const Ref<Collider>& hitbox : trap->GetAllBelow<Collider>()) {
        if (hitbox->IsRunning()) Mark(hitbox->Bounds(), phase);
      }
    }
  }

  bool IsDeadly(float x, int64_t frame, int margin) const {
    const auto found = cells.find(CellOf(x));
    if (found == cells.end()) return false;
    for (int offset = -margin; offset <= margin; ++offset) {
      if (found->second[PhaseOf(frame + offset)]) return true;
    }
    return false;
  }

 private:
  void Mark(const Rect& area, size_t phase) {
    if (area.min.y > kRunnerSize.y) return;
    const int last = CellOf(area.max.x + kRunnerSize.x / 2);
    for (int cell = CellOf(area.min.x - kRunnerSize.x / 2); cell <= last; ++cell) cells[cell][phase] = true;
  }

  std::unordered_map<int, std::bitset<kCycleFrames>> cells;
};

// A search for a way through, trying a sprint before a walk at every choice.
class Route {
 public:
  struct State {
    float x;
    float speed;
    int choice = 0;
  };

  Route(const DangerMap& dangers, const Pacing& pacing, int margin)
      : dangers(dangers), pacing(pacing), margin(margin) {}

  bool Survives(State state, bool sprinting) {
    if (!sprinting) state.speed = pacing.minSpeed;
    for (int step = 1; step <= kStepsPerChoice; ++step) {
      state.speed = pacing.Next(state.speed, sprinting);
      state.x += state.speed * kFixedStep * kFixedStep;
      const int frames = (state.choice * kStepsPerChoice + step) * kFramesPerChoice / kStepsPerChoice;
      if (dangers.IsDeadly(state.x, Time().Frame() + frames, margin)) return false;
    }
    if (++state.choice == kChoicesAhead) return true;
    if (!tried.emplace(state.choice, CellOf(state.x), int(state.speed)).second) return false;
    return Survives(state, true) || Survives(state, false);
  }

 private:
  const DangerMap& dangers;
  const Pacing& pacing;
  const int margin;
  std::set<std::tuple<int, int, int>> tried;
};

class RunPilot final : public Pilot {
  void Play() override {
    if (!GameRunManager::Exists()) return;
    dangers.Watch();
    ++framesWatched;
    if (!GameRunManager::Instance().IsPlayGame()) return Hold(framesWatched > kCycleFrames);
    if (Runner().WaitsForPress()) return SetOffAgain();
    if (!Runner().IsRacing()) return Hold(false);
    if (framesWatched % kFramesPerChoice == 0) Hold(WantsToWin() ? SprintIsSafer() : SprintIsDeadlier());
  }

  static CharacterRunController& Runner() { return CharacterRunController::Instance(); }
  void Hold(bool held) { held ? PressAt(ScreenCentre()) : Release(); }

  // A revived runner stands until pressed. The pause under the lose screen has put the traps out of step for
  // a strike or so, so watch them for two cycles, then wait for a moment from which there is a way through.
  void SetOffAgain() {
    if (!WantsToWin()) return Hold(true);
    if (IsPressing() || framesWatched <= 2 * kCycleFrames || framesWatched % kFramesPerChoice != 0) return;
    if (++choicesWaited * kFramesPerChoice > kCycleFrames) return Hold(true);
    const Route::State standing{Runner().node->Position().x, Runner().GetPacing().minSpeed};
    for (const int margin : kMargins) {
      if (Route(dangers, Runner().GetPacing(), margin).Survives(standing, true)) return Hold(true);
    }
  }

  bool SprintIsSafer() const {
    const Route::State now{Runner().node->Position().x, Runner().Speed()};
    for (const int margin : kMargins) {
      Route route(dangers, Runner().GetPacing(), margin);
      if (route.Survives(now, true)) return true;
      if (route.Survives(now, false)) return false;
    }
    return false;
  }

  // Whether sprinting meets a strike sooner than walking does.
  bool SprintIsDeadlier() const {
    const Pacing& pacing = Runner().GetPacing();
    const float x = Runner().node->Position().x;
    for (int frames = 1; frames < kCycleFrames; ++frames) {
      const auto hitsAt = [&](float speed) {
        return dangers.IsDeadly(x + speed * kFixedStep * kFrameSeconds * float(frames),
                                Time().Frame() + frames, 0);
      };
      if (hitsAt(pacing.minSpeed)) return false;
      if (hitsAt(pacing.maxSpeed)) return true;
    }
    return false;
  }

  DangerMap dangers;
  int framesWatched = 0;
  int choicesWaited = 0;
};

const PilotFor<RunPilot> kEntry("GameRunSausage");

}  // namespace
}  // namespace nine::playtest
