/*
 * Drives the hub, where a tap on a card either buys the mode or loads it. An open mode goes
 * through Enter, which loads its scene; a locked one goes through Unlock, which charges diamonds
 * and leaves the hub open. The close button plays the closing animation first, and CheckClose then
 * resumes the level underneath or loads the stored mode. IsLeaving guards both kinds of tap, so
 * that only one way out is taken. The cards are redrawn through the UpdateData event, which is
 * listened to only while the popup is enabled.
 */
#include "home/mode_select/select_mode_popup.h"

#include <fmt/core.h>

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "core/flow/purse.h"
#include "core/flow/scene_load_manager.h"
#include "core/level/level_manager.h"
#include "core/level/mode_table.h"
#include "framework/ads/api.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/toast_mgr.h"
#include "home/skins/start_content.h"

namespace nine {
namespace {

// Rope Rescue is never locked.
constexpr std::array<const char*, kModeCount> kUnlockToasts{
    "RED, GREEN LIGHT UNLOCKED", "TUG OF WAR UNLOCKED", "GLASS BRIDGE UNLOCKED",  "DALGONA CANDY UNLOCKED",
    "MARBLES UNLOCKED",          "BATTLE UNLOCKED",     "ZOMBIE ATTACK UNLOCKED", "",
    "Run Vexlin UNLOCKED"};

// Only over the splash. A waiting level would take the panel's StartGame for its own.
void SeeHeroOff() {
  if (!LevelManager::Current()) StartContent::Instance().PlayGame();
}

void LoadWithoutHub(ModeGameType mode) {
  // Cleared before the load starts, so that the new scene finds the flag already off.
  GameConfig::SetIsShowSelectLevelPopup(false);
  SceneLoadManager::Instance().LoadMode(mode);
}

}  // namespace

void SelectModePopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields.Required("listItemSelectMode", listItemSelectMode);
  fields.Required("closeButton", closeButton);
  fields.Required("waitingModeText", waitingModeText);
  fields.Required("scrollRect", scrollRect);
  fields.Required("scenery", scenery);
  fields.Optional("steps", steps);
}

void SelectModePopup::OnStart() {
  // Each handler captures its mode by value, since the loop variable is gone by the time of a tap.
  for (const ModeGameType mode : kAllModes)
    CardOf(mode).button->OnClick(this, [this, mode] { SelectModeButtonClick(mode); });
  closeButton->OnClick(this, &SelectModePopup::CloseButtonClick);

  GameData& record = GameData::I();
  if (RemoteConfigHolder::Instance().predictionChurn.usePopup && !record.GotFreeGift())
    CanvasManager::Push(GlobalUIInfo::FreeGiftPopup);
  if (record.FirstPlay()) {
    CanvasManager::Push(GlobalUIInfo::FistProfilePopup);
    // Cleared as soon as the profile popup is pushed, so a later start does not push it again.
    record.SetFirstPlay(false);
  }
}

void SelectModePopup::OnEnable() {
  API::Instance().ShowBanner();
  if (AudioManager::Exists()) AudioManager::Instance().StopShot();
  // IsLevelReady compares this with the hero selected at closing time.
  heroOnOpening = GameData::I().SkinSelectedID();
  waitingModeText->SetText(std::string(CurrentModeInfo().title));
  RegisterListener(this, EventID::UpdateData, &SelectModePopup::CheckAllItemSelectMode);
  // Runs after OnEnable has returned, and in real time, so a stopped game clock does not hold it
  // up.
  AfterReal(0, [this] { SetScrollPos(); });
}

void SelectModePopup::OnDisable() { RemoveListener(this, EventID::UpdateData); }

void SelectModePopup::CheckAllItemSelectMode() {
  for (const auto& card : listItemSelectMode) card->CheckUnlockMode();
}

void SelectModePopup::SetScrollPos() {
  // The stored mode's number is the index: mode 0 opens at 1, the top, and mode 5 at 0.8. Steps
  // read from the scene need an entry for each mode, or at() throws.
  scrollRect->SetNormalizedPosition(steps.at(size_t(GameData::I().GameMode())));
}

void SelectModePopup::SelectModeButtonClick(ModeGameType mode) {
  if (IsLeaving()) return;
  CardOf(mode).IsLocked() ? Unlock(CardOf(mode)) : Enter(mode);
}

void SelectModePopup::Unlock(ItemSelectModeController& card) {
  const ModeGameType mode = card.Mode();
  const auto unlock = [mode] { GameData::I().SetUnlocked(mode, true); };
  // The unlocking is handed over with the charge instead of being done here. On false nothing is
  // celebrated and the card stays as it is.
  if (!ChargeOrOfferTopUp(Currency::Diamond, card.Price(), InfoOf(mode).title, unlock)) return;
  card.Celebrate();
  Shot("SuccessMarbles");
  ToastMgr::Show(kUnlockToasts.at(size_t(card.Mode())));
  // The purchase changes the balance too, so all the cards must redraw their progress, not just
  // this one.
  PostEvent(this, EventID::UpdateData);
}

void SelectModePopup::Enter(ModeGameType mode) {
  // Set before anything else, so that further taps on the cards or the close button are ignored
  // while the scene changes.
  clickedMode = true;
  SeeHeroOff();
  if (mode == ModeGameType::RopeRescue) GameData::I().SetRopeRescueUnlocked(true);
  // Marbles and RunRun keep the banner that OnEnable showed.
  if (mode != ModeGameType::Marbles && mode != ModeGameType::RunRun) API::Instance().HideBanner();
  LoadWithoutHub(mode);
}

void SelectModePopup::CloseButtonClick() {
  if (IsLeaving()) return;
  SeeHeroOff();
  scenery->Play("hide");
  // IsClosing takes over as the guard from here; what comes next is decided only when the
  // animation has ended.
  CloseAnimated([this] { CheckClose(); });
}

void SelectModePopup::CheckClose() {
  // A level that is ready is told to start where it stands; otherwise the stored mode is loaded
  // afresh.
  if (IsLevelReady()) return PostEvent(this, EventID::MoveInStartGame);
  LoadWithoutHub(GameData::I().GameMode());
}

// Whether what lies under the hub can be played as it stands. A level casts its hero as it loads.
bool SelectModePopup::IsLevelReady() const {
  const Ref<LevelManager> level = LevelManager::Current();
  // If hero 3 was selected on opening and hero 5 is selected now, the level still holds hero 3 and
  // must be loaded again. The null test has to come first.
  return level && !level->IsOnlyBackdrop() && GameData::I().SkinSelectedID() == heroOnOpening;
}

}  // namespace nine
