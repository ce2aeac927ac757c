#include "framework/events/event_dispatcher.h"

#include <algorithm>

#include "engine/base/guard.h"
#include "platform/log.h"

namespace nine::inline Tessel {

void EventDispatcher::RegisterListener(EventID id, Owner owner, Listener listener) {
  LiveListeners(id).push_back(std::make_shared<Registration>(Registration{owner, std::move(listener)}));
}

// Finding nobody to remove or to call is no fault, and so only commentary: several events are posted whether
// or not anybody listens, such as a clock's start or a popup's closing, and would otherwise warn in every
// level.
void EventDispatcher::RemoveListener(EventID id, Owner owner) {
  const Registrations& listeners = LiveListeners(id);
  if (listeners.empty()) return LogDebug("RemoveListener, event : {}, no listener found", NameOf(id));

  const auto found =
      std::ranges::find_if(listeners, [&](const auto& entry) { return entry->owner == owner; });
  if (found != listeners.end()) (*found)->owner = nullptr;
}

void EventDispatcher::PostEvent(EventID id, Component* sender, const EventParam& param) {
  const Registrations audience = LiveListeners(id);
  if (audience.empty()) return LogDebug("PostEvent, event : {}, no listener for this event", NameOf(id));

  for (const auto& entry : audience) {
    if (!entry->owner) continue;
    try {
      entry->listener(sender, param);
    } catch (const std::exception& error) {
      LogWarning("Error when PostEvent : {}, message : {}", NameOf(id), error.what());
      ReportFault(entry->owner.Get(), error);
      entry->owner = nullptr;
    }
  }
}

void EventDispatcher::ClearAllListener() {
  for (const auto& [id, listeners] : listenersDict) {
    for (const auto& entry : listeners) entry->owner = nullptr;
  }
  listenersDict.clear();
}

void EventDispatcher::RemoveRedundancies() {
  std::erase_if(listenersDict, [this](const auto& list) { return LiveListeners(list.first).empty(); });
}

EventDispatcher::Registrations& EventDispatcher::LiveListeners(EventID id) {
  Registrations& listeners = listenersDict[id];
  std::erase_if(listeners, [](const auto& entry) { return !entry->owner; });
  return listeners;
}

}  // namespace nine::inline Tessel
