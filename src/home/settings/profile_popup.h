// The base of the popups in which the player picks a number and a flag.
#pragma once

#include <string>

#include "engine/ui/snap_list.h"
#include "engine/ui/text_field.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class ProfilePopup : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;

  // Stores the flag that the list shows, announces any change and pops.
  void CloseClick();

  bool isCloseing = false;

 private:
  // One to three digits become the player's number. Any other text is ignored.
  void ChangeIndex(std::string text);
  Routine PlaceFlags();
  void ScrollTo(int index);
  void ScrollEnd();
  void StoreFlag();

  Ref<TextField> inputField;
  Ref<SnapList> scrollRect;

  bool checkSetData = false;  // The profile has changed since the popup opened.
  bool scrollDone = false;    // The list has had time to settle on the stored flag.
};

}  // namespace nine
