/*
 * Serves texts by key from one JSON object, which comes from a web address or a local file.
 * StartFetch chooses the source, PollFetch turns the answer into the fetched map, and GetString
 * sees those values only after Activate has copied them.
 */
#include "services/remote_config_service.h"

#include "engine/device/device.h"
#include "engine/time/clock.h"
#include "platform/log.h"
#include "services/outside_json.h"
#include "services/provider.h"
#include "services/service_settings.h"

namespace nine {
namespace {

platform::HttpResponse ReadLocalFile() {
  const std::string path = DataFolder() + "/remote_config.json";
  // A file that is absent counts as a successful fetch of no values; one that exists but cannot be
  // read is a fault.
  if (!Files().Exists(path)) return {.body = "{}"};
  const std::optional<std::string> text = Files().Read(path);
  if (!text) return {.error = "the file cannot be read"};
  return {.body = *text};
}

}  // namespace

RemoteConfigService& RemoteConfigProvider() { return ProviderOf<RemoteConfigService, JsonRemoteConfig>(); }

void JsonRemoteConfig::StartFetch() {
  const std::string& address = OutsideSettings().remoteConfigAddress;
  // An offline run goes through Fetch even when the address is empty, so it does not fall back to
  // the file.
  if (!address.empty() || IsOffline()) request = Fetch(address);
}

std::optional<RemoteFetch> JsonRemoteConfig::PollFetch() {
  if (request && !request->Done()) return std::nullopt;

  const platform::HttpResponse response = request ? request->Response() : ReadLocalFile();
  const nlohmann::ordered_json json = ParseOutsideJson(response.body);
  if (!response.Ok() || !json.is_object()) {
    LogWarning("No remote configuration: {}", response.Ok() ? "it is not a JSON object" : response.error);
    return RemoteFetch{RemoteFetch::End::Faulted, RemoteFetch::Status::Error};
  }

  // Cleared only after the checks, so a failed fetch keeps the earlier values, while a key that
  // the source has dropped disappears.
  fetched.clear();
  // A string is taken without its quotes and anything else as its JSON text: "on" gives on, and
  // {"a": 1} gives {"a":1}.
  for (const auto& [key, value] : json.items())
    fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return RemoteFetch{.time = Time().Date()};
}

std::string JsonRemoteConfig::GetString(const std::string& key) const {
  // An active value that is empty still hides the default.
  if (active.contains(key)) return active.at(key);
  return defaults.contains(key) ? defaults.at(key) : "";
}

}  // namespace nine
