#include "engine/physics/contact_book.h"

#include "engine/base/guard.h"
#include "engine/physics/body.h"

namespace nine {

void ContactBook::Note(Collider& a, Collider& b, Touch touch) {
  if (a.serial > b.serial) return Note(b, a, {touch.solid, touch.point, -touch.normal, touch.speed});

  const auto [entry, isNew] = contacts.try_emplace({a.serial, b.serial}, Contact{&a, &b});
  if (!isNew) touch.speed = entry->second.touch.speed;
  entry->second.touch = touch;
  entry->second.noted = true;
}

// Any callback may switch colliders off and so erase contacts: each is looked up afresh.
void ContactBook::Deliver() {
  for (auto next = contacts.begin(); next != contacts.end();) {
    const Key key = next->first;
    Contact& contact = next->second;
    if (std::exchange(contact.noted, false)) {
      Continue(key, contact);
    } else {
      End(key);
    }
    next = contacts.upper_bound(key);
  }
}

void ContactBook::Forget(const Collider& collider) {
  std::vector<Key> involved;
  for (const auto& [key, contact] : contacts) {
    if (key.first == collider.serial || key.second == collider.serial) involved.push_back(key);
  }
  for (const Key key : involved) End(key);
}

// If the first side to hear ends the contact, the exit waits until the second has heard too. Otherwise that
// one would be left with an enter that no exit follows.
void ContactBook::Continue(Key key, Contact& contact) {
  const Contact told = contact;
  contact.entered = false;  // Keeps End quiet.
  Announce(told, told.entered ? Phase::Stay : Phase::Enter);

  const auto lasting = contacts.find(key);
  if (lasting == contacts.end()) return Announce(told, Phase::Exit);
  lasting->second.entered = true;
}

void ContactBook::End(Key key) {
  const auto entry = contacts.extract(key);
  if (entry && entry.mapped().entered) Announce(entry.mapped(), Phase::Exit);
}

// Both sides hear it, even if the first switches itself off: a bullet that stops has still hit.
void ContactBook::Announce(const Contact& contact, Phase phase) {
  const Touch& touch = contact.touch;
  Tell(*contact.first, {*contact.second, touch.point, -touch.normal, touch.speed}, touch.solid, phase);
  Tell(*contact.second, {*contact.first, touch.point, touch.normal, touch.speed}, touch.solid, phase);
}

void ContactBook::Tell(const Collider& own, const Collision& collision, bool solid, Phase phase) {
  static constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                            &Component::OnTriggerExit};
  static constexpr std::array kSolidHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                          &Component::OnCollisionExit};

  Node* const bodyNode = own.body && own.body->node != own.node ? own.body->node : nullptr;
  for (const Node* node : {own.node, bodyNode}) {
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
      Component* listener = node->Components()[i].get();
      if (!listener->IsRunning() || !node->IsActiveInTree()) continue;
      Guarded(listener, [&] {
        solid ? (listener->*kSolidHooks[size_t(phase)])(collision)
              : (listener->*kTriggerHooks[size_t(phase)])(collision.other);
      });
    }
  }
}

}  // namespace nine
