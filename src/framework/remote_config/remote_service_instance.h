// The check that the remote service can be used, shared by everything that needs it.
#pragma once

#include "engine/base/signal.h"

namespace nine::inline Quorvel {
namespace RemoteServiceInstance {

// Calls `then` at once if the service is ready. Otherwise calls it when the check has ended, well or badly.
void CheckAndTryInit(Callback<> then);
// Whether the service is ready.
bool HasInstance();

}  // namespace RemoteServiceInstance
}  // namespace nine::inline Quorvel
