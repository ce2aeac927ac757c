// The player's hero, watching from behind the counter.
#pragma once

#include "core/characters/heroes.h"
#include "engine/skeleton/skeleton.h"
#include "framework/events/event_dispatcher.h"

namespace nine {

// Dresses the skeleton as the player's hero and, once Win is posted, has it dance in a loop that
// nothing here ends; a loss goes unanswered.
class CandyOnlooker final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("skeleton", skeleton); }

 private:
  void OnStart() override {
    DressAsPlayer(*skeleton);
    RegisterListener(this, EventID::Win, [this] { skeleton->Play("dance1", {.loop = true}); });
  }

  Ref<Skeleton> skeleton;
};

}  // namespace nine
