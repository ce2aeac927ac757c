// The level table, assets/levels/red_green_light.json. A green light lasts as long as the song that is sung
// in it.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/fields.h"

namespace nine {

enum class LevelTypeRedGreenLight {
  Normal,  // The songs go by the time played.
  Random,
};

struct ConfigTimeAttackNormal {
  void Describe(Fields& fields) {
    fields.Required("endTimeOfTurnChangeSpeedAttack", endTimeOfTurnChangeSpeedAttack);
    fields.Required("soundOfTurn", soundOfTurn);
  }

  float endTimeOfTurnChangeSpeedAttack = 0;  // The song is sung until this many seconds have been played.
  AudioClip soundOfTurn;
};

struct ConfigTimeAttackRandom {
  void Describe(Fields& fields) { fields.Required("soundOfTurn", soundOfTurn); }

  AudioClip soundOfTurn;
};

struct LevelRedGreenLightInfo {
  void Describe(Fields& fields) {
    fields.Optional("levelName", levelName);
    fields.Required("levelType", levelType);
    fields.Required("timeMaxPlay", timeMaxPlay);
    fields.Optional("listConfigTimeAttackNormal", listConfigTimeAttackNormal);
    fields.Optional("listConfigTimeAttackRandom", listConfigTimeAttackRandom);
  }

  // Which song a green light that begins now has.
  int ValueTurnOfChangeSpeed(int secondsPlayed) const;
  // No clip if the level has no songs.
  AudioClip SoundOfTurn(int turn) const;

  std::string levelName;
  LevelTypeRedGreenLight levelType = LevelTypeRedGreenLight::Normal;
  int timeMaxPlay = 0;  // Seconds.
  std::vector<ConfigTimeAttackNormal> listConfigTimeAttackNormal;
  std::vector<ConfigTimeAttackRandom> listConfigTimeAttackRandom;
};

struct AllLevelRedGreenLight {
  void Describe(Fields& fields) { fields.Required("allLevelInfo", allLevelInfo); }

  std::vector<LevelRedGreenLightInfo> allLevelInfo;
};

}  // namespace nine
