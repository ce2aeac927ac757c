// Keeps the push-messaging token and passes on the service's notices.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nine::inline Quorvel {

// One per run: PerRun<PushNotices>().
class PushNotices final : public Object {
 public:
  // Asking again changes nothing.
  void Subscribe();

  std::string token;  // Never log it.
  Signal<const std::string&> tokenReceived;
  Signal<const std::string&> messageReceived;

 private:
  bool subscribed = false;
};

// Subscribes as soon as the remote service has been checked.
class PushMessaging final : public Component {
  void OnStart() override;
};

}  // namespace nine::inline Quorvel
