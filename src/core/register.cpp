/*
 * Names the component types of core/ to the registry as template arguments, a group at a time. The
 * list is kept by hand: a new component needs its header included above and its name in one of the
 * calls. The registry's own header is needed too, because register.h only declares the class.
 */
#include "core/register.h"

#include "core/characters/character_animation_controller.h"
#include "core/characters/random_id.h"
#include "core/characters/skeleton_visible_camera.h"
#include "core/characters/skin_sprites.h"
#include "core/data/game_data.h"
#include "core/effects/camera_controller.h"
#include "core/effects/currency_flight.h"
#include "core/effects/death_effects.h"
#include "core/effects/depth_sorting.h"
#include "core/effects/effect_manager.h"
#include "core/effects/labels_apart.h"
#include "core/effects/time_manager.h"
#include "core/flow/lose_popup.h"
#include "core/flow/network_manager.h"
#include "core/flow/scene_keeping.h"
#include "core/flow/scene_load_manager.h"
#include "core/flow/splash_scene_manager.h"
#include "core/flow/tip_ad_presenter.h"
#include "core/flow/win_popup.h"
#include "core/item_spin/item_slot.h"
#include "core/item_spin/spin_item_game_popup.h"
#include "core/level/level_clock.h"
#include "core/level/start_level_ui.h"
#include "core/widgets/buttons.h"
#include "core/widgets/canvas_follow_device.h"
#include "core/widgets/clock_text.h"
#include "core/widgets/cooldown_dial.h"
#include "core/widgets/player_move_in.h"
#include "core/widgets/scene_behaviours.h"
#include "core/widgets/text_data.h"
#include "engine/scene/registry.h"

namespace nine {

void RegisterCore(Registry& registry) {
  // GameData is registered like the other types, although code reaches it through GameData::I().
  registry.Add<GameData, SceneLoadManager>();

  // The start-up, the adverts and the result screens.
  registry.Add<NetworkManager, SplashSceneManager, SplMenu, TipAdPresenter>();
  // One header can supply several of the names, so the includes and the names do not match one to
  // one.
  registry.Add<GameSceneManager, LoadingPanel, PersistentRoot, QuorvelSceneManager>();
  registry.Add<CurrencyFlight, LosePopup, MultiplierBar, SkinProgressBar, WinPopup>();

  // Levels and their items.
  registry.Add<LevelClock, PlayerMoveIn, StartLevelUI>();
  registry.Add<ItemSlot, ItemWheel, SpinItemGamePopup, WheelPieceView, WheelPointer>();

  // Effects.
  registry.Add<CameraController, DespawVFXBlood, EffDeath, EffectManager, TimeManager>();
  registry.Add<DepthSorter, LabelsApart, SetOrderLayerSpriteWithPos, SortingOrderParticle>();

  // Widgets.
  registry.Add<AndroidBackButton, AnimButton, ButtonSound, CurrencyMgr, PressHandler>();
  // ResolutionInfor, from the same header as CanvasFollowDevice, is not listed: it is a plain row
  // of that component's table and not a component.
  registry.Add<CanvasFollowDevice, CanvasOverrideSetup, ClockText, CooldownDial, TextData>();
  // These six all come from scene_behaviours.h, as does CanvasOverrideSetup above. Including that
  // header registers nothing by itself, so a behaviour added there must be named here as well.
  registry.Add<Anim, MapMove, OutDestroyer, RandomPositionMover, Reset, Rotate>();
  registry.Add<CharacterAnimationController, GetIconSkinById, LoadIcoinDieById, RandomId,
               SkeletonVisibleCamera>();
}

}  // namespace nine
