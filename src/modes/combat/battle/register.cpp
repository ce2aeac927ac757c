/*
 * Hands the component types of Battle to the registry in a single call, the general ones first and
 * the playable heroes after them. Each is given by its type alone, so a new component needs its
 * own Add here and a header that declares it among the includes.
 */
#include "modes/combat/battle/register.h"

#include "engine/scene/registry.h"
#include "modes/combat/battle/battle_heroes.h"
#include "modes/combat/battle/battle_menu.h"
#include "modes/combat/battle/battle_mode_manager.h"
#include "modes/combat/battle/bean_item_battle_controller.h"
#include "modes/combat/battle/bot_battle_controller.h"
#include "modes/combat/battle/shop_booster_popup.h"

namespace nine {

void RegisterBattle(Registry& registry) {
  registry.Add<BattleMenu>();
  registry.Add<BattleModeManager>();
  registry.Add<BattleSkillActions>();
  registry.Add<BattleSkillSlotController>();
  registry.Add<BeanItemBattleController>();
  registry.Add<BoosterItemShopController>();
  registry.Add<BotBattleController>();
  registry.Add<CharacterAudioController>();
  registry.Add<CharacterBattleSkillController>();
  registry.Add<CharacterCanvasController>();
  registry.Add<ShopBoosterPopup>();
  registry.Add<WaypointIndicator>();

  // The heroes share the code of HeroBattleController, yet each has a type to itself: Add is given
  // no Style to tell one from another.
  registry.Add<LuffyBattleController>();
  registry.Add<SpidermanBattleController>();
  registry.Add<NarutoBattleController>();
  registry.Add<IronmanBattleController>();
  registry.Add<HulkBattleController>();
  registry.Add<GokuBattleController>();
  registry.Add<ThorBattleController>();
  registry.Add<BatmanBattleController>();
  registry.Add<HuggyBattleController>();
  registry.Add<CaptainBattleController>();
  registry.Add<TheFlashBattleController>();
}

}  // namespace nine
