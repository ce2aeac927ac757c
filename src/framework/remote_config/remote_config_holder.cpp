/*
 * Fills the records from the shipped JSON, waits for the service check, then registers the
 * defaults with the provider and polls one fetch to its end. A successful fetch is activated and
 * read into the records key by key; any other status leaves them as they were. The two signals
 * belong to a per-run object, so they can be connected without a holder.
 */
#include "framework/remote_config/remote_config_holder.h"

#include <nlohmann/json.hpp>

#include "engine/data/assets.h"
#include "framework/remote_config/remote_service_instance.h"
#include "framework/utils/api_debug.h"
#include "framework/utils/json_record.h"
#include "framework/utils/utils.h"
#include "services/remote_config_service.h"

namespace nine::inline Quorvel {
namespace {

struct Notices {
  Signal<RemoteValues&> setDefault;
  Signal<> setDataCompleted;
};

std::string_view TextOf(RemoteFetch::End end) {
  if (end == RemoteFetch::End::Canceled) return "Fetch canceled.";
  if (end == RemoteFetch::End::Faulted) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

}  // namespace

Signal<RemoteValues&>& RemoteConfigHolder::OnSetDefault() { return PerRun<Notices>().setDefault; }

Signal<>& RemoteConfigHolder::OnSetDataCompleted() { return PerRun<Notices>().setDataCompleted; }

void RemoteConfigHolder::OnCreate() {
  if (!CheckInstance()) return;

  ForEach([](const char* key, auto& record) { FromJson(ShippedDefault(key), record); });
  RemoteServiceInstance::CheckAndTryInit({this, &RemoteConfigHolder::Init});
}

void RemoteConfigHolder::Init() {
  // The routine lets a frame pass before its first poll, so the defaults are registered before any
  // fetched value is read.
  FetchValues();
  RegisterDefaults();
}

void RemoteConfigHolder::RegisterDefaults() {
  RemoteValues defaults;
  ForEach([&](const char* key, const auto& record) { defaults[key] = ToJson(record); });
  // Comes before the hand-over, so that keys added by listeners go along. They must not keep the
  // reference, because the map is moved away next.
  OnSetDefault().Emit(defaults);
  RemoteConfigProvider().SetDefaults(std::move(defaults));
}

Routine RemoteConfigHolder::FetchValues() {
  RemoteConfigProvider().StartFetch();
  std::optional<RemoteFetch> fetch;
  while (!fetch) {
    co_await NextFrame();
    fetch = RemoteConfigProvider().PollFetch();
  }
  OnFetchEnded(*fetch);
}

void RemoteConfigHolder::OnFetchEnded(const RemoteFetch& fetch) {
  // The end only chooses this log text; the status below decides what happens.
  ApiDebug(TextOf(fetch.end));
  switch (fetch.status) {
    case RemoteFetch::Status::Success:
      // Must precede ReadRecords, which reads the values in force through GetString.
      RemoteConfigProvider().Activate();
      ReadRecords();
      return ApiDebug(
          fmt::format("Remote data loaded and ready (last fetch time {}).", fetch.time.ToString()));
    case RemoteFetch::Status::Error: return ApiDebug("Fetch failed for unknown reason");
    case RemoteFetch::Status::Throttled: return ApiDebug("Fetch throttled until " + fetch.time.ToString());
    case RemoteFetch::Status::Pending: return ApiDebug("Latest Fetch call still pending.");
  }
}

void RemoteConfigHolder::ReadRecords() {
  ForEach([]<class Record>(const char* key, Record& live) {
    // Parsing into a fresh record keeps a malformed text from leaving the live one half changed.
    // Each key stands alone: if one is malformed, the other seven are still replaced.
    Record fetched;
    if (!FromJson(ReadKey(key), fetched))
      return LogWarning("The remote record {} is malformed and is ignored", key);
    live = std::move(fetched);
  });
  OnSetDataCompleted().Emit();
  // Set after the signal, so IsReady() is still false while the listeners run.
  ready = true;
}

std::string RemoteConfigHolder::ShippedDefault(std::string_view key) {
  const Data& defaults = Assets().Load("config/remote_defaults.json");
  if (!defaults[key].IsObject()) defaults.Fail(fmt::format("needs the record {}", key));
  return defaults[key].Json().dump();
}

std::string RemoteConfigHolder::ReadKey(const std::string& key) {
  const std::string text = APIExtention::CorrectString(RemoteConfigProvider().GetString(key));
  ApiDebug(key + ": " + text);
  return text;
}

}  // namespace nine::inline Quorvel
