// How game code drives a figure's skeleton: moves by their CharacterState names, their events, skins and
// opacity.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/characters/character_state.h"
#include "engine/skeleton/skeleton.h"

namespace nine {

// Callbacks are written `{this, [this] { ... }}` or `{this, &Class::Method}`. One for completion runs every
// time its move reaches the end, and never if the move is replaced first or does not exist.
class CharacterAnimationController final : public Component {
 public:
  void Describe(Fields& fields) override;

  // --- The whole body, on track 0

  // Does nothing, not even take the callback, if that move is the current one.
  void SetAnimation(std::string_view name, bool loop, float timeScale = 1, Callback<> completed = {});
  // Starts it again even so.
  void SetAnimationWithLoopCount(std::string_view name, bool loop, float timeScale = 1,
                                 Callback<> completed = {});
  // Likewise. `onEvent`, if given, hears the events of this move and all later ones until it is replaced.
  void SetAnimationWithEvent(std::string_view name, bool loop, float timeScale, Callback<> onEvent,
                             Callback<> completed = {});

  // --- The same for routines. A routine ends at a wait whose move is replaced first or does not exist.

  // These play the move once, from its start. UntilEvent takes the place of the event callback.
  Wait UntilDone(std::string_view name, float timeScale = 1);
  Wait UntilEvent(std::string_view name, float timeScale = 1);
  // These go on waiting for the current move: for its end, or for its next event.
  Wait UntilDone() const;
  Wait UntilEvent() const;

  // --- Layers. These wait their turn behind whatever the track is playing.

  void AddAnimation(std::string_view name, bool loop, int track, float timeScale = 1,
                    Callback<> completed = {});
  void AddAnimationWithEvent(std::string_view name, bool loop, int track, float timeScale,
                             Callback<> completed, Callback<> onEvent);

  void ClearTrack();
  void ClearTrack(int id);
  // All but track 0.
  void ClearTrackAdd();

  // --- Time

  // Seconds; 0 for a move that the skeleton lacks.
  float GetTimeDurationAnimation(std::string_view name) const;
  // Seconds into the move at which its blow lands: its first event or hitbox. 0 if it has neither.
  float GetTimeBlowAnimation(std::string_view name) const { return characterSkeleton->FirstCue(name); }
  void SetTimeScaleMain(float scale);
  void SetTimeScaleCurrentAnim(float scale);

  // --- Looks. To change the hero, see heroes.h.

  // If there is no skeleton yet, these take effect once there is.
  void SetSkin(std::string name);
  void SetSkinMix(std::vector<std::string> names);
  // The selected hero with the scan glasses, or with the blaster.
  void SetGlassBoosterSkin();
  void SetGunSkin();

  void SetOrderLayer(int order);
  void SetOpacity(float alpha);
  void SetFadeOpacity(float alpha);

  // --- The skeleton itself

  void ChangeCharacterSkeleton(Ref<Skeleton> skeleton);
  // Done at the start and on a change of skeleton. Doing it again does no harm.
  void RegisterEvent();
  void HandleAnimationStateEvent(const TrackEntry& entry, std::string_view event);

  // The name last asked for on track 0.
  const std::string& CurrentAnimationState() const { return currentAnimationState; }

  Ref<Skeleton> characterSkeleton;  // By default the first on or below the node.
  Ref<Renderer> meshSkeleton;
  // Upper-body moves of the zombie squad, by skin id.
  std::vector<std::string> runGunAnimationReference;
  std::vector<std::string> shootZombieAnimationReference;

 private:
  void OnStart() override { RegisterEvent(); }

  TrackEntry Start(std::string_view name, Playback how);
  Routine WaitSetSkinMix(std::vector<std::string> names);
  Routine FadeOpacity(float target);

  std::string currentAnimationState;
  Callback<> eventCallBack;
  Routine fade;
};

}  // namespace nine
