/*
 * Polls the provider's dependency check once a frame while callbacks wait, then notes the result
 * and releases them all. After a failure, a new request starts the polling again.
 */
#include "framework/remote_config/remote_service_instance.h"

#include "engine/base/guard.h"
#include "engine/scene/world.h"
#include "framework/utils/api_debug.h"
#include "services/remote_config_service.h"

namespace nine::inline Quorvel {
namespace {

// It runs for as long as anybody waits.
struct DependencyCheck final : System {
  void OnFrameBegin() override {
    using enum RemoteConfigService::Availability;
    if (waiting.empty()) return;
    const auto status = RemoteConfigProvider().CheckDependencies();
    if (status == Checking) return;

    available = status == Available;
    if (available) {
      ApiDebug("The remote service is available");
    } else {
      LogError("The remote service cannot be used: {}", NameOf(status));
    }
    // The list is emptied before the calls, so a callback may safely ask again: it is called at
    // once if the service is available, or else joins the new list for a later frame.
    for (const Callback<>& then : std::exchange(waiting, {})) Guarded(nullptr, then);
  }

  std::vector<Callback<>> waiting;
  bool available = false;
};

}  // namespace

void RemoteServiceInstance::CheckAndTryInit(Callback<> then) {
  if (HasInstance()) return then();
  PerRun<DependencyCheck>().waiting.push_back(std::move(then));
}

bool RemoteServiceInstance::HasInstance() { return PerRun<DependencyCheck>().available; }

}  // namespace nine::inline Quorvel
