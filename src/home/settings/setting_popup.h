// Sound, music, vibration and the profile. Its one parameter, isSelectModeSetting, is true on the hub and
// false in a level, where it also offers the way home.
#pragma once

#include "engine/ui/toggle.h"
#include "home/settings/profile_popup.h"

namespace nine {

class SettingPopup final : public ProfilePopup {
 public:
  void Describe(Fields& fields) override;
  void Init(const InitParams& params) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ToggleSound(bool on);
  void ToggleMusic(bool on);
  void ToggleVibrate(bool on);
  // Greys the home button while the level may not be left.
  void CheckEnable();
  void SetHomeButton(bool isOpen) { homeButton->SetInteractable(isOpen); }
  void OnSelectModeClick();
  void GoHome();

  Ref<Button> resumeButton;
  Ref<Button> homeButton;
  Ref<Button> closeBtn;
  Ref<Button> outsideCloseButton;
  Ref<Toggle> soundToggle;
  Ref<Toggle> musicToggle;
  Ref<Toggle> vibrateToggle;
  Ref<Label> versionText;
};

}  // namespace nine
