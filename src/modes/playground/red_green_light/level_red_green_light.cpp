#include "modes/playground/red_green_light/level_red_green_light.h"

#include "framework/utils/utils.h"

namespace nine {

AudioClip LevelRedGreenLightInfo::ChooseSong(int secondsPlayed) const {
  if (levelType == LevelTypeRedGreenLight::Random)
    return Utils::GetRandom(listConfigTimeAttackRandom).soundOfTurn;

  for (const ConfigTimeAttackNormal& turn : listConfigTimeAttackNormal) {
    if (float(secondsPlayed) <= turn.endTimeOfTurnChangeSpeedAttack) return turn.soundOfTurn;
  }
  return listConfigTimeAttackNormal.empty() ? AudioClip() : listConfigTimeAttackNormal.front().soundOfTurn;
}

}  // namespace nine
