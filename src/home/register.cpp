#include "home/register.h"

#include "engine/scene/registry.h"
#include "home/mode_select/item_select_mode_controller.h"
#include "home/mode_select/select_mode_popup.h"
#include "home/piggy_bank/free_gift_popup.h"
#include "home/piggy_bank/not_enught_coin_popup.h"
#include "home/settings/first_profile_popup.h"
#include "home/settings/setting_popup.h"

namespace nine {

void RegisterHome(Registry& registry) {
  registry.Add<ItemSelectModeController>();
  registry.Add<SelectModePopup>();

  registry.Add<FreeGiftPopup>();
  registry.Add<NotEnughtCoinPopup>();

  registry.Add<FirstProfilePopup>();
  registry.Add<SettingPopup>();
}

}  // namespace nine
