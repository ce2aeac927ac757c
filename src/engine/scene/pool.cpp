/*
 * Hands out copies of prefabs, reusing those that have been returned. Each copy made here carries
 * a ticket that holds its prefab's name, its first transform and opacity, and whether it is
 * resting. Despawn switches the copy off and lists it under that name; Spawn takes it from the
 * list, restores it and switches it on.
 */
#include "engine/scene/pool.h"

namespace nine {
namespace {

// Marks a pooled copy and remembers how it came from its prefab.
class PoolTicket final : public Component {
 public:
  PoolTicket(std::string prefab, const Node& fresh)
      : prefab(std::move(prefab)),
        position(fresh.LocalPosition()),
        scale(fresh.Scale()),
        rotation(fresh.Rotation()),
        opacity(fresh.Opacity()) {}

  void Restore() const {
    node->SetLocalPosition(position);
    node->SetScale(scale);
    node->SetRotation(rotation);
    node->SetOpacity(opacity);
  }

  const std::string prefab;
  bool isResting = false;

 private:
  Vec2 position;
  Vec2 scale;
  float rotation;
  float opacity;
};

}  // namespace

Node& Pool::Spawn(const Prefab& prefab, std::optional<Vec2> position, Ref<Node> parent) {
  Node* copy = TakeResting(prefab.name);
  if (!copy) {
    return Instantiate(prefab, parent, [&](Node& fresh) {
      // The ticket comes before the move, so that it records the prefab's own place and not this
      // first position.
      fresh.Add<PoolTicket>(prefab.name, fresh);
      if (position) fresh.SetPosition(*position);
    });
  }

  const Ref<PoolTicket> ticket = copy->Get<PoolTicket>();
  ticket->isResting = false;
  copy->SetParent(parent, Node::Keep::LocalPlace);
  // SetParent does nothing if the parent is the same, so the copy is put last here, where a new
  // one would be.
  copy->BringToFront();
  ticket->Restore();
  if (position) copy->SetPosition(*position);
  // Switched on last, so that OnEnable finds the copy in its final place.
  copy->SetActive(true);
  return *copy;
}

void Pool::Despawn(Node& copy) {
  const Ref<PoolTicket> ticket = copy.Get<PoolTicket>();
  if (!ticket) return copy.Destroy();
  // Marked before anything else, so that a Despawn from an OnDisable hook below stops here.
  if (std::exchange(ticket->isResting, true)) return;

  // The ticket owns the calls made by DespawnAfter. One due in 3 seconds is dropped if the copy
  // returns after 1.
  ticket->CancelDelayedCalls();
  copy.KillTweens();
  copy.SetActive(false);
  copy.SetParent(nullptr, Node::Keep::LocalPlace);
  resting[ticket->prefab].emplace_back(&copy);
}

void Pool::DespawnAfter(Node& copy, float seconds, TimeBase base) {
  const Ref<PoolTicket> ticket = copy.Get<PoolTicket>();
  if (!ticket) return copy.DestroyAfter(seconds);
  if (!ticket->isResting) ticket->After(seconds, [this, &copy] { Despawn(copy); }, base);
}

Node* Pool::TakeResting(const std::string& prefab) {
  std::vector<Ref<Node>>& copies = resting[prefab];
  while (!copies.empty()) {
    Node* copy = copies.back().Get();
    copies.pop_back();
    // A listed copy may have been destroyed since, or be about to go with a node above it; such
    // entries are dropped.
    if (copy && !copy->IsDoomed()) return copy;
  }
  return nullptr;
}

}  // namespace nine
