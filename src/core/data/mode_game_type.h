// The nine modes. The numbers are stored in the player's record.
#pragma once

#include <array>

namespace nine {

enum class ModeGameType {
  RedGreenLight,
  TugOfWar,
  GlassBridge,
  DalgonaCandy,
  Marbles,
  Battle,
  ZombieAttack,
  RopeRescue,
  RunRun,
};

inline constexpr std::array kAllModes = {
    ModeGameType::RedGreenLight, ModeGameType::TugOfWar,   ModeGameType::GlassBridge,
    ModeGameType::DalgonaCandy,  ModeGameType::Marbles,    ModeGameType::Battle,
    ModeGameType::ZombieAttack,  ModeGameType::RopeRescue, ModeGameType::RunRun,
};
inline constexpr int kModeCount = int(kAllModes.size());

}  // namespace nine
