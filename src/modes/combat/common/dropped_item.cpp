#include "modes/combat/common/dropped_item.h"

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
  node->KillTweens();
  ContentMgr::Show("CoinPickup", node->Position(), 1);
  co_await node->MoveYTo(node->Position().y + kCoinRise, kCoinRiseSeconds).With(Ease::InOutQuad);
  ContentMgr::Despaw(node);
}

}  // namespace nine
