// The identifier of every screen. Each is a prefab under assets/prefabs/ui/.
#pragma once

#include <string_view>

namespace nine::GlobalUIInfo {

// None of the identifiers below includes this prefix; they start at the folder under it.
inline constexpr std::string_view UIDefaultPath = "Prefabs/UI/";

// The full screens share the folder MainUI/. The compiler does not check these texts against the
// prefabs, so a misspelt one still builds and shows up only when the screen is asked for.
inline constexpr std::string_view HomeMenu = "MainUI/HomeMenu";
inline constexpr std::string_view SplMenu = "MainUI/SplMenu";
inline constexpr std::string_view RedGreenLightMenu = "MainUI/RedGreenLightMenu";
// The words stand the other way round in ModeGameType::GlassBridge, so a search for one name does
// not find the other.
inline constexpr std::string_view BridgeGlassMenu = "MainUI/BridgeGlassMenu";
inline constexpr std::string_view TugOfWarMenu = "MainUI/TugOfWarMenu";
inline constexpr std::string_view CandyMenu = "MainUI/CandyMenu";
inline constexpr std::string_view GameBiMenu = "MainUI/GameBiMenu";
inline constexpr std::string_view BattleMenu = "MainUI/BattleMenu";
inline constexpr std::string_view RopeRescueMenu = "MainUI/RopeRescueMenu";
inline constexpr std::string_view ZombieMenu = "MainUI/ZombieMenu";
inline constexpr std::string_view RunModeMenu = "MainUI/RunModeMenu";

// The popups share the folder Popup/. A constant can be renamed along with its uses, but its text
// has to change together with the prefab's path.
inline constexpr std::string_view LosePopup = "Popup/LosePopup";
inline constexpr std::string_view WinPopup = "Popup/WinPopup";
inline constexpr std::string_view SelectModePopup = "Popup/SelectModePopup";
// LosePopup pops this one by its identifier after a revive, so that settings left open do not
// cover the resumed level.
inline constexpr std::string_view SettingPopup = "Popup/SettingPopup";
inline constexpr std::string_view NotEnoughCoinPopup = "Popup/NotEnoughCoinPopup";
inline constexpr std::string_view DailyRewardPopup = "Popup/DailyRewardPopup";
inline constexpr std::string_view SpinPopup = "Popup/SpinPopup";
inline constexpr std::string_view SkinPopup = "Popup/SkinPopup";
inline constexpr std::string_view SpinItemGamePopup = "Popup/SpinItemGamePopup";
inline constexpr std::string_view PiggyPopup = "Popup/PiggyPopup";
inline constexpr std::string_view FistProfilePopup = "Popup/FistProfilePopup";
inline constexpr std::string_view NewSkinPopup = "Popup/NewSkinPopup";
inline constexpr std::string_view ShopBoosterPopup = "Popup/ShopBoosterPopup";
inline constexpr std::string_view FreeGiftPopup = "Popup/FreeGiftPopup";
inline constexpr std::string_view DecorPopup = "Popup/DecorPopup";
inline constexpr std::string_view DecorShopPopup = "Popup/DecorShopPopup";

}  // namespace nine::GlobalUIInfo
