// A source of texts by key that can change without a new build. It is polled, so answers arrive on the main
// thread.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/date_time.h"
#include "platform/http.h"

namespace nine {

using RemoteValues = std::map<std::string, std::string>;

struct RemoteFetch {
  enum class End { Completed, Faulted, Canceled };
  enum class Status { Success, Error, Throttled, Pending };

  End end = End::Completed;         // Of the request.
  Status status = Status::Success;  // Of the values.
  DateTime time;                    // Of the fetch, or when the throttling ends.
};

class RemoteConfigService {
 public:
  enum class Availability { Checking, Available, Unavailable };

  virtual ~RemoteConfigService() = default;

  // Asked once a frame until it has an answer.
  virtual Availability CheckDependencies() = 0;

  virtual void SetDefaults(RemoteValues defaults) = 0;
  // Asks the source itself, never a cache.
  virtual void StartFetch() = 0;
  // Nothing while the fetch is under way.
  virtual std::optional<RemoteFetch> PollFetch() = 0;
  // Puts the fetched values in force.
  virtual void Activate() = 0;
  // The value in force, else the default, else the empty string.
  virtual std::string GetString(const std::string& key) const = 0;
};

// The built-in provider: one JSON object, from the address in the settings or else from remote_config.json in
// the data folder. A member is a record, or the text of one.
class JsonRemoteConfig final : public RemoteConfigService {
 public:
  Availability CheckDependencies() override { return Availability::Available; }
  void SetDefaults(RemoteValues values) override { defaults = std::move(values); }
  void StartFetch() override;
  std::optional<RemoteFetch> PollFetch() override;
  void Activate() override { active = fetched; }
  std::string GetString(const std::string& key) const override;

 private:
  std::optional<platform::HttpRequest> request;  // None when the file is the source.
  RemoteValues defaults;
  RemoteValues fetched;
  RemoteValues active;
};

// This run's provider.
RemoteConfigService& RemoteConfigProvider();

}  // namespace nine
