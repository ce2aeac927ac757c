// How one object holds another without owning it. A Ref never dangles: once its object is gone it reads as
// absent. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace nine {

// Thrown by using an absent Ref. The frame loop logs it and goes on.
struct AbsentRef : std::logic_error {
  AbsentRef() : logic_error("used a Ref whose object is gone or was never set; test it first") {}
};

// Anything that can be held by a Ref or can own a routine, tween or listener.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

 private:
  template <class>
  friend class Ref;

  // Freeing a slot moves it to its next generation, which no existing Ref has. Generation 0 is never used.
  static std::vector<uint32_t> generations;
  static std::vector<uint32_t> freeSlots;

  uint32_t slot;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  // T may also be an interface that the object implements.
  template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : object(object) {
    if (!object) return;
    slot = static_cast<const Object*>(object)->slot;
    generation = Object::generations[slot];
  }

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : object(other.Get()), slot(other.slot), generation(other.generation) {}

  // Null when absent. The pointer is good until the end of the frame.
  T* Get() const { return object && Object::generations[slot] == generation ? object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* present = Get()) return *present;
    throw AbsentRef();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;

  T* object = nullptr;
  uint32_t slot = 0;
  uint32_t generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

// Whoever a callback belongs to. The callback is never run once its owner is gone.
using Owner = Ref<const Object>;

}  // namespace nine
