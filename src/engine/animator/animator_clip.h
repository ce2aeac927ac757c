// One state of an Animator: keyed properties of nodes, and events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/fields.h"

namespace nine {

// The keys of one property of one node.
class AnimatorTrack {
 public:
  virtual ~AnimatorTrack() = default;

  // Notes the property's present value, from which a first key that comes later than 0 is approached.
  virtual void Begin() = 0;
  virtual void Show(float time) const = 0;
  virtual float Length() const = 0;

  Ref<Node> target;
  std::string property;
};

// `name` is "path:property", or the property alone for the animator's own node.
std::unique_ptr<AnimatorTrack> ReadAnimatorTrack(std::string_view name, const Data& keys);

struct AnimatorClip {
  struct Event {
    float time = 0;
    std::string name;
  };

  void Describe(Fields& fields);

  void Begin();
  void Show(float time) const;
  // Brings to rest whatever `successor` will not take over.
  void SettleFor(const AnimatorClip& successor) const;

  std::vector<std::unique_ptr<AnimatorTrack>> tracks;
  std::vector<Event> events;  // By time.
  float length = 0;           // Seconds; at least to the last key and the last event.
  bool loop = false;
  std::string next;  // The state that follows it.
};

}  // namespace nine
