/*
 * Draws the strip of turns, one TurnItemUI a slot. ShowSlots and ShowCurrent walk all the slots,
 * so each call sets the whole strip anew, while the marks for player, win and loss are put on
 * single slots.
 */
#include "modes/playground/glass_bridge/show_turn_manager.h"

#include "core/characters/character_skin_path.h"

namespace nine {
namespace {

constexpr float kPlayerScale = 1.2f;
constexpr float kStampSwell = 0.8f;

void Stamp(Node& mark) {
  mark.SetActive(true);
  mark.Punch(kStampSwell);
}

}  // namespace

void TurnItemUI::Describe(Fields& fields) {
  // The lookup above the node is the default; the optional field can replace it.
  getIconSkinById = node->GetAbove<GetIconSkinById>();
  fields.Optional("getIconSkinById", getIconSkinById);
  fields.Required("medallion", medallion);
  fields.Required("bg", bg);
  fields.Required("iconSkin", iconSkin);
  fields.Required("curent", curent);
  fields.Required("tagPlayer", tagPlayer);
  fields.Required("tagTextPlayer", tagTextPlayer);
  fields.Required("tagWin", tagWin);
  fields.Required("tagLose", tagLose);
  fields.Required("playerBg", playerBg);
  fields.Required("fallenTint", fallenTint);
}

void TurnItemUI::SetIsPlayer() {
  isPlayer = true;
  tagPlayer->SetActive(true);
  tagTextPlayer->SetText("You");
  bg->SetSprite(playerBg);
  medallion->SetScale(kPlayerScale);
}

void TurnItemUI::SetData(int skinId) {
  // isPlayer must be set by now. Bot icons are indexed from the first bot id, which gives 0, the
  // id after it 1.
  iconSkin->SetSprite(isPlayer ? getIconSkinById->GetSkinPlayer()
                               : getIconSkinById->GetIconBot(skinId - CharacterSkinPath::BotSkinID.front()));
}

void TurnItemUI::SetWin() { Stamp(*tagWin); }

void TurnItemUI::SetLose() {
  Stamp(*tagLose);
  bg->SetColor(fallenTint);
  iconSkin->SetColor(fallenTint);
}

void ShowTurnManager::ShowSlots(int count) {
  // Slots from count on are hidden; a count above the list shows them all.
  for (int index = 0; index < std::ssize(lisTurn); ++index) Slot(index).node->SetActive(index < count);
}

void ShowTurnManager::ShowCurrent(int turn) {
  for (int index = 0; index < std::ssize(lisTurn); ++index) Slot(index).SetCurrent(index == turn);
}

}  // namespace nine
