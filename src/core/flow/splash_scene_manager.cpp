/*
 * Takes the player from the title to the hub through a chain of timed steps and gates. ShowTitle
 * waits, brings in the menu and perhaps signals the cross-promotion, then LoadFirstScene starts
 * the music and PassNetworkGate either shows the offline panel or goes on to the consent check and
 * the hub. A retry from the panel comes back through CheckRetry.
 */
#include "core/flow/splash_scene_manager.h"

#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "core/flow/network_manager.h"
#include "core/flow/scene_load_manager.h"
#include "engine/device/device.h"
#include "framework/ads/api.h"
#include "framework/ads/app_open_ad_manager.h"
#include "framework/ads/att_popup.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/canvas_manager.h"

namespace nine {
namespace {

// One after another. The loading bar of the title is timed to their sum.
constexpr float kSecondsToMenu = 1.5f;
constexpr float kSecondsForAppOpenAd = 2.5f;
constexpr float kSecondsToCrossPromotion = 1;

constexpr float kRetrySeconds = 0.1f;
constexpr int kFortune = 1'000'000'000;
constexpr char kFirstOpenKey[] = "first_open";

struct CrossPromotion {
  Signal<> due;
};

void ApplyStoredVolumes() {
  if (!AudioManager::Exists()) return;
  const GameData& record = GameData::I();
  AudioManager& audio = AudioManager::Instance();
  audio.SetMasterWithVolume(record.MasterVolume());
  audio.SetMusicVolume(record.MusicVolume());
  audio.SetSoundFXVolume(record.SoundFXVolume());
}

}  // namespace

Signal<>& SplashSceneManager::OnCrossPromotion() { return PerRun<CrossPromotion>().due; }

// A device with nothing stored reads as 1, and so as a first opening.
bool SplashSceneManager::FirstOpen() { return Preferences().GetInt(kFirstOpenKey, 1) == 1; }
void SplashSceneManager::SetFirstOpen(bool value) { Preferences().SetInt(kFirstOpenKey, value ? 1 : 0); }

Routine SplashSceneManager::CheckRetry() {
  co_await Seconds(kRetrySeconds);
  // Still offline, this shows the panel again, so the player can retry any number of times.
  PassNetworkGate();
}

void SplashSceneManager::UnlockAllMode() {
  using enum ModeGameType;
  for (const ModeGameType mode : {RedGreenLight, GlassBridge, TugOfWar, DalgonaCandy, Marbles}) {
    GameData::I().SetUnlocked(mode, true);
  }
}

void SplashSceneManager::UnlimitedResource() {
  GameData::I().SetCoin(kFortune);
  GameData::I().SetDiamond(kFortune);
}

void SplashSceneManager::OnStart() {
  // Each start puts the stored mode back to this one, whatever was played last.
  GameData::I().SetGameMode(ModeGameType::RedGreenLight);
  ApplyStoredVolumes();
  ShowTitle();
}

Routine SplashSceneManager::ShowTitle() {
  co_await Seconds(kSecondsToMenu);
  CanvasManager::Init(GlobalUIInfo::UIDefaultPath, GlobalUIInfo::SplMenu);

  co_await Seconds(kSecondsForAppOpenAd);
  // The gate is reached 1.5 + 2.5 = 4 seconds after the start if an app-open advert has shown, and
  // otherwise after 5.
  if (!AppOpenAdManager::Instance().splAdsShowed) {
    co_await Seconds(kSecondsToCrossPromotion);
    OnCrossPromotion().Emit();
  }
  LoadFirstScene();
}

void SplashSceneManager::LoadFirstScene() {
  if (AudioManager::Exists()) AudioManager::Instance().PlayMusic("BG");
  // Retries join at this gate and not above it, so the music is not started over.
  PassNetworkGate();
}

void SplashSceneManager::PassNetworkGate() {
  if (API::HasTurnOffInternet()) return NetworkManager::Instance().ShowPanel();
  LoadLevelStart();
}

void SplashSceneManager::LoadLevelStart() {
  logo->SetActive(false);
  // On true the hub waits for the callback; on false it opens at once.
  if (!ATTPopup::Instance().CheckATTReadly({this, &SplashSceneManager::LoadScence})) LoadScence();
}

void SplashSceneManager::LoadScence() {
  SceneLoadManager::OpenSelectModePopup();
  SetFirstOpen(false);
}

}  // namespace nine
