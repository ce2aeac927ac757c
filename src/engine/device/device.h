// What game code may ask of the machine it runs on. The application provides one Device to its World; a World
// that was given none gets a temporary data folder, no vibration and no browser.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/haptics.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/preferences.h"

namespace nine {

// What is pointed at must outlive the World.
struct DeviceSetup {
  std::string dataFolder;  // Empty: a temporary one that goes with the World.
  bool offline = false;
  platform::FileSystem* files = nullptr;      // Null: the real disk.
  platform::HapticDevice* haptics = nullptr;  // Null: nothing is felt.
  platform::LinkOpener* links = nullptr;      // Null: nothing opens.
};

struct Device {
  // Throws std::runtime_error, worded for the player, if the data folder cannot be had.
  explicit Device(DeviceSetup setup = {});

  const std::unique_ptr<platform::TemporaryFolder> temporaryFolder;
  const std::string dataFolder;
  const platform::FolderLock lock;
  platform::FileSystem disk;
  platform::FileSystem& files;
  platform::PreferenceStore preferences;
  platform::HapticDevice* haptics;
  platform::LinkOpener* links;
  bool offline;
};

// Where saves and settings are kept. It exists, and has no slash at the end.
const std::string& DataFolder();
platform::FileSystem& Files();
platform::PreferenceStore& Preferences();

void PlayHaptic(platform::Haptic haptic);
// Gives whether the page was handed to the browser or the store.
bool OpenLink(const std::string& address);

bool IsOffline();
// When offline the request fails without touching the network.
platform::HttpRequest Fetch(const std::string& address, platform::HttpLimits limits = {});

}  // namespace nine
