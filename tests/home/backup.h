// What a process killed in the middle of a change would leave behind.
#pragma once

#include <nlohmann/json.hpp>

#include "core/data/game_data_save.h"
#include "framework/save/save_game_manager.h"
#include "framework/utils/json_record.h"

namespace nine {

// The record as the backup holds it, which is the state that the last save replaced.
inline GameDataSave RecordBeforeLastSave() {
  const std::optional<std::string> file =
      SaveGameManager::I().LoadFromFile(std::string("_") + SaveGameManager::kMandatorySaveName);
  GameDataSave record;
  if (file) FromJson(nlohmann::json::parse(*file)["_values"][0].get<std::string>(), record);
  return record;
}

}  // namespace nine
