// Welcomes a new player, who may pick a number and a flag before anything else.
#pragma once

#include "engine/ui/button.h"
#include "home/settings/profile_popup.h"

namespace nine {

class FirstProfilePopup final : public ProfilePopup {
 public:
  void Describe(Fields& fields) override {
    ProfilePopup::Describe(fields);
    fields.Required("okButton", okButton);
  }

 private:
  void OnStart() override { okButton->OnClick(this, &FirstProfilePopup::CloseClick); }

  Ref<Button> okButton;
};

}  // namespace nine
