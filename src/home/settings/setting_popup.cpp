/*
 * Adds the sound, music and vibration switches and the way out of a level to the number and flag
 * editing of ProfilePopup. Closing and resuming both run the inherited CloseClick, while the home
 * button stops the play timer, asks for a full-screen ad and then loads the scene again. The two
 * routes share isCloseing, so the first press wins. The banner is hidden when the popup is enabled
 * and may return when it is disabled.
 */
#include "home/settings/setting_popup.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "core/flow/scene_load_manager.h"
#include "core/level/level_manager.h"
#include "core/level/mode_table.h"
#include "framework/ads/api.h"
#include "framework/analytics/time_play_tracking.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/audio/audio_manager.h"

namespace nine {
namespace {

// Sound effects turned on are sent as the value sfx_on under the key SettingPopup.
void ReportSwitch(const std::string& setting, bool on) {
  TrackingManager::Instance().TrackEvent("screen_follow",
                                         {{"SettingPopup", setting + (on ? "_on" : "_off")}});
}

// The other modes have to be played to their end once they have begun.
bool MayBeLeftMidway(ModeGameType mode) {
  using enum ModeGameType;
  return mode == ZombieAttack || mode == RopeRescue || mode == RunRun;
}

}  // namespace

void SettingPopup::Describe(Fields& fields) {
  ProfilePopup::Describe(fields);
  fields.Required("resumeButton", resumeButton);
  fields.Required("homeButton", homeButton);
  fields.Required("closeBtn", closeBtn);
  fields.Required("outsideCloseButton", outsideCloseButton);
  fields.Required("soundToggle", soundToggle);
  fields.Required("musicToggle", musicToggle);
  fields.Required("vibrateToggle", vibrateToggle);
  fields.Required("versionText", versionText);
}

void SettingPopup::Init(const InitParams& params) {
  // Without a parameter the popup takes its hub form.
  const bool isSelectModeSetting = params.At(0, true);
  closeBtn->node->SetActive(isSelectModeSetting);
  homeButton->node->SetActive(!isSelectModeSetting);
  resumeButton->node->SetActive(!isSelectModeSetting);
  CheckEnable();
}

void SettingPopup::OnCreate() {
  // The base connects the number field and the flag list, so without this call profile edits would
  // go unheard.
  ProfilePopup::OnCreate();
  for (const Ref<Button>& button : {resumeButton, closeBtn, outsideCloseButton})
    button->OnClick(this, &SettingPopup::CloseClick);
  homeButton->OnClick(this, &SettingPopup::OnSelectModeClick);
  soundToggle->changed.Connect(this, &SettingPopup::ToggleSound);
  musicToggle->changed.Connect(this, &SettingPopup::ToggleMusic);
  vibrateToggle->changed.Connect(this, &SettingPopup::ToggleVibrate);
  versionText->SetText("V " NINE_VERSION);
}

void SettingPopup::OnEnable() {
  ProfilePopup::OnEnable();
  API::Instance().HideBanner();
  soundToggle->SetOn(GameData::I().SoundFX());
  musicToggle->SetOn(GameData::I().Music());
  vibrateToggle->SetOn(GameData::I().Vibrate());
}

void SettingPopup::OnDisable() {
  // Once the API is gone there is no banner to bring back, and Instance() isn't reached.
  if (!API::Exists()) return;
  if (GameConfig::CanShowBanner() || CurrentModeInfo().playsUnderBanner) API::Instance().ShowBanner();
}

void SettingPopup::ToggleSound(bool on) {
  AudioManager::Instance().SetSoundFX(on);
  ReportSwitch("sfx", on);
}

void SettingPopup::ToggleMusic(bool on) {
  AudioManager::Instance().SetMusic(on);
  ReportSwitch("music", on);
}

void SettingPopup::ToggleVibrate(bool on) {
  GameData::I().SetVibrate(on);
  ReportSwitch("vibrate", on);
}

void SettingPopup::CheckEnable() {
  const Ref<LevelManager> level = LevelManager::Current();
  // With no level hasBegun is false, so Mode() isn't called on null. A RunRun level keeps the
  // button open throughout; modes outside MayBeLeftMidway lock it once play has begun or the
  // result is decided.
  const bool hasBegun = level && (level->IsPlayGame() || level->IsDecided());
  SetHomeButton(!hasBegun || MayBeLeftMidway(level->Mode()));
}

void SettingPopup::OnSelectModeClick() {
  if (isCloseing) return;
  isCloseing = true;
  // Stopped before the ad, so the ad's length isn't counted as play.
  TimePlayTracking::Instance().StopCountingPlayMode();
  // The callback ignores its result, so the player goes home whatever the ad reports.
  API::Instance().ShowFull({this, [this](bool) { GoHome(); }}, InterPlaceID::BackHome);
}

void SettingPopup::GoHome() {
  Pop();
  if (const Ref<LevelManager> level = LevelManager::Current()) level->Abandon();
  SceneLoadManager::Instance().LoadCurrentScene();
}

}  // namespace nine
