/*
 * Plays a trap's single sounds and runs its looping source only while its renderer is visible and
 * the mode popup is closed; a single sound asked for at another time is dropped, not delayed.
 */
#include "modes/rope_and_run/run/item_audio.h"

#include "core/flow/global_ui_info.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/canvas_manager.h"

namespace nine {

void ItemAudio::Describe(Fields& fields) {
  fields.Required("renderer", renderer);
  fields.Optional("useLoopSFX", useLoopSFX);
  fields.Optional("audioSource", audioSource);
  if (useLoopSFX && !audioSource) fields.Fail("audioSource", "a looping sound needs one");
}

bool ItemAudio::CanPlaySFX() { return !CanvasManager::IsSpecificUIShown(GlobalUIInfo::SelectModePopup); }

void ItemAudio::PlaySFX(std::string_view name) {
  if (IsAudible()) Shot(name);
}

void ItemAudio::OnUpdate() {
  // Acts only when the two states differ, so a playing loop is not restarted in each frame.
  // useLoopSFX is tested first because audioSource may be null without it.
  if (!useLoopSFX || IsAudible() == audioSource->IsPlaying()) return;
  IsAudible() ? audioSource->Play() : audioSource->Stop();
}

}  // namespace nine
