// Remembers which colliders touch, and turns the changes into enter, stay and exit.
#pragma once

#include <map>

#include "engine/physics/collider.h"

namespace nine {

class ContactBook {
 public:
  struct Touch {
    bool solid = false;
    Vec2 point;
    Vec2 normal;  // From the first collider to the second.
    float speed = 0;
  };

  // Says that the two touch in this step. Saying it again does no harm.
  void Note(Collider& a, Collider& b, Touch touch);

  // Tells the components what began, lasted and ended since the last delivery.
  void Deliver();

  // Ends its contacts at once, since it may be gone by the next step.
  void Forget(const Collider& collider);

 private:
  enum class Phase { Enter, Stay, Exit };
  using Key = std::pair<uint32_t, uint32_t>;

  struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
    Touch touch;
    bool noted = false;
    bool entered = false;
  };

  void Continue(Key key, Contact& contact);
  void End(Key key);
  static void Announce(const Contact& contact, Phase phase);
  static void Tell(const Collider& own, const Collision& collision, bool solid, Phase phase);

  std::map<Key, Contact> contacts;
};

}  // namespace nine
