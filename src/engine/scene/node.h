// One thing in a scene: a named place in the tree that carries components. World units, y up, angles in
// degrees counter-clockwise; a negative scale mirrors.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/maths.h"
#include "engine/base/names.h"
#include "engine/base/ref.h"
#include "engine/tween/tween.h"

namespace nine {

class Component;

class Node final : public Object {
 public:
  enum class Keep { WorldPlace, LocalPlace };
  enum class PathShape { Straight, Curved };

  explicit Node(std::string name);
  ~Node() override;

  std::string name;
  std::string tag;
  std::string layer;  // The physics layer, read when a collider is enabled.

  // --- The tree

  Node* Parent() const { return parent; }
  // A copy, so the tree may change while it is walked.
  std::vector<Ref<Node>> Children() const;
  int ChildCount() const { return int(children.size()); }
  Node& Child(int index) const { return *children.at(size_t(index)); }

  Node& AddChild(std::string name);
  // Null means the top of the scene.
  void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPlace);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Makes it the last of its siblings, which on the canvas is drawn over the others.
  void BringToFront();
  // Moves it out of the scene, so that it survives the next load.
  void KeepAcrossScenes();

  // "Arm/Hand". Each name may lie at any depth below the one before it; ".." goes up.
  Ref<Node> Find(std::string_view path);
  // The nearest node of that name below this one.
  Ref<Node> FindBelow(std::string_view name) const;
  bool IsWithin(const Node& ancestor) const;  // Or is it.
  std::string Path() const;

  // --- Life

  bool IsActive() const { return active; }
  bool IsActiveInTree() const { return activeInTree; }
  void SetActive(bool active);

  // Takes effect at the end of the frame. Asking twice does no harm.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  // Whether it, or a node above it, has been told to go.
  bool IsDoomed() const;

  // --- Components. T may be a base class. Inactive nodes are searched too.

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (T* match = Cast<T>(component.get())) return match;
    }
    return nullptr;
  }

  // On this node or the nearest above it.
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetAbove<T>();
  }

  // On this node or the first below it, in tree order.
  template <class T>
  Ref<T> GetBelow() const {
    Ref<T> found = Get<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetBelow<T>();
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAllBelow() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  // On an active node the component is created and enabled before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    std::unique_ptr<T> component = std::make_unique<T>(std::forward<Args>(args)...);
    component->hooks = T::template HooksOf<T>();
    return static_cast<T&>(Attach(std::move(component), TypeName<T>()));
  }

  // --- Place. Position is in the world; everything else is relative to the parent unless it says otherwise.

  Vec2 Position() const { return WorldTransform().origin; }
  void SetPosition(Vec2 position);
  Vec2 LocalPosition() const { return position; }
  void SetLocalPosition(Vec2 position);
  float Rotation() const { return rotation; }
  void SetRotation(float degrees);
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 scale);
  void SetScale(float uniform) { SetScale(Vec2(uniform)); }

  // The point of the parent that the local position is measured from. UI layout puts a widget's anchor here.
  Vec2 Origin() const { return origin; }
  void SetOrigin(Vec2 origin);

  const Transform& WorldTransform() const {
    if (stale) Refresh();
    return worldTransform;
  }
  float WorldRotation() const { return AngleOf(WorldTransform().x); }
  void SetWorldRotation(float degrees);
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Point(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Point(world); }

  // From 0 to 1. It multiplies down the tree.
  float Opacity() const { return opacity; }
  void SetOpacity(float value) { opacity = Clamp01(value); }
  float WorldOpacity() const { return parent ? opacity * parent->WorldOpacity() : opacity; }

  // --- Tweens

  Tween MoveTo(Vec2 position, Pace pace);
  Tween MoveXTo(float x, Pace pace);
  Tween MoveYTo(float y, Pace pace);
  Tween MoveLocalTo(Vec2 position, Pace pace);
  Tween MoveLocalXTo(float x, Pace pace);
  Tween MoveLocalYTo(float y, Pace pace);
  Tween ScaleTo(Vec2 scale, Pace pace);
  Tween ScaleTo(float uniform, Pace pace) { return ScaleTo(Vec2(uniform), pace); }
  // Turns by the plain difference, so 720 is two whole turns.
  Tween RotateTo(float degrees, Pace pace);
  Tween FadeTo(float opacity, Pace pace);
  // One arc that rises `height` above the straight line. Linear unless told.
  Tween JumpTo(Vec2 position, float height, Pace pace);
  // From where it is through the world points, evenly by distance.
  Tween FollowPath(std::vector<Vec2> points, Pace pace, PathShape shape = PathShape::Straight);
  // Swells by `amount` of its size and springs back.
  Tween Punch(float amount = 0.2f, float seconds = 0.3f);
  void KillTweens() { KillTweensOf(this); }

 private:
  friend class World;
  friend class SceneBuilder;

  // A template of its own, so that Component need be complete only where Get is used. A final class has no
  // subclasses, so its exact type tells, which is much quicker than a cast that searches the class tree.
  template <class T, class Base>
  static T* Cast(Base* component) {
    if constexpr (std::is_final_v<T>) {
      return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
      return dynamic_cast<T*>(component);
    }
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = Cast<T>(component.get())) found.push_back(match);
    }
    for (const auto& child : children) child->Collect(found);
  }

  Component& Attach(std::unique_ptr<Component> component, std::string_view kind);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void SpreadActivity();
  void MarkActivity(std::vector<Component*>& changed);
  void Invalidate();
  void Refresh() const;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec2 origin;
  Vec2 position;
  Vec2 scale{1, 1};
  float rotation = 0;
  float opacity = 1;
  mutable Transform worldTransform;
  mutable bool stale = true;

  bool active = true;
  bool activeInTree = false;
  bool doomed = false;
  Tween punch;
};

}  // namespace nine
