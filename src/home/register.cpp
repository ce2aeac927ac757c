/*
 * Hands the types listed in RegisterHome to the registry, one or several per Add; a new component
 * of home/ needs its header included here and its type added to the list.
 */
#include "home/register.h"

#include "engine/scene/registry.h"
#include "home/daily_reward/pop_daily_reward_manager.h"
#include "home/decor/decor_popup.h"
#include "home/decor/decor_shop_popup.h"
#include "home/decor/player_move_in_decor.h"
#include "home/mode_select/item_select_mode_controller.h"
#include "home/mode_select/select_mode_popup.h"
#include "home/more_games/more_game_views.h"
#include "home/more_games/moregame_manager.h"
#include "home/piggy_bank/free_gift_popup.h"
#include "home/piggy_bank/not_enught_coin_popup.h"
#include "home/piggy_bank/pig_bank.h"
#include "home/piggy_bank/piggy_popup.h"
#include "home/settings/first_profile_popup.h"
#include "home/settings/setting_popup.h"
#include "home/skins/new_skin_popup.h"
#include "home/skins/skin_item_home.h"
#include "home/skins/skin_shop_popup.h"
#include "home/skins/start_content.h"
#include "home/spin/free_spin.h"
#include "home/spin/spin_manager.h"

namespace nine {

void RegisterHome(Registry& registry) {
  registry.Add<ItemSelectModeController>();
  registry.Add<SelectModePopup>();

  registry.Add<FreeGiftPopup>();
  registry.Add<NotEnughtCoinPopup>();
  registry.Add<PigBank>();
  registry.Add<PiggyPopup>();

  // The common base of these two, ProfilePopup, isn't added itself: it reaches the registry only
  // through the popups derived from it.
  registry.Add<FirstProfilePopup>();
  registry.Add<SettingPopup>();

  registry.Add<Dancer>();
  registry.Add<HomeSetting>();
  registry.Add<ItemSkinUI>();
  // ItemSkinUI and SkinItemHome fetch this one with GetAbove and call LoadIcon on it at once, so
  // content has to place it above their nodes.
  registry.Add<LoadIconSkinById>();
  registry.Add<NewSkinPopup>();
  registry.Add<RanDomSkin>();
  registry.Add<SkinItemHome>();
  registry.Add<SkinShopPopup>();
  registry.Add<StartContent>();
  registry.Add<FreeSpinBadge, ItemSpin, SpinManager>();
  registry.Add<DailyRewardDay, PopDailyRewardManager>();
  registry.Add<DecorPopup, DecorShopPopup, ItemDecorUI, LoadDecorItem, PlayerMoveInDecor>();
  registry.Add<MoreGameFullManager, MoregameItemUi, MoregameManager, UpdateGames>();
}

}  // namespace nine
