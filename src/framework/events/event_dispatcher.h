// The event bus: anybody posts an EventID, and everybody who registered for it is called, in order.
//
//   RegisterListener(this, EventID::Win, &TugOfWarMenu::OnWin);
//   RegisterListener(this, EventID::StopMove, [this](float wait) { Freeze(wait); });
//   PostEvent(this, EventID::StopMove, 1.5f);
//
// A listener is heard, active or not, until its owner is gone, it is removed, or the scene changes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "engine/scene/component.h"
#include "framework/events/event_id.h"

namespace nine::inline Tessel {

using EventParam = std::variant<std::monostate, int, float, bool>;

// One per run: PerRun<EventDispatcher>(). Problems are logged and never reach the poster.
class EventDispatcher {
 public:
  using Listener = std::function<void(Component* sender, const EventParam& param)>;

  // Registering twice means being called twice.
  void RegisterListener(EventID id, Owner owner, Listener listener);
  // Removes the owner's earliest listener for that event.
  void RemoveListener(EventID id, Owner owner);
  // Listeners registered during the post wait for the next. One that throws is removed.
  void PostEvent(EventID id, Component* sender, const EventParam& param);
  void ClearAllListener();
  // Forgets the listeners whose owners are gone.
  void RemoveRedundancies();

 private:
  // Shared with any post under way, and removed by clearing its owner.
  struct Registration {
    Owner owner;
    Listener listener;
  };
  using Registrations = std::vector<std::shared_ptr<Registration>>;

  Registrations& LiveListeners(EventID id);

  std::map<EventID, Registrations> listenersDict;
};

// Listeners may take nothing, the parameter, or the sender and the raw parameter.
inline EventDispatcher::Listener AsListener(EventDispatcher::Listener listener) { return listener; }

template <class Result>
EventDispatcher::Listener AsListener(std::function<Result()> listener) {
  return [listener](Component*, const EventParam&) { listener(); };
}

template <class Result, class Param>
EventDispatcher::Listener AsListener(std::function<Result(Param)> listener) {
  return [listener](Component*, const EventParam& param) { listener(std::get<Param>(param)); };
}

template <class Lambda>
void RegisterListener(const Object* owner, EventID id, Lambda listener) {
  PerRun<EventDispatcher>().RegisterListener(id, owner, AsListener(std::function(std::move(listener))));
}

template <class T, class Result, class Base, class... Params>
void RegisterListener(T* owner, EventID id, Result (Base::*method)(Params...)) {
  RegisterListener(owner, id, [owner, method](Params... params) { (owner->*method)(params...); });
}

inline void RemoveListener(const Object* owner, EventID id) {
  PerRun<EventDispatcher>().RemoveListener(id, owner);
}

inline void PostEvent(Component* sender, EventID id, const EventParam& param = {}) {
  PerRun<EventDispatcher>().PostEvent(id, sender, param);
}

inline void ClearAllListener() { PerRun<EventDispatcher>().ClearAllListener(); }

}  // namespace nine::inline Tessel
