/*
 * Plays the curtain's closing and opening animations and runs the caller's action when the
 * animator reports "closed" or "opened".
 */
#include "framework/ui/transition_fx.h"

namespace nine {

void TransitionFX::StartFade(Callback<> action) {
  fadeDone = false;
  endStartFadeAction = std::move(action);
  animator->Play("TransitionMaskIn");
}

void TransitionFX::EndFade(Callback<> action) {
  endEndFadeAction = std::move(action);
  animator->Play("TransitionMaskOut");
}

void TransitionFX::OnCreate() {
  if (!CheckInstance()) return;
  animator->OnEvent("closed", this, &TransitionFX::EndStartFadeAction);
  animator->OnEvent("opened", this, &TransitionFX::EndFadeAction);
}

// The member is emptied before the call, so an action that starts another fade does not lose the
// new action.
void TransitionFX::EndStartFadeAction() { std::exchange(endStartFadeAction, nullptr)(); }

void TransitionFX::EndFadeAction() {
  fadeDone = true;
  std::exchange(endEndFadeAction, nullptr)();
}

}  // namespace nine
