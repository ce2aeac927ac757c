/*
 * Sends a pooled coin hopping from where something fell, and later turns it into a rising number
 * when it is picked up. The collector calls ActiveDisplayValueText first and Collect second,
 * because the rise starts from wherever the first call has placed the coin. Coins still rising are
 * kept in one list per run, so that each new number can find room below them.
 */
#include "modes/combat/common/dropped_item.h"

#include <cmath>
#include <vector>

#include "framework/pool/content_mgr.h"
#include "framework/remote_config/remote_config_holder.h"
#include "modes/combat/common/combatant.h"

namespace nine {
namespace {

constexpr Vec2 kScatter{2, 0.5f};
constexpr float kHopHeight = 0.5f;
constexpr float kHopSeconds = 0.2f;
constexpr float kCoinRise = 2;
constexpr float kCoinRiseSeconds = 0.5f;
constexpr float kCoinTextWidth = 1.2f;
constexpr float kCoinTextLine = 0.55f;

// The coins whose worth is rising into view, each with the time at which it is gone.
struct RisingCoins {
  struct Rising {
    Ref<Node> coin;
    double until;
  };
  std::vector<Rising> coins;
};

}  // namespace

void DroppedItem::Describe(Fields& fields) {
  fields.Required("myCollider", myCollider);
  fields.Required("sorter", sorter);
}

void DroppedItem::EffectMoveItem(Vec2 from) {
  hop = node->JumpTo(Random().InRect(Rect::Around(from, kScatter * 2.f)), kHopHeight, kHopSeconds);
  hop.OnComplete(this, [this] { sorter->SetOrderLayer(); });
}

void DroppedItem::OnTriggerEnter(Collider& other) {
  if (other.HasTag(kWallTag)) hop.Kill();
}

void CoinIngameController::Describe(Fields& fields) {
  DroppedItem::Describe(fields);
  fields.Required("shadowFakeObj", shadowFakeObj);
  fields.Required("valueText", valueText);
}

void CoinIngameController::Drop(Vec2 position, int order) {
  const Ref<CoinIngameController> coin =
      ContentMgr::GetItem("CoinIngame", position)->Get<CoinIngameController>();
  coin->SetOrderLayer(order);
  coin->EffectMoveItem(position);
}

// Below those that rise already, so that one that set out earlier is never caught by a later one.
void CoinIngameController::ActiveDisplayValueText() {
  auto& rising = PerRun<RisingCoins>().coins;
  // The time check matters because a coin goes back to the pool, so its node can outlive its rise.
  std::erase_if(rising,
                [](const RisingCoins::Rising& other) { return !other.coin || Time().Reached(other.until); });
  Vec2 at = node->Position();
  for (const RisingCoins::Rising& other : rising) {
    const Vec2 there = other.coin->Position();
    // A coin picked up at (0.5, 5.2) while another rises at (0, 5) is within 1.2 across, so it
    // moves down to y = 4.45. Height only ever drops here, so it ends below every number it would
    // overlap.
    if (std::abs(there.x - at.x) < kCoinTextWidth) at.y = std::min(at.y, there.y - kCoinTextLine);
  }
  rising.push_back({node, Time().Now() + kCoinRiseSeconds});
  node->SetPosition(at);
  valueText->node->SetActive(true);
}

// Undoes what the last pickup left behind, since a pooled coin comes back with its shadow and
// collider off and its number showing.
void CoinIngameController::OnEnable() {
  coinValue = RemoteConfigHolder::Instance().gameConfig.coinCollectBattle;
  valueText->SetText(std::to_string(coinValue));
  valueText->node->SetActive(false);
  shadowFakeObj->SetActive(true);
  myCollider->SetEnabled(true);
}

Routine CoinIngameController::Collect() {
  shadowFakeObj->SetActive(false);
  myCollider->SetEnabled(false);
  // Ends a hop still under way, which would otherwise pull against the rise.
  node->KillTweens();
  ContentMgr::Show("CoinPickup", node->Position(), 1);
  co_await node->MoveYTo(node->Position().y + kCoinRise, kCoinRiseSeconds).With(Ease::InOutQuad);
  ContentMgr::Despaw(node);
}

}  // namespace nine
