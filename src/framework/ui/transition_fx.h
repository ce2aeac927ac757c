// The curtain that covers a change of scene.
#pragma once

#include "engine/animator/animator.h"
#include "framework/singletons/singleton.h"

namespace nine {

class TransitionFX final : public SceneSingleton<TransitionFX> {
 public:
  void Describe(Fields& fields) override { fields.Required("animator", animator); }

  // Closes the curtain, and opens it. The action runs when that is done, unless a later call has replaced it.
  void StartFade(Callback<> action = {});
  void EndFade(Callback<> action = {});

  // False from the moment the curtain starts to close until it is fully open again.
  static bool FadeDone() { return !Exists() || Instance().fadeDone; }

 private:
  void OnCreate() override;
  void EndStartFadeAction();
  void EndFadeAction();

  Ref<Animator> animator;
  Callback<> endStartFadeAction;
  Callback<> endEndFadeAction;
  bool fadeDone = true;
};

}  // namespace nine
