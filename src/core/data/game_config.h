// Constants that several parts of the game share, the two flags of the scene flow, and the room doors.
#pragma once

#include <string>
#include <string_view>

namespace nine::GameConfig {

inline constexpr int TotalLevel = 30;         // The last stored level, from 0, that the level reports name.
inline constexpr int DiamondUnlockRoom = 10;  // The price of a room's door.
inline constexpr int MaxCountCompleteSkinLevel = 4;    // Wins that fill the win screen's skin progress.
inline constexpr std::string_view Version = "V1.0.9";  // Not shown: the settings show the build's own.
inline constexpr int kHeroCount = 11;                  // Their skin ids run from 0.
inline constexpr int kFlagCount = 12;
inline constexpr int kRopeLevelCount = 40;

// Whether the next scene opens under the hub. True at start.
bool IsShowSelectLevelPopup();
void SetIsShowSelectLevelPopup(bool value);

// Whether the settings popup brings the banner back when it closes. True at start.
bool CanShowBanner();
void SetCanShowBanner(bool value);

// Mind the name: true once the door has been OPENED. Doors are preferences, not part of the record.
bool IsLockedDoorRoom(const std::string& roomName);
void UnlockDoorRoom(const std::string& roomName);
void LockDoorRoom(const std::string& roomName);

}  // namespace nine::GameConfig
