// The bar at the top left of every level, with the settings and the way back to the hub.
#pragma once

#include "engine/animator/animator.h"
#include "engine/ui/button.h"
#include "framework/singletons/singleton.h"

namespace nine {

class StartLevelUI final : public SceneSingleton<StartLevelUI> {
 public:
  void Describe(Fields& fields) override;

  // At the first press of a level. Its animation leads in to StartPlay.
  void PlayGame();

 private:
  void OnStart() override;
  void StartPlay();
  void OnSettingClick();
  void OnSelectModeClick();

  Ref<Button> settingBtn;
  Ref<Button> selectModePopup;
  Ref<Animator> animStartGame;
  bool hasBegun = false;
};

}  // namespace nine
