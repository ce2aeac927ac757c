// Every state of the player's record that reaches the disk: what a process killed at that moment would keep.
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/data/game_data_save.h"
#include "framework/save/save_game_manager.h"
#include "framework/save/scramble.h"
#include "framework/utils/json_record.h"
#include "platform/files.h"

namespace nine {

class SavedStates final : public platform::FileSystem {
 public:
  std::error_code Write(const std::string& path, std::string_view bytes) override {
    if (path.find(SaveGameManager::kMandatorySaveName) != std::string::npos) written.emplace_back(bytes);
    return FileSystem::Write(path, bytes);
  }

  void Forget() { written.clear(); }

  // Each state saved since the last Forget must show the purchase whole or not at all.
  void ExpectBothOrNeither(const std::function<bool(const GameDataSave&)>& isPaid,
                           const std::function<bool(const GameDataSave&)>& isDelivered) const {
    EXPECT_FALSE(written.empty());
    for (std::string file : written) {
      SimpleEncrypt(file);
      GameDataSave state;
      ASSERT_TRUE(FromJson(nlohmann::json::parse(file)["_values"][0].get<std::string>(), state));
      EXPECT_EQ(isPaid(state), isDelivered(state))
          << "coins " << state.coin << ", diamonds " << state.diamond;
    }
  }

 private:
  std::vector<std::string> written;
};

}  // namespace nine
