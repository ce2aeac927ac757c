/*
 * Settles where a run keeps its data and which file system, vibration and link opener it uses,
 * then serves them through free functions that look up the run's Device.
 */
#include "engine/device/device.h"

#include "engine/scene/world.h"

namespace nine {

// Members are built in the order of their declaration: temporaryFolder must come before
// dataFolder, which reads its path, and the lock is taken before preferences is set up. They are
// destroyed in reverse, so a temporary folder outlasts the lock and the preferences.
Device::Device(DeviceSetup setup)
    : temporaryFolder(setup.dataFolder.empty() ? std::make_unique<platform::TemporaryFolder>() : nullptr),
      dataFolder(temporaryFolder ? temporaryFolder->Path() : setup.dataFolder),
      lock(dataFolder),
      disk(/*waitsForDisk=*/!temporaryFolder),
      files(setup.files ? *setup.files : disk),
      preferences(files, dataFolder + "/preferences.json"),
      haptics(setup.haptics),
      links(setup.links),
      offline(setup.offline) {}

const std::string& DataFolder() { return PerRun<Device>().dataFolder; }

platform::FileSystem& Files() { return PerRun<Device>().files; }

platform::PreferenceStore& Preferences() { return PerRun<Device>().preferences; }

void PlayHaptic(platform::Haptic haptic) {
  if (platform::HapticDevice* device = PerRun<Device>().haptics) device->Play(haptic);
}

bool OpenLink(const std::string& address) {
  platform::LinkOpener* links = PerRun<Device>().links;
  return links && links->Open(address);
}

bool IsOffline() { return PerRun<Device>().offline; }

platform::HttpRequest Fetch(const std::string& address, platform::HttpLimits limits) {
  return IsOffline() ? platform::HttpRequest::Failed("The game is offline")
                     : platform::HttpRequest(address, limits);
}

}  // namespace nine
