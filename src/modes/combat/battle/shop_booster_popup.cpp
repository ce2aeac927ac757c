/*
 * Runs the booster shop: a popup fills its cards whenever it is enabled, and each card handles its
 * own equip, buy and try buttons. What is unlocked and selected lives in GameData, and the cards
 * read it afresh each time they redraw. After a click a card changes that state, hands the booster
 * to the running match if there is one, and calls back to the popup, which redraws all the cards
 * because a choice on one alters what the others offer. A trial is not written to GameData, so its
 * type is passed along as an argument.
 */
#include "modes/combat/battle/shop_booster_popup.h"

#include "core/data/game_data.h"
#include "core/flow/purse.h"
#include "core/item_spin/all_skin_infor_data.h"
#include "framework/ads/api.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "modes/combat/battle/battle_mode_manager.h"

namespace nine {
namespace {

int Price() { return RemoteConfigHolder::Instance().gameConfig.boosterItemPrice; }

}  // namespace

// --- A card

void BoosterItemShopController::Describe(Fields& fields) {
  fields.Required("titleText", titleText);
  fields.Required("skillIconImage", skillIconImage);
  fields.Required("displayPanelImage", displayPanelImage);
  fields.Required("equipButton", equipButton);
  fields.Required("buyWithDiamondButton", buyWithDiamondButton);
  fields.Required("tryButton", tryButton);
  fields.Required("valueDiamondText", valueDiamondText);
  fields.Required("inUseTag", inUseTag);
  fields.Required("displayPanelNotSelectedSprite", displayPanelNotSelectedSprite);
  fields.Required("displayPanelSelectedSprite", displayPanelSelectedSprite);
  fields.Required("displayPanelOwnerSprite", displayPanelOwnerSprite);
}

void BoosterItemShopController::SetUp() {
  equipButton->OnClick(this, &BoosterItemShopController::EquipButtonClick);
  buyWithDiamondButton->OnClick(this, &BoosterItemShopController::BuyWithDiamondButtonClick);
  tryButton->OnClick(this, &BoosterItemShopController::TryButtonClick);
}

void BoosterItemShopController::SetItemInfo(const ItemGameInfo& info) {
  type = info.itemGameType;
  titleText->SetText(info.name);
  skillIconImage->SetSprite(Sprite(info.icon));
  valueDiamondText->SetText(std::to_string(Price()));
}

void BoosterItemShopController::UpdateItem() {
  const bool owned = GameData::I().CheckSkillModeBattleUnlock(type);
  // The flags stand for equip, buy and try, in that order.
  if (!owned) return Show(Panel::Locked, false, true, true);
  type == GameData::I().SkillModeBattleSelected() ? Show(Panel::InUse, false, false, false)
                                                  : Show(Panel::Owned, true, false, false);
}

// The tried booster takes the in-use look from the selected one. Say A is owned and selected, B is
// on trial and C is locked: A reads as Owned with its equip button, B as InUse and can still be
// bought, and C keeps both buy and try.
void BoosterItemShopController::UpdateItemWithTry(ItemGameType tried) {
  const bool owned = GameData::I().CheckSkillModeBattleUnlock(type);
  if (type != tried)
    return owned ? Show(Panel::Owned, true, false, false) : Show(Panel::Locked, false, true, true);
  if (!owned) return Show(Panel::InUse, false, true, false);
  type == GameData::I().SkillModeBattleSelected() ? Show(Panel::InUse, false, false, false)
                                                  : Show(Panel::Owned, true, false, false);
}

void BoosterItemShopController::Show(Panel panel, bool equip, bool buy, bool tryIt) {
  displayPanelImage->SetSprite(panel == Panel::InUse   ? displayPanelSelectedSprite
                               : panel == Panel::Owned ? displayPanelOwnerSprite
                                                       : displayPanelNotSelectedSprite);
  inUseTag->SetActive(panel == Panel::InUse);
  equipButton->node->SetActive(equip);
  buyWithDiamondButton->node->SetActive(buy);
  tryButton->node->SetActive(tryIt);
}

// The booster goes to the hero even when GameData already has it selected, since a trial may have
// taken its place in the match. Only the write to GameData is skipped then.
void BoosterItemShopController::EquipButtonClick() {
  if (GameData::I().CheckSkillModeBattleUnlock(type)) {
    HandToHero();
    if (GameData::I().SkillModeBattleSelected() != type) GameData::I().SetSkillModeBattleSelected(type);
  }
  actionEquip();
}

void BoosterItemShopController::BuyWithDiamondButtonClick() {
  // A booster that is already unlocked is not charged for again.
  if (GameData::I().CheckSkillModeBattleUnlock(type)) return;
  const auto buy = [this] {
    GameData::I().UnlockSkillModeBattle(type);
    HandToHero();
    GameData::I().SetSkillModeBattleSelected(type);
  };
  // On false the cards are not redrawn and no event is posted from here.
  if (!ChargeOrOfferTopUp(Currency::Diamond, Price(), titleText->Text(), buy)) return;
  actionBuyDiamond();
  PostEvent(this, EventID::UpdateData);
}

void BoosterItemShopController::TryButtonClick() {
  API::Instance().ShowReward({this, &BoosterItemShopController::OnTryVideo}, RewardPlaceID::TrySkillBattle);
}

// A video that was not watched to its reward changes nothing. Otherwise the booster is lent:
// neither the unlock nor the selection is stored, so the next plain UpdateItem shows the card as
// locked again.
void BoosterItemShopController::OnTryVideo(bool watched) {
  if (!watched) return;
  GameData::I().AddDiamond(1);  // On top of the one that every video earns.
  HandToHero();
  actionTry(type);
  PostEvent(this, EventID::UpdateData);
}

// With no match manager the hand-over is skipped. A booster equipped or bought then still reaches
// the hero, as HeroBattleController::SetSkill reads the selection from GameData.
void BoosterItemShopController::HandToHero() {
  if (BattleModeManager::Exists()) BattleModeManager::Instance().SetSkillPlayerGame(type);
  Shot("UseItem");
  node->Punch(0.08f);
}

// --- The shop

void ShopBoosterPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("listSkillInfo", listSkillInfo);
  fields.Required("listItem", listItem);
  fields.Required("closeButton", closeButton);
  // SetDataForItem walks both lists with one index, so they must be equally long.
  if (listSkillInfo.size() != listItem.size()) fields.Fail("listItem", "give one card for each booster");
}

void ShopBoosterPopup::SetDataForItem() {
  for (size_t i = 0; i < listItem.size(); ++i) {
    BoosterItemShopController& card = *listItem[i];
    // Every type in listSkillInfo needs an entry in AllSkinInforData, because the result is
    // dereferenced at once.
    card.SetItemInfo(*AllSkinInforData::Find(listSkillInfo[i]));
    card.UpdateItem();
    card.actionEquip = {this, &ShopBoosterPopup::ActionEquipItem};
    card.actionBuyDiamond = {this, &ShopBoosterPopup::ActionBuyDiamondItem};
    card.actionTry = {this, &ShopBoosterPopup::ActionTryItem};
  }
}

void ShopBoosterPopup::ActionEquipItem() {
  for (const Ref<BoosterItemShopController>& card : listItem) card->UpdateItem();
}

void ShopBoosterPopup::ActionBuyDiamondItem() { ActionEquipItem(); }

void ShopBoosterPopup::ActionTryItem(ItemGameType tried) {
  for (const Ref<BoosterItemShopController>& card : listItem) card->UpdateItemWithTry(tried);
}

}  // namespace nine
