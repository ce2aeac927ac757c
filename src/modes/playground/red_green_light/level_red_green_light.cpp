/*
 * Picks the song for a green light in two steps: the seconds played become an index, and the index
 * becomes a clip from the list that the level type selects.
 */
#include "modes/playground/red_green_light/level_red_green_light.h"

#include "framework/utils/utils.h"

namespace nine {

int LevelRedGreenLightInfo::ValueTurnOfChangeSpeed(int secondsPlayed) const {
  if (levelType == LevelTypeRedGreenLight::Random)
    return Random().Range(0, std::max(int(listConfigTimeAttackRandom.size()), 1));

  // The first row that has not ended wins, so rows must be in ascending order: with ends of 20 and
  // 40, second 20 gives turn 0 and second 21 gives turn 1.
  for (size_t turn = 0; turn < listConfigTimeAttackNormal.size(); ++turn) {
    if (float(secondsPlayed) <= listConfigTimeAttackNormal[turn].endTimeOfTurnChangeSpeedAttack)
      return int(turn);
  }
  // Past the last end, or with an empty list, the index falls back to 0.
  return 0;
}

AudioClip LevelRedGreenLightInfo::SoundOfTurn(int turn) const {
  return levelType == LevelTypeRedGreenLight::Random ? EntryOr(listConfigTimeAttackRandom, turn).soundOfTurn
                                                     : EntryOr(listConfigTimeAttackNormal, turn).soundOfTurn;
}

}  // namespace nine
