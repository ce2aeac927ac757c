// Bases for the types of which a run has one. An instance whose node has gone counts as absent.
#pragma once

#include <typeinfo>

#include "engine/scene/component.h"

namespace nine {
namespace detail {

template <class T>
struct SingletonSlot {
  Ref<T> instance;

  // Looks in the active nodes if the slot is empty. Gives whether it holds an instance afterwards.
  bool Search() {
    if (instance) return true;
    for (const Ref<T>& candidate : World::Current().Root().GetAllBelow<T>()) {
      if (!candidate->node->IsActiveInTree()) continue;
      instance = candidate;
      return true;
    }
    return false;
  }

  void Make(std::string nodeName) {
    instance = &World::Current().Scene().AddChild(std::move(nodeName)).Add<T>();
  }
};

// Logs that no scene holds a component of that type, and gives the type's full name.
std::string ReportAbsentSingleton(const std::type_info& type);

}  // namespace detail

// A manager placed in a scene: `class AudioManager : public SceneSingleton<AudioManager>`. The first one
// wins. One that overrides OnCreate begins it with `if (!CheckInstance()) return;`.
template <class T, class Base = Component>
class SceneSingleton : public Base {
 public:
  using Base::Base;

  // If no scene holds one, this logs an error and makes a bare one. Where that can happen, test Exists first.
  static T& Instance() {
    if (!Slot().Search()) Slot().Make(detail::ReportAbsentSingleton(typeid(T)));
    return *Slot().instance;
  }

  // Never searches and never creates.
  static bool Exists() { return bool(Slot().instance); }

 protected:
  void OnCreate() override { CheckInstance(); }

  // Gives whether this is the one. A later copy switches itself off before it starts, and leaves its node
  // alone.
  bool CheckInstance() {
    Ref<T>& instance = Slot().instance;
    if (!instance || instance->node->IsDoomed()) instance = static_cast<T*>(this);
    if (instance.Get() != this) this->SetEnabled(false);
    return instance.Get() == this;
  }

 private:
  static detail::SingletonSlot<T>& Slot() { return PerRun<detail::SingletonSlot<T>>(); }
};

// Registered by its own creation and never searched for or made. A second one is ignored.
template <class T>
class ManualSceneSingleton : public Component {
 public:
  // Throws AbsentRef if there is none.
  static T& I() { return *Registered(); }
  static bool IsInstanceValid() { return bool(Registered()); }

 protected:
  void OnCreate() override {
    if (!Registered()) Registered() = static_cast<T*>(this);
  }

 private:
  static Ref<T>& Registered() { return PerRun<detail::SingletonSlot<T>>().instance; }
};

// Found in the scene, or quietly made, when it is first asked for.
template <class T, class Base = Component>
class ComponentSingleton : public Base {
 public:
  static T& I() {
    if (!Slot().Search()) Slot().Make("[@" + std::string(TypeName<T>()) + "]");
    return *Slot().instance;
  }

  // Whether one has been asked for and is still there.
  static bool IsInstanceValid() { return bool(Slot().instance); }

 private:
  static detail::SingletonSlot<T>& Slot() { return PerRun<detail::SingletonSlot<T>>(); }
};

inline namespace Lattix {

// A plain object, made on first use and kept for the run.
template <class T>
class Singleton {
 public:
  static T& I() { return PerRun<T>(); }
};

}  // namespace Lattix
}  // namespace nine
