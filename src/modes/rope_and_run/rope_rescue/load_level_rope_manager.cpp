/*
 * Builds the path of a level's file from its type and number, and swaps that level in for the one
 * under this node. The scene's opening component loads the current level at once, unless the
 * player is to choose from the popup first.
 */
#include "modes/rope_and_run/rope_rescue/load_level_rope_manager.h"

#include "core/data/game_config.h"
#include "core/flow/global_ui_info.h"
#include "core/flow/scene_load_manager.h"
#include "core/level/level_progress.h"
#include "framework/ui/canvas_manager.h"
#include "modes/rope_and_run/rope_rescue/rope_2d.h"
#include "platform/log.h"

namespace nine {

void LoadLevelRopeManager::Describe(Fields& fields) {
  fields.Optional("CommonLinkLevel", commonLinkLevel);
  fields.Optional("LinkLevelZombieStart", linkLevelZombieStart);
  fields.Optional("LinkLevelZombieKill", linkLevelZombieKill);
}

Routine LoadLevelRopeManager::LoadLevel(LevelProgress level) {
  Rope2D::DestroyDrawnLine();
  linkLevel = GetLinkLevel(level);
  if (objLevel) {
    objLevel->SetActive(false);
    objLevel->Destroy();
    // Waits until the old level is really gone, so that two never stand side by side, and so that
    // a failed load below leaves objLevel empty.
    co_await Until([this] { return !objLevel; });
  }

  try {
    objLevel = &InstantiateFile("levels/rope_rescue/" + linkLevel + ".json", node);
  } catch (const DataError& error) {
    LogError("Cannot load the level {}: {}", linkLevel, error.what());
  }
}

std::string LoadLevelRopeManager::GetLinkLevel(const LevelProgress& level) const {
  const std::string number = std::to_string(level.indexLevel);
  switch (level.typeLevel) {
    case TypeLevel::ZombieKill: return linkLevelZombieKill + number;
    case TypeLevel::ZombieStart: return linkLevelZombieStart + number;
    // A Normal level numbered 7 gives Levels/Level_7, unless the scene sets another prefix, and
    // LoadLevel makes that levels/rope_rescue/Levels/Level_7.json.
    default: return commonLinkLevel + number;
  }
}

void RopeCommonUI::OnStart() {
  CanvasManager::Init(GlobalUIInfo::UIDefaultPath, GlobalUIInfo::RopeRescueMenu);
  if (!GameConfig::IsShowSelectLevelPopup()) LoadLevelRopeManager::Instance().SpawLevel();
  SceneLoadManager::OpenSelectModePopup();
  ReportLevelStart(ModeGameType::RopeRescue);
}

}  // namespace nine
