/*
 * Connects the bar's buttons and splits the start of a level in two. PlayGame sets off the start
 * animation, and that animation's "StartPlay" event calls StartPlay, which posts StartGame to the
 * rest of the game.
 */
#include "core/level/start_level_ui.h"

#include "core/effects/camera_controller.h"
#include "core/flow/global_ui_info.h"
#include "framework/events/event_dispatcher.h"
#include "framework/ui/canvas_manager.h"

namespace nine {

void StartLevelUI::Describe(Fields& fields) {
  fields.Required("settingBtn", settingBtn);
  fields.Required("selectModePopup", selectModePopup);
  fields.Required("animStartGame", animStartGame);
}

void StartLevelUI::OnStart() {
  settingBtn->OnClick(this, &StartLevelUI::OnSettingClick);
  selectModePopup->OnClick(this, &StartLevelUI::OnSelectModeClick);
  animStartGame->OnEvent("StartPlay", this, &StartLevelUI::StartPlay);
}

void StartLevelUI::PlayGame() {
  // Set at the press rather than at StartGame, so the way to the hub is closed while the animation
  // is still running. Nothing in the class sets it back.
  hasBegun = true;
  animStartGame->SetTrigger("StartGame");
  // A scene may have no camera controller, so its existence is asked before the instance is used.
  if (CameraController::Exists()) CameraController::Instance().EndOpening();
}

// Reached through the animator's event, not from PlayGame. A start clip that lacks the event would
// leave StartGame unposted here.
void StartLevelUI::StartPlay() { PostEvent(this, EventID::StartGame); }

void StartLevelUI::OnSettingClick() {
  constexpr bool kIsSelectModeSetting = false;
  CanvasManager::Push(GlobalUIInfo::SettingPopup, {kIsSelectModeSetting});
}

// The button takes a moment to shrink away, and a level that has begun would play on under the hub.
void StartLevelUI::OnSelectModeClick() {
  if (!hasBegun) CanvasManager::Push(GlobalUIInfo::SelectModePopup);
}

}  // namespace nine
