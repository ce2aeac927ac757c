/*
 * Handles coins that float away when collected, and stranded people who call for help until one of
 * the crowd touches them. A rescue moves the person under the crowd's parent node, counts them
 * among the living and joins them to their rescuer's Follow, after which this component switches
 * itself off.
 */
#include "modes/rope_and_run/rope_rescue/pickups.h"

#include "framework/audio/audio_manager.h"
#include "framework/pool/content_mgr.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/utils/utils.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "platform/log.h"

namespace nine {
namespace {

constexpr float kCoinRise = 2;
constexpr float kCoinRiseSeconds = 0.5f;
constexpr float kSparkleSeconds = 1;

constexpr float kCallSeconds = 5;
constexpr float kShortestSilence = 2;
constexpr float kLongestSilence = 4;

}  // namespace

void CoinInRope::Describe(Fields& fields) {
  fields.Required("myCollider", myCollider);
  fields.Optional("valueText", valueText);
}

void CoinInRope::ActiveDisplayValueText() {
  if (!valueText) return;
  valueText->SetText(std::to_string(coinValue));
  valueText->node->SetActive(true);
}

Routine CoinInRope::Collect() {
  // Off before the rise begins, so that a coin on its way up cannot be collected again.
  myCollider->SetEnabled(false);
  ContentMgr::Show("CoinPickup", node->Position(), kSparkleSeconds);
  co_await node->MoveYTo(node->Position().y + kCoinRise, kCoinRiseSeconds).With(Ease::InOutQuad);
  node->SetActive(false);
}

void CoinInRope::OnStart() {
  coinValue = RemoteConfigHolder::Instance().gameConfig.coinCollectBattle;
  if (valueText) valueText->node->SetActive(false);
}

void PeopleToHelp::Describe(Fields& fields) {
  fields.Required("myFollow", myFollow);
  fields.Required("boxCollider", boxCollider);
  fields.Required("listEmoti", listEmoti);
  fields.Required("iconEmoti", iconEmoti);
  fields.Required("txt_Box", txt_Box);
}

void PeopleToHelp::OnTriggerEnter(Collider& other) {
  const Ref<Follow> rescuer = other.HasTag("people") ? other.node->Get<Follow>() : nullptr;
  // isHelp comes first because the first rescue destroys the node of boxCollider, which must not
  // be asked anything after that.
  if (isHelp || !rescuer || !other.IsEnabled() || !boxCollider->IsRunning()) return;
  isHelp = true;
  node->SetParent(GameRopeManager::Instance().peopleParentTransform);
  boxCollider->node->Destroy();
  // Stopped along with the collider, since the call would otherwise wake up and ask the destroyed
  // collider whether it is running.
  calling.Stop();
  txt_Box->SetActive(false);

  ++LevelRopeManager::Instance().peopleSpaw;
  LogDebug("{} picks up {}", other.node->name, node->name);
  Shot("Happy_1");
  myFollow->Join(*rescuer);
  SetEnabled(false);
}

Routine PeopleToHelp::CallForHelp(float delay) {
  // The first call comes after the delay passed in, which is 0 from OnStart. Each later one
  // follows a silence of 2 to 4 seconds, so with 5 seconds of bubble a round takes 7 to 9.
  for (;; delay = Random().Range(kShortestSilence, kLongestSilence)) {
    co_await Seconds(delay);
    if (!boxCollider->IsRunning()) co_return;  // Knocked out when time ran out.
    iconEmoti->sprite = Utils::GetRandom(listEmoti);
    txt_Box->SetActive(true);
    txt_Box->Punch();
    co_await Seconds(kCallSeconds);
    txt_Box->SetActive(false);
  }
}

}  // namespace nine
