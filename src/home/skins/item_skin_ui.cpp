/*
 * Draws one skin and lets the player preview or wear it. InitSkin has to come first, as it sets
 * the idSkin that the other methods work on, which is 0 until then. CheckSllectSkin then shows the
 * lock and the marks. A press only saves and posts events; the cell's own marks change when
 * CheckSllectSkin is next called.
 */
#include "home/skins/item_skin_ui.h"

#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/utils/utils.h"
#include "home/skins/wardrobe.h"

namespace nine {
namespace {

constexpr float kTickScale = 1.1f;
constexpr float kTickSeconds = 0.075f;

}  // namespace

void ItemSkinUI::Describe(Fields& fields) {
  fields.Required("button", button);
  fields.Required("card", card);
  fields.Required("cardBySkin", cardBySkin);
  fields.Required("icon", icon);
  fields.Required("heroName", heroName);
  fields.Required("iconLock", iconLock);
  fields.Required("selet", selet);
  fields.Required("seleted", seleted);
}

void ItemSkinUI::InitSkin(int page, int idItem) {
  const std::vector<int>& skins =
      RemoteConfigHolder::Instance().skinshopConfig.listSkinRandompage.at(size_t(page));
  // With 3 skins last is 2, so place 4 takes the entry at 2 and is hidden. On an empty page last
  // is -1, and max keeps place 0 visible.
  const int last = int(skins.size()) - 1;
  idSkin = EntryOr(skins, std::min(idItem, last));
  node->SetActive(idItem <= std::max(last, 0));
  card->SetSprite(EntryOr(cardBySkin, HeroIndex(idSkin)));
  icon->SetSprite(node->GetAbove<LoadIconSkinById>()->LoadIcon(idSkin));
  heroName->SetText(std::string(HeroOf(idSkin).name));
}

void ItemSkinUI::CheckSllectSkin(int previewedId) {
  selet->SetActive(previewedId == idSkin);
  iconLock->SetActive(!GameData::I().CheckSkinUnlock(idSkin));
  seleted->SetActive(GameData::I().CheckSkinSelected(idSkin));
}

void ItemSkinUI::Tick() {
  Shot("Tick");
  // A tick may cut into the one before, so the scale goes back to 1 first; two yoyo passes then
  // take 0.15 seconds.
  node->KillTweens();
  node->SetScale(1);
  node->ScaleTo(kTickScale, kTickSeconds).Linear().Loop(Tween::Repeat::Yoyo, 2);
}

void ItemSkinUI::SellectClick() {
  // A locked skin skips this block and is only previewed; an owned one is worn first and then
  // previewed as well.
  if (GameData::I().CheckSkinUnlock(idSkin)) {
    GameData::I().SetSkinSelectedID(idSkin);
    Shot("PlayerLaugh");
    ReportSkin("Use", idSkin);
    PostEvent(this, EventID::UpdateData);
  }
  Shot("ButtonClick");
  ReportSkin("Preview", idSkin);
  PostEvent(this, EventID::SkinClick, idSkin);
}

}  // namespace nine
