// The table of Rope Rescue's levels.
#pragma once

#include <vector>

#include "framework/singletons/singleton.h"

namespace nine {

enum class TypeLevel {
  Normal,       // Get at least one of the crowd across.
  ZombieStart,  // Rag dolls ride the rope, and none must get across.
  ZombieKill,   // Lead a posse past every rag doll on the way.
};

// Only X3 shows: its rag dolls queue up a stair, and its rescue is always cheered.
enum class TypeBoxReward { None, Diamond, SkinCommon, SkinRare, X3 };

struct LevelProgress {
  void Describe(Fields& fields);

  int indexLevel = 0;  // In its file's name.
  TypeBoxReward boxReward = TypeBoxReward::None;
  int diamond = 0;
  int timeCountDown = 0;
  TypeLevel typeLevel = TypeLevel::Normal;
};

struct LevelProgressScriptable {
  // For whoever rearranges the table: the usual clock for every level, and numbers in order.
  void SetTime();
  void SetIndexLevel();

  std::vector<LevelProgress> levelProgress;
};

class LevelProgressDataRope final : public SceneSingleton<LevelProgressDataRope> {
 public:
  void Describe(Fields& fields) override;

  // The record of the level that the player has come to.
  const LevelProgress& Current() const;
  int GetLevelTime() const { return Current().timeCountDown; }

  // Counts wins on this device, going round the table. It does not choose the level.
  static int LevelIndex();
  static void SetLevelIndex(int value);
  void AdvanceLevelIndex() const;

  LevelProgressScriptable data;
};

}  // namespace nine
