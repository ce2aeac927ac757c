/*
 * Plays animations on a character's skeleton, dresses and fades it, and passes chosen animation
 * events to a single callback. Calls that play at once go through Start, which also notes the name
 * so that SetAnimation can tell a repeat; queued animations bypass it. RegisterEvent links the
 * skeleton's events to HandleAnimationStateEvent, and has to be done again for each new skeleton,
 * as ChangeCharacterSkeleton does.
 */
#include "core/characters/character_animation_controller.h"

#include <algorithm>

#include "core/characters/character_skin_path.h"
#include "core/characters/heroes.h"
#include "core/data/game_data.h"

namespace nine {
namespace {

constexpr float kFadeRate = 2;  // The share of what is left, per second.
constexpr float kFadeSnap = 0.05f;

// The events that play reacts to. Others, such as footsteps, are for whoever listens to the skeleton.
bool IsForwarded(std::string_view event) {
  // Names must match in full: "shoot" is forwarded, "shoot2" would not be.
  constexpr std::string_view kForwarded[] = {"mode6_katana", "shoot",       "attack",   "web_shoot",
                                             "move",         "mode3",       "fly",      "gear4",
                                             "long arm",     "mode6_smoke", "mode6_fx", "mode6_attack"};
  return std::ranges::find(kForwarded, event) != std::end(kForwarded);
}

}  // namespace

void CharacterAnimationController::Describe(Fields& fields) {
  fields.Optional("characterSkeleton", characterSkeleton);
  // The search below the node is only for when the field names no skeleton. It may find none,
  // which RegisterEvent and WaitSetSkinMix allow for.
  if (!characterSkeleton) characterSkeleton = node->GetBelow<Skeleton>();
  meshSkeleton = characterSkeleton;
  fields.Optional("runGunAnimationReference", runGunAnimationReference);
  fields.Optional("shootZombieAnimationReference", shootZombieAnimationReference);
}

TrackEntry CharacterAnimationController::Start(std::string_view name, Playback how) {
  currentAnimationState = name;
  return characterSkeleton->Play(name, how);
}

// Asking for what is already playing changes nothing: the animation does not restart, and the new
// loop, time scale and `completed` are dropped. To start it over, use SetAnimationWithLoopCount.
void CharacterAnimationController::SetAnimation(std::string_view name, bool loop, float timeScale,
                                                Callback<> completed) {
  // The skeleton is asked too: a new one, or a new rig, would otherwise be left standing still.
  if (name == currentAnimationState && name == characterSkeleton->Current().MoveName()) return;
  SetAnimationWithLoopCount(name, loop, timeScale, std::move(completed));
}

void CharacterAnimationController::SetAnimationWithLoopCount(std::string_view name, bool loop,
                                                             float timeScale, Callback<> completed) {
  Start(name, {loop, timeScale}).OnComplete(std::move(completed));
}

void CharacterAnimationController::SetAnimationWithEvent(std::string_view name, bool loop, float timeScale,
                                                         Callback<> onEvent, Callback<> completed) {
  // An empty onEvent leaves the earlier callback in place. It is set before the animation starts,
  // so it is ready for the first event.
  if (onEvent) eventCallBack = std::move(onEvent);
  SetAnimationWithLoopCount(name, loop, timeScale, std::move(completed));
}

Wait CharacterAnimationController::UntilDone(std::string_view name, float timeScale) {
  return Start(name, {.timeScale = timeScale}).UntilDone();
}

Wait CharacterAnimationController::UntilEvent(std::string_view name, float timeScale) {
  // The caller waits for the event itself, so a callback left from an earlier animation must not
  // answer it as well.
  eventCallBack = nullptr;
  return Start(name, {.timeScale = timeScale}).UntilEvent(IsForwarded);
}

Wait CharacterAnimationController::UntilDone() const { return characterSkeleton->Current().UntilDone(); }
Wait CharacterAnimationController::UntilEvent() const {
  return characterSkeleton->Current().UntilEvent(IsForwarded);
}

void CharacterAnimationController::AddAnimation(std::string_view name, bool loop, int track, float timeScale,
                                                Callback<> completed) {
  // Queueing leaves currentAnimationState as it was, so it names the last animation started, which
  // may not be the one now playing.
  characterSkeleton->Queue(name, {loop, timeScale, track}).OnComplete(std::move(completed));
}

void CharacterAnimationController::AddAnimationWithEvent(std::string_view name, bool loop, int track,
                                                         float timeScale, Callback<> completed,
                                                         Callback<> onEvent) {
  if (onEvent) eventCallBack = std::move(onEvent);
  AddAnimation(name, loop, track, timeScale, std::move(completed));
}

void CharacterAnimationController::ClearTrack() {
  // Forgotten along with the tracks, so that the same name can be played again.
  currentAnimationState.clear();
  characterSkeleton->ClearTracks();
}

void CharacterAnimationController::ClearTrack(int id) { characterSkeleton->ClearTrack(id); }

void CharacterAnimationController::ClearTrackAdd() {
  // Track 0, the main one, is kept. With three tracks this clears 2, then 1.
  for (int id = characterSkeleton->TrackCount() - 1; id > 0; --id) ClearTrack(id);
}

float CharacterAnimationController::GetTimeDurationAnimation(std::string_view name) const {
  return characterSkeleton->Duration(name);
}

void CharacterAnimationController::SetTimeScaleMain(float scale) { characterSkeleton->timeScale = scale; }

void CharacterAnimationController::SetTimeScaleCurrentAnim(float scale) {
  characterSkeleton->Current().SetTimeScale(scale);
}

void CharacterAnimationController::SetSkin(std::string name) { SetSkinMix({std::move(name)}); }
void CharacterAnimationController::SetSkinMix(std::vector<std::string> names) {
  WaitSetSkinMix(std::move(names));
}

// Takes the names by value, because the routine may wait past the end of the call that started it,
// and a reference could then dangle.
Routine CharacterAnimationController::WaitSetSkinMix(std::vector<std::string> names) {
  // No wait unless it must, since a figure may be dressed while its node is inactive.
  while (!characterSkeleton) co_await NextFrame();
  characterSkeleton->SetSkins(std::move(names));
}

void CharacterAnimationController::SetGlassBoosterSkin() {
  SetSkinMix({std::string(HeroOf(GameData::I().SkinSelectedID()).skin), CharacterSkinPath::ScanPath});
}

void CharacterAnimationController::SetGunSkin() {
  using Skin = CharacterSkinPath;
  // The table is ordered by hero index, so the selected ID is turned into an index first.
  const std::string hero = Skin::CharacterSkinId[HeroIndex(GameData::I().SkinSelectedID())];
  SetSkinMix({Skin::CharacterPath + hero, Skin::GunPath});
}

void CharacterAnimationController::SetOrderLayer(int order) { meshSkeleton->sortingOrder = order; }
void CharacterAnimationController::SetOpacity(float alpha) { characterSkeleton->color.a = alpha; }

void CharacterAnimationController::SetFadeOpacity(float alpha) {
  fade.Stop();  // Two that pulled apart would never arrive.
  fade = FadeOpacity(alpha);
}

Routine CharacterAnimationController::FadeOpacity(float target) {
  // An exact comparison is enough to end the loop, because the snap below assigns the target
  // itself.
  while (characterSkeleton->color.a != target) {
    // Each frame covers a share of what is left. At 0.1 seconds a frame the share is 0.2, so a
    // fade from 1 to 0 goes 0.8, 0.64, 0.512, in ever smaller steps, until it is within 0.05 and
    // snaps. The clamp keeps a frame longer than half a second from overshooting.
    const float alpha = Lerp(characterSkeleton->color.a, target, Clamp01(kFadeRate * Time().Delta()));
    SetOpacity(std::abs(alpha - target) <= kFadeSnap ? target : alpha);
    co_await NextFrame();
  }
}

void CharacterAnimationController::ChangeCharacterSkeleton(Ref<Skeleton> skeleton) {
  // The old skeleton may live on, and its events must no longer reach this controller.
  // currentAnimationState is kept, although the new skeleton is not yet playing that animation.
  if (characterSkeleton) characterSkeleton->eventPassed.Disconnect(this);
  characterSkeleton = skeleton;
  meshSkeleton = skeleton;
  RegisterEvent();
}

void CharacterAnimationController::RegisterEvent() {
  if (!characterSkeleton) return;
  // Disconnecting first leaves a single connection however often this is called; with two, one
  // event would run the callback twice.
  characterSkeleton->eventPassed.Disconnect(this);
  characterSkeleton->eventPassed.Connect(this, &CharacterAnimationController::HandleAnimationStateEvent);
}

void CharacterAnimationController::HandleAnimationStateEvent(const TrackEntry&, std::string_view event) {
  // The track is not looked at, so a forwarded event from an added track runs the same callback as
  // one from the main track.
  if (IsForwarded(event)) eventCallBack();
}

}  // namespace nine
