// Keeps the live economy: `RemoteConfigHolder::Instance().gameConfig.maxCoinPig`. The records start as the
// game ships them and are replaced by the one fetch of the run, so read them when they are needed, and never
// write them.
#pragma once

#include <map>
#include <string>

#include "framework/remote_config/remote_records.h"
#include "framework/singletons/singleton.h"

namespace nine {

struct RemoteFetch;

inline namespace Quorvel {

class RemoteConfigHolder final : public SceneSingleton<RemoteConfigHolder>, public RemoteRecords {
 public:
  // Listeners may add their own keys, each with its default JSON. Raised before the first start: connect on
  // creation.
  static Signal<std::map<std::string, std::string>&>& OnSetDefault();
  // The fetched values are in force.
  static Signal<>& OnSetDataCompleted();

  // Whether the fetch has succeeded. If it fails this stays false and the defaults stand.
  bool IsReady() const { return ready; }

  // The JSON under that key in config/remote_defaults.json. Throws DataError if there is none.
  static std::string ShippedDefault(std::string_view key);
  // The text in force for any key, without carriage returns. It is also written to the debug log.
  static std::string ReadKey(const std::string& key);

 private:
  void OnCreate() override;

  void Init();
  void RegisterDefaults();
  Routine FetchValues();
  void OnFetchEnded(const RemoteFetch& fetch);
  void ReadRecords();

  bool ready = false;
};

}  // namespace Quorvel
}  // namespace nine
