// One run of the record and the service managers, with no scene, on a data folder that can outlast it.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/register.h"
#include "engine/data/assets.h"
#include "engine/device/device.h"
#include "engine/register.h"
#include "engine/scene/registry.h"
#include "framework/register.h"
#include "platform/log.h"
#include "services/device_id.h"
#include "services/local_analytics.h"

namespace nine {

struct TestFolder : platform::TemporaryFolder {
  // Write returns an error on failure. The assertion leaves just this helper, so a test marked as
  // failed here still runs on.
  void Write(std::string_view file, std::string_view bytes) { ASSERT_FALSE(disk.Write(PathOf(file), bytes)); }
  std::optional<std::string> Read(std::string_view file) { return disk.Read(PathOf(file)); }

  platform::FileSystem disk{/*waitsForDisk=*/false};
};

// The test fails if the run logs an error.
class GameRun : public Object {
 public:
  struct Setup {
    std::string deviceId;  // Empty: the folder's own.
    bool offline = false;
    // Null: the folder's disk. Otherwise it must outlive the run.
    platform::FileSystem* files = nullptr;
  };

  // Not a default argument, because the member initialisers of Setup cannot be used in one until
  // GameRun is complete.
  explicit GameRun(TestFolder& folder) : GameRun(folder, Setup{}) {}
  GameRun(TestFolder& folder, const Setup& setup) {
    world.Provide<Device>(
        std::make_unique<Device>(DeviceSetup{.dataFolder = folder.Path(),
                                             .offline = setup.offline,
                                             .files = setup.files ? setup.files : &folder.disk}));
    world.Provide<DeviceIdentity>(std::make_unique<DeviceIdentity>(setup.deviceId));
    Assets().AddFolder(platform::ProgramFolder() + "/assets");
    RegisterEngine(PerRun<Registry>());
    RegisterFramework(PerRun<Registry>());
    RegisterCore(PerRun<Registry>());
    world.Persistent().AddChild("Record").Add<GameData>();
  }
  ~GameRun() override { EXPECT_THAT(errors, testing::IsEmpty()); }

  // Makes the managers and gives the built-in providers time to answer.
  void StartServices() {
    // Connected before the managers exist, so that events sent while they start are noted.
    PerRun<LocalAnalytics>().journal.written.Connect(this, &GameRun::Note);
    PerRun<LocalAttribution>().journal.written.Connect(this, &GameRun::Note);
    // The managers are made from a prefab supplied in memory, under the persistent node as the
    // record is. The child loadingObj is what gets switched on when an advert is asked for.
    Assets().Supply("prefabs/test.json", R"({
      "components": { "RemoteConfigHolder": {}, "TrackingManager": {}, "TimePlayTracking": {}, "AdsManager": {},
                      "API": {}, "AppOpenAdManager": {}, "WorldTimeAPI": {} },
      "children": [{ "name": "loadingObj" }, { "prefab": "services/consent" }] })");
    Instantiate("test", &world.Persistent());
    Step(0.1f);
  }

  void Step(float seconds) {
    // Rounds to whole frames at 60 a second: 0.1 gives 6, and 0 gives none.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) world.Step(1.f / 60);
  }

  // Since the last call, as "name parameter=text".
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  // log, errors and listener come before world so that they outlive it and messages from its
  // teardown still have somewhere to go.
  std::string log;
  std::vector<std::string> errors;
  LogListener listener{[this](LogLevel level, std::string_view message) {
    log.append(message).append("\n");
    if (level == LogLevel::Error) errors.emplace_back(message);
  }};
  World world;

 private:
  void Note(std::string_view name, const AnalyticParameters& parameters) {
    std::string& event = events.emplace_back(name);
    for (const AnalyticParameter& parameter : parameters) {
      // Numbers and other kinds are skipped, so a parameter seen in TakeEvents was sent as text.
      if (const auto* text = std::get_if<std::string>(&parameter.value))
        event += " " + parameter.name + "=" + *text;
    }
  }

  std::vector<std::string> events;
};

}  // namespace nine
