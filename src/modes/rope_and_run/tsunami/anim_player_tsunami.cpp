/*
 * Plays the legs apart from the arms and body, which loop on tracks 1 and 2. A push clears all
 * tracks, so the next run or jump starts the arms and body again, once.
 */
#include "modes/rope_and_run/tsunami/anim_player_tsunami.h"

#include "core/characters/character_state.h"

namespace nine {

void AnimPlayerTsunami::SetAnimStart() {
  skeleton->Play(CharacterState::RunSausageAnimRunHoldArm, {.loop = true, .track = 1});
  skeleton->Play(CharacterState::RunSausageAnimWalkBody, {.loop = true, .track = 2});
}

void AnimPlayerTsunami::SetAnimPush() {
  skeleton->ClearTracks();
  setAnimTrack = true;
  skeleton->Play(CharacterState::Push, {.loop = true});
}

void AnimPlayerTsunami::PlayLegs(Playback how) {
  skeleton->Play(CharacterState::RunSausageAnimLeg, how);
  if (std::exchange(setAnimTrack, false)) SetAnimStart();
}

}  // namespace nine
