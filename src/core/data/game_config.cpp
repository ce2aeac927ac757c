/*
 * Keeps two flags of the scene flow in memory and the state of each room's door in the
 * preferences.
 */
#include "core/data/game_config.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace nine::GameConfig {
namespace {

struct FlowFlags {
  bool isShowSelectLevelPopup = true;
  bool canShowBanner = true;
};

// Room "A" is stored under "DoorRoomA". Changing the prefix or a room's name loses track of doors
// already opened.
std::string DoorKey(const std::string& roomName) { return "DoorRoom" + roomName; }

}  // namespace

bool IsShowSelectLevelPopup() { return PerRun<FlowFlags>().isShowSelectLevelPopup; }
void SetIsShowSelectLevelPopup(bool value) { PerRun<FlowFlags>().isShowSelectLevelPopup = value; }

bool CanShowBanner() { return PerRun<FlowFlags>().canShowBanner; }
void SetCanShowBanner(bool value) { PerRun<FlowFlags>().canShowBanner = value; }

// 1 stands for opened, which UnlockDoorRoom writes; LockDoorRoom writes 0.
bool IsLockedDoorRoom(const std::string& roomName) { return Preferences().GetInt(DoorKey(roomName)) == 1; }
void UnlockDoorRoom(const std::string& roomName) { Preferences().SetInt(DoorKey(roomName), 1); }
void LockDoorRoom(const std::string& roomName) { Preferences().SetInt(DoorKey(roomName), 0); }

}  // namespace nine::GameConfig
