// The properties that an Animator can key.
#include "engine/animator/animator_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nine {
namespace {

using TrackPointer = std::unique_ptr<AnimatorTrack>;

// One property's keys, with the property reached through a getter and a setter, so the same code
// serves a method pair, a bare field or one axis of a vector.
template <class Value>
class KeyedTrack final : public AnimatorTrack {
 public:
  KeyedTrack(const Data& data, std::function<Value()> get, std::function<void(Value)> set)
      : get(std::move(get)), set(std::move(set)) {
    // Only a list whose first item is a list counts as keys. For a Vec2, [1, 2] is thus one value
    // held from time 0, while [[0, [1, 2]], [1, [3, 4]]] is two keys. Either way `keys` ends up
    // with at least one entry, which Length() and At() need for back().
    const bool isKeyed = data.IsList() && !data.Items().empty() && data.Items().front().IsList();
    if (!isKeyed) keys.push_back({0, data.As<Value>()});
    for (const Data& key : isKeyed ? data.Items() : std::vector<Data>()) ReadKey(key);
  }

  void Begin() override { initial = get(); }
  void Show(float time) const override { set(At(time)); }
  float Length() const override { return keys.back().time; }

 private:
  struct Keyframe {
    float time;
    Value value;
    Ease ease = Ease::InOutSine;  // Of the way to this key.
  };

  void ReadKey(const Data& data) {
    const std::vector<Data> parts = data.Items();
    if (parts.size() != 2 && parts.size() != 3) data.Fail("expected [time, value] or [time, value, ease]");
    Keyframe key{parts[0].As<float>(), parts[1].As<Value>()};
    if (parts.size() == 3) Read(parts[2], key.ease);
    // Equal times are let through and make a jump: with 0 and then 5 both keyed at 1, the value
    // eases to 0 just before 1 and is 5 from 1 on.
    if (key.time < (keys.empty() ? 0 : keys.back().time)) data.Fail("keys go in order of time, from 0");
    keys.push_back(key);
  }

  Value At(float time) const {
    // Finds the first key strictly later than `time`, so that a key's own value holds at its exact
    // moment. From 0 at 0 to 10 at 2, time 0.5 is a quarter of the way, which gives 2.5 if the
    // ease leaves the fraction as it is.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (to == keys.end()) return keys.back().value;
    // Ahead of the first key, the value that Begin() noted stands in as a key at 0: a lone key of
    // 10 at 1, begun at 4, goes from 4 to 10 over the first second.
    const Keyframe from = to == keys.begin() ? Keyframe{0, initial} : to[-1];
    // These have no in-between, so they hold the earlier key until the next one is reached: false
    // at 0 and true at 1 is still false at 0.9.
    if constexpr (std::same_as<Value, bool> || std::same_as<Value, Sprite>) {
      return from.value;
    } else {
      return Lerp(from.value, to->value, Eased(to->ease, InverseLerp(from.time, to->time, time)));
    }
  }

  std::vector<Keyframe> keys;
  Value initial{};
  std::function<Value()> get;
  std::function<void(Value)> set;
};

template <class Value>
TrackPointer Keyed(const Data& keys, auto get, auto set) {
  return std::make_unique<KeyedTrack<Value>>(keys, get, set);
}

// Base is apart from T because a pointer to an inherited method has the type of the class that
// declares it. Value is deduced from getter and setter alike, so the two must agree on it.
template <class T, class Base, class Value>
TrackPointer Accessed(const Data& keys, T* object, Value (Base::*get)() const, void (Base::*set)(Value)) {
  return Keyed<Value>(keys, [=] { return (object->*get)(); }, [=](Value value) { (object->*set)(value); });
}

template <class Value>
TrackPointer Direct(const Data& keys, Value& field) {
  // Capturing the reference by reference binds to the field itself and not to this function's
  // parameter, so the lambdas work for as long as the field's owner lives.
  return Keyed<Value>(keys, [&field] { return field; }, [&field](Value value) { field = value; });
}

TrackPointer OneAxis(const Data& keys, Node* node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2),
                     int axis) {
  const auto setAxis = [=](float value) {
    // The pair is read afresh at each write, so the other axis keeps what another track or other
    // code has given it, and x and y can be keyed side by side.
    Vec2 both = (node->*get)();
    both[axis] = value;
    (node->*set)(both);
  };
  return Keyed<float>(keys, [=] { return (node->*get)()[axis]; }, setAxis);
}

TrackPointer NodeTrack(Node* node, std::string_view property, const Data& keys) {
  if (property == "position") return Accessed(keys, node, &Node::LocalPosition, &Node::SetLocalPosition);
  if (property == "x") return OneAxis(keys, node, &Node::LocalPosition, &Node::SetLocalPosition, 0);
  if (property == "y") return OneAxis(keys, node, &Node::LocalPosition, &Node::SetLocalPosition, 1);
  if (property == "scale") return Accessed<Node, Node, Vec2>(keys, node, &Node::Scale, &Node::SetScale);
  if (property == "scaleX") return OneAxis(keys, node, &Node::Scale, &Node::SetScale, 0);
  if (property == "scaleY") return OneAxis(keys, node, &Node::Scale, &Node::SetScale, 1);
  if (property == "rotation") return Accessed(keys, node, &Node::Rotation, &Node::SetRotation);
  if (property == "opacity") return Accessed(keys, node, &Node::Opacity, &Node::SetOpacity);
  if (property == "active") return Accessed(keys, node, &Node::IsActive, &Node::SetActive);
  // Null tells ReadAnimatorTrack to try the next kind of track.
  if (property != "offset") return nullptr;

  // Noted once, when the track is read, so replays do not pile up: authored at (3, 1), an offset
  // of (0, 2) puts the node at (3, 3) each time.
  const Vec2 authored = node->LocalPosition();
  return Keyed<Vec2>(
      keys, [=] { return node->LocalPosition() - authored; },
      [=](Vec2 offset) { node->SetLocalPosition(authored + offset); });
}

TrackPointer PictureTrack(Node& node, std::string_view property, const Data& keys) {
  // The order decides when a node has several of these: with an Image and a Label, "color" keys
  // the Image.
  if (Image* image = node.Get<Image>().Get()) {
    if (property == "sprite") return Accessed(keys, image, &Image::GetSprite, &Image::SetSprite);
    if (property == "color") return Accessed(keys, image, &Image::GetColor, &Image::SetColor);
    if (property == "fill") return Accessed(keys, image, &Image::Fill, &Image::SetFill);
  }
  if (SpriteRenderer* renderer = node.Get<SpriteRenderer>().Get()) {
    if (property == "sprite") return Direct(keys, renderer->sprite);
    if (property == "color") return Direct(keys, renderer->color);
  }
  if (property != "color") return nullptr;
  if (Label* label = node.Get<Label>().Get())
    return Accessed(keys, label, &Label::GetColor, &Label::SetColor);
  WorldText* text = node.Get<WorldText>().Get();
  if (!text) return nullptr;
  return Keyed<Color>(keys, [=] { return text->Style().color; }, [=](Color color) { text->SetColor(color); });
}

// The name of a component keys whether it is enabled.
TrackPointer SwitchTrack(const Node& node, std::string_view property, const Data& keys) {
  const auto found = std::ranges::find(node.Components(), property, &Component::Kind);
  if (found == node.Components().end()) return nullptr;
  return Accessed(keys, found->get(), &Component::IsEnabled, &Component::SetEnabled);
}

}  // namespace

// Splits at the first colon, then tries the node's own properties, its picture or text, and last
// its component names, so a built-in property wins over a component of the same name.
TrackPointer ReadAnimatorTrack(std::string_view name, const Data& keys) {
  const size_t colon = name.find(':');
  const bool isOwn = colon == std::string_view::npos;
  const std::string_view property = isOwn ? name : name.substr(colon + 1);
  Node* target = keys.GetScope().self->Find(isOwn ? "." : name.substr(0, colon)).Get();
  if (!target) keys.Fail("there is no such node below the animator");

  TrackPointer track = NodeTrack(target, property, keys);
  if (!track) track = PictureTrack(*target, property, keys);
  if (!track) track = SwitchTrack(*target, property, keys);
  if (!track) {
    keys.Fail(
        "that node has no such property; there are: position, offset, x, y, scale, scaleX, scaleY, rotation, "
        "opacity, active, sprite, color, fill and the names of its components");
  }
  track->target = target;
  track->property = property;
  return track;
}

}  // namespace nine
