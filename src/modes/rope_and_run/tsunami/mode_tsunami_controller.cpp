/*
 * Sorts the runners by x at each fixed step, tells each its place and sends presses to the one in
 * front.
 */
#include "modes/rope_and_run/tsunami/mode_tsunami_controller.h"

namespace nine {

void ModeTsunamiController::Describe(Fields& fields) {
  fields.Required("playersRun", playersRun);
  fields.Required("posSpaw", posSpaw);
  fields.Optional("isPlayGame", isPlayGame);
  if (playersRun.empty()) fields.Fail("playersRun", "a column needs a runner");
}

void ModeTsunamiController::OnFixedStep() {
  if (!isPlayGame) return;
  // By insertion, so that runners who are level keep their order.
  const auto x = [](const Ref<PlayerTsunami>& runner) { return runner->node->Position().x; };
  // Each runner is rotated into the sorted part before it: 5, 3, 4 becomes 5, 4, 3.
  for (auto next = playersRun.begin(); next != playersRun.end(); ++next)
    std::rotate(std::ranges::upper_bound(playersRun.begin(), next, x(*next), std::greater(), x), next,
                next + 1);
  for (size_t i = 0; i < playersRun.size(); ++i) playersRun[i]->SetIndexPos(int(i));
}

void ModeTsunamiController::EventDown() {
  if (std::exchange(isEventDown, true)) return;
  if (PlayerTop().Jump()) leaderJumped.Emit(PlayerTop());
}

void ModeTsunamiController::EventUp() {
  // Goes to whoever leads now, who may not be the runner that got the press.
  if (std::exchange(isEventDown, false)) PlayerTop().EndJump();
}

}  // namespace nine
