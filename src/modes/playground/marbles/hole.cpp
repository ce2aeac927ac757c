/*
 * Lists the marbles touching the hole and, 0.75 seconds after one arrives, marks the hole as won
 * and emits the acttor of the earliest still listed. A marble that leaves is taken off and the
 * wait is cancelled. After a win, further contacts are ignored.
 */
#include "modes/playground/marbles/hole.h"

#include "engine/physics/collider.h"
#include "modes/playground/marbles/game_bi_manager.h"

namespace nine {
namespace {

constexpr float kSecondsToStay = 0.75f;
constexpr int kOrderInHole = 3;

void Sort(const Bi& marble, SortingLayer layer, int order) {
  marble.picture->sortingLayer = layer;
  marble.picture->sortingOrder = order;
}

}  // namespace

void Hole::OnCollisionEnter(const Collision& collision) {
  if (isWin || !collision.other.HasTag("Bi")) return;
  const Ref<Bi> marble = collision.other.node->Get<Bi>();
  Sort(*marble, SortingLayer::Ground, kOrderInHole);
  // A marble already listed must not start a second wait.
  if (std::ranges::find(listBi, marble) != listBi.end()) return;
  listBi.push_back(marble);
  After(kSecondsToStay, [this] { CheckWin(); });
}

void Hole::OnCollisionExit(const Collision& collision) {
  if (isWin || !collision.other.HasTag("Bi")) return;
  const Ref<Bi> marble = collision.other.node->Get<Bi>();
  // Undoes the sorting set on entry, so that the marble is drawn among the characters again.
  Sort(*marble, SortingLayer::Character, 0);
  std::erase(listBi, marble);
  CancelDelayedCalls();
}

void Hole::CheckWin() {
  if (listBi.empty()) return;
  isWin = true;
  GameBiManager::Instance().actionWin.Emit(listBi.front()->acttor);
}

}  // namespace nine
