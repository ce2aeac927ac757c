// Draws a slightly shaky finger along the line, a little ahead of the needle, and then taps as the arrow
// nears the middle of the zone.
#include "core/flow/global_ui_info.h"
#include "framework/ui/canvas_manager.h"
#include "modes/playground/dalgona_candy/candy_mode_game_manager.h"
#include "playtest/pilot.h"
#include "playtest/sight.h"

namespace nine::playtest {
namespace {

using State = CandyModeGameManager::GamePlayState;

constexpr float kLead = 0.7f;  // How far the finger gets ahead before it waits for the needle.
constexpr float kShake = 0.08f;
constexpr int kLookBack = 10;  // In segments: one missed that far behind is gone back for.

CandyModeGameManager& Manager() { return CandyModeGameManager::Instance(); }
// False whenever the game is not in play, whatever the state says, so waits on a state also end
// when play stops.
bool IsIn(State state) { return Manager().IsInPlay() && Manager().GameplayState() == state; }
Vec2 NeedlePosition() { return Manager().Needle()->node->Position(); }

class DalgonaCandyPilot final : public Pilot {
  void Play() override {
    if (Manager().IsDecided()) return Release();
    if (!Manager().IsPlayGame()) return TapAt(ScreenCentre());
    if (IsIn(State::SelectCandySlot)) return PickATin();
    // If the item button is within reach it is tapped instead, and tracing is left to a later
    // turn.
    if (IsIn(State::MoveNeedle) && !Tap("itemGameButton")) return Trace();
    if (IsIn(State::BreakCandyPart)) return BreakAPiece();
    Release();
  }

  void PickATin() {
    const auto& tins = Manager().Tins();
    TapAt(WorldToWindow(tins[Dice().Range(0, int(tins.size()))]->node->Position()));
    Wait(1);
  }

  void Trace() {
    Wait(1);  // To take in the shape.
    // The wheel or its button may have appeared during the wait. Only a new turn deals with them,
    // so this one ends before the finger goes down.
    if (IsOpen(GlobalUIInfo::SpinItemGamePopup) || FindButton("itemGameButton")) return;
    PressAt(WorldToWindow(NeedlePosition()));
    Wait(0.1f);
    if (WantsToWin()) {
      FollowTheLine();
    } else {
      // Never done, so the finger stays at that one point until the state changes or the flight
      // ends.
      PointAt({0, 4}, [] { return false; });
    }
    Release();
  }

  void FollowTheLine() {
    const auto segments = Manager().Candy()->Segments();
    const int count = int(segments.size());
    // The index wraps round, as the line is followed from wherever the needle is: with 50
    // segments, 55 means 5.
    const auto placeOf = [&](int index) { return segments[index % count]->node->Position(); };
    const auto nearness = [](const auto& segment) {
      return Distance(segment->node->Position(), NeedlePosition());
    };
    const int first = int(std::ranges::min_element(segments, {}, nearness) - segments.begin());

    // Runs past a full round so that the check behind reaches every segment. With 50 segments the
    // steps go from 0 to 60, and from step 10 on the check covers offsets 0 to 50.
    for (int step = 0; step <= count + kLookBack; ++step) {
      const Vec2 ahead = placeOf(first + step);
      PointAt(ahead, [&] { return Distance(NeedlePosition(), ahead) < kLead; });
      if (step < kLookBack) continue;
      const Ref<SegmentController> behind = segments[(first + step - kLookBack) % count];
      if (!behind->IsTraced()) PointAt(behind->node->Position(), [&] { return behind->IsTraced(); });
    }
  }

  void PointAt(Vec2 point, const std::function<bool()>& done) {
    // Once the state has changed, the caller's remaining steps fall through without moving or
    // waiting.
    if (!IsIn(State::MoveNeedle)) return;
    MoveTo(WorldToWindow(point + Dice().InCircle(kShake)));
    Wait(0.1f);
    WaitUntil([&] { return done() || !IsIn(State::MoveNeedle); });
  }

  void BreakAPiece() {
    const Ref<TimingBar> bar =
        CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)->node->GetBelow<TimingBar>();
    Release();
    // The turn ends without a frame, Run adds one, and the next turn looks again.
    if (!bar->IsSweeping()) return;
    Wait(0.3f);  // To find the zone.
    while (IsIn(State::BreakCandyPart)) {
      const float before = bar->ArrowX();
      Wait(kFrameSeconds);
      const float stride = bar->ArrowX() - before;
      // Judges where the arrow will be when a tap lands on average, two frames on. At 1.0 with a
      // stride of 0.1 that is 1.2; a centre at 1.25 gives a miss of 0.05.
      const float miss =
          std::abs(bar->ArrowX() + stride * kReaction / kFrameSeconds - bar->SafeArea().centre);
      // To win, a miss within one stride is accepted, as the arrow may step over the exact centre.
      // To lose, it must be a whole zone's width from the centre, twice as far as the edge, which
      // leaves room for the uncertain lag.
      if (WantsToWin() ? miss <= std::abs(stride) : miss > bar->SafeArea().width)
        return TapAt(ScreenCentre());
    }
  }
};

const PilotFor<DalgonaCandyPilot> kEntry("GameCandy");

}  // namespace
}  // namespace nine::playtest
