/*
 * Lets the player edit a number and a flag, which are saved as they change rather than all at
 * closing. ChangeIndex and StoreFlag write to the game data and raise checkSetData, and CloseClick
 * turns that mark into a single UpdateInfor event. Derived popups share isCloseing, the guard
 * against a second press.
 */
#include "home/settings/profile_popup.h"

#include "core/data/game_data.h"
#include "framework/events/event_dispatcher.h"

namespace nine {
namespace {

constexpr size_t kNumberDigits = 3;
constexpr float kListSettleSeconds = 2;

bool IsPlayerNumber(std::string_view text) {
  return !text.empty() && text.size() <= kNumberDigits && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

void ProfilePopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("inputField", inputField);
  fields.Required("scrollRect", scrollRect);
}

void ProfilePopup::OnCreate() {
  inputField->edited.Connect(this, &ProfilePopup::ChangeIndex);
  scrollRect->settled.Connect(this, &ProfilePopup::ScrollEnd);
}

void ProfilePopup::OnEnable() {
  checkSetData = false;
  isCloseing = false;
  inputField->SetText(GameData::I().NumberIndexPlayer());
  PlaceFlags();
}

void ProfilePopup::CloseClick() {
  if (isCloseing) return;
  isCloseing = true;
  // Takes in a number still being typed, and then the flag on show, before the mark is read, so
  // that last-moment changes are announced too.
  if (inputField->IsEditing()) ChangeIndex(inputField->Text());
  StoreFlag();
  if (checkSetData) PostEvent(this, EventID::UpdateInfor);
  Pop();
}

void ProfilePopup::ChangeIndex(std::string text) {
  if (IsPlayerNumber(text)) {
    // Pads to three digits: 7 is stored as 007. The check above keeps the length at three or less,
    // so the subtraction can't wrap.
    GameData::I().SetNumberIndexPlayer(std::string(kNumberDigits - text.size(), '0') + text);
    checkSetData = true;
  }
  inputField->SetText(GameData::I().NumberIndexPlayer());
}

Routine ProfilePopup::PlaceFlags() {
  ScrollTo(GameData::I().IndexFlag());
  co_await Seconds(kListSettleSeconds);
  scrollDone = true;
}

void ProfilePopup::ScrollTo(int index) {
  scrollRect->SelectAtOnce(index);
  scrollRect->Item(scrollRect->Selected()).Child(0).Punch().InRealTime();
}

void ProfilePopup::ScrollEnd() {
  // scrollDone is raised two seconds after opening, so the list's own first settling isn't taken
  // for a choice.
  if (scrollDone) StoreFlag();
}

void ProfilePopup::StoreFlag() {
  if (scrollRect->Selected() == GameData::I().IndexFlag()) return;
  GameData::I().SetIndexFlag(scrollRect->Selected());
  checkSetData = true;
}

}  // namespace nine
