/*
 * Relays the host's push token and messages to the signals of one per-run object, starting once
 * the remote service check has ended, whatever its result.
 */
#include "framework/remote_config/push_messaging.h"

#include "framework/remote_config/remote_service_instance.h"
#include "services/host_service.h"

namespace nine::inline Quorvel {

void PushNotices::Subscribe() {
  // Sets the flag and tests its old value in one step, so a second PushMessaging does not connect
  // the handlers twice.
  if (std::exchange(subscribed, true)) return;
  Host().pushTokenReceived.Connect(this, [this](const std::string& received) {
    // Stored before the signal, so that a listener who connects later can still read it.
    token = received;
    tokenReceived.Emit(token);
  });
  Host().pushMessageReceived.Connect(this,
                                     [this](const std::string& message) { messageReceived.Emit(message); });
}

void PushMessaging::OnStart() {
  RemoteServiceInstance::CheckAndTryInit({&PerRun<PushNotices>(), &PushNotices::Subscribe});
}

}  // namespace nine::inline Quorvel
