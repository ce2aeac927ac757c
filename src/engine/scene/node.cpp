/*
 * Keeps the tree of nodes and what follows from it: activity and world transforms. Parents own
 * their children, and a branch changes parents by Detach and then Adopt, which marks its
 * transforms stale and spreads activity. SpreadActivity settles the flags of the branch, announces
 * it if it is active, and then lets the components of changed nodes run their hooks. World
 * transforms are worked out only when somebody asks for a stale one. Destroy just queues the node
 * with the world.
 */
#include "engine/scene/node.h"

#include "engine/scene/arrivals.h"
#include "engine/scene/component.h"
#include "engine/time/scheduler.h"

namespace nine {

Node::Node(std::string name) : name(std::move(name)) {}
Node::~Node() = default;

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> refs;
  refs.reserve(children.size());
  for (const auto& child : children) refs.emplace_back(child.get());
  return refs;
}

Node& Node::AddChild(std::string childName) { return Adopt(std::make_unique<Node>(std::move(childName))); }

void Node::SetParent(Ref<Node> newParent, Keep keep) {
  Node& target = newParent ? *newParent : World::Current().Scene();
  if (target.IsWithin(*this)) throw std::logic_error("a node cannot be put below itself: " + Path());
  if (&target == parent) return;

  if (keep == Keep::WorldPlace) {
    const Transform local = target.WorldTransform().Inverse() * WorldTransform();
    // A mirrored transform is expressed as a negative x scale. With axes (-2, 0) and (0, 3),
    // mirror is -1, so the rotation is 0 and the scale (-2, 3), rather than half a turn with the
    // flip lost.
    const float mirror = local.Mirrors() ? -1 : 1;
    position = local.origin - origin;
    rotation = AngleOf(local.x * mirror);
    scale = {Length(local.x) * mirror, Length(local.y)};
  }
  // Adopt may change the origin, and the node stands at origin + position. If the origin goes from
  // 10 to 12, a position of 5 becomes 3 and the sum stays 15.
  const Vec2 oldOrigin = origin;
  target.Adopt(Detach());
  // Layout may have anchored it anew.
  if (keep == Keep::WorldPlace) SetLocalPosition(position + (oldOrigin - origin));
}

int Node::SiblingIndex() const {
  const auto& siblings = parent->children;
  return int(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  // Detach clears the parent, so it is kept here and put back by hand. Adopt is not used, since
  // neither place nor activity changes. The index counts the siblings without this node: moving a
  // to 1 in a, b, c gives b, a, c.
  Node& home = *parent;
  std::unique_ptr<Node> self = Detach();
  parent = &home;
  home.children.insert(home.children.begin() + std::clamp(index, 0, home.ChildCount()), std::move(self));
}

void Node::BringToFront() { SetSiblingIndex(parent->ChildCount()); }

void Node::KeepAcrossScenes() { SetParent(&World::Current().Persistent()); }

Ref<Node> Node::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  Ref<Node> next = this;
  if (step == "..") {
    next = parent;
  } else if (!step.empty() && step != ".") {
    next = FindBelow(step);
  }
  // There is no going back: if the nearest "Arm" has no "Hand" below it, "Arm/Hand" is null even
  // if another "Arm" has one.
  return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Ref<Node> Node::FindBelow(std::string_view wanted) const {
  std::vector<const Node*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children) {
      if (child->name == wanted) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Node::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool value) {
  if (std::exchange(active, value) != value) SpreadActivity();
}

void Node::Destroy() {
  if (this == &World::Current().Scene()) throw std::logic_error("a scene's top node goes only by a load");
  if (!std::exchange(doomed, true)) World::Current().doomed.emplace_back(this);
}

void Node::DestroyAfter(float seconds) {
  PerRun<Scheduler>().AddCall(
      {.owner = this, .action = [this] { Destroy(); }, .due = Time().Now() + seconds});
}

void Node::DestroyChildren() {
  // Destroy only marks and queues, so the list does not change under this loop.
  for (const auto& child : children) child->Destroy();
}

bool Node::IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

// Refresh adds the origin to the position, so it is taken off here. With a plain parent at x 100
// and an origin of 10, world x 130 gives 20.
void Node::SetPosition(Vec2 world) { SetLocalPosition((parent ? parent->ToLocal(world) : world) - origin); }

void Node::SetLocalPosition(Vec2 value) {
  if (std::exchange(position, value) != value) Invalidate();
}

void Node::SetRotation(float degrees) {
  if (std::exchange(rotation, degrees) != degrees) Invalidate();
}

void Node::SetScale(Vec2 value) {
  if (std::exchange(scale, value) != value) Invalidate();
}

void Node::SetOrigin(Vec2 value) {
  if (std::exchange(origin, value) != value) Invalidate();
}

void Node::SetWorldRotation(float degrees) {
  // WorldRotation reads the x axis, which a negative x scale turns round; the flip here cancels
  // that. Without a parent, 0 degrees at scale -1 is stored as 180 and reads back as 0.
  const Vec2 axis = Direction(degrees) * (scale.x < 0 ? -1.f : 1.f);
  SetRotation(AngleOf(parent ? parent->WorldTransform().Inverse().Vector(axis) : axis));
}

Component& Node::Attach(std::unique_ptr<Component> component, std::string_view kind) {
  Component& attached = *components.emplace_back(std::move(component));
  attached.node = this;
  attached.kind = kind;
  attached.FollowNode();
  return attached;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children.emplace_back(std::move(child));
  adopted.parent = this;
  adopted.Invalidate();
  adopted.SpreadActivity();
  return adopted;
}

std::unique_ptr<Node> Node::Detach() {
  // The caller now owns the branch and must put it back in a tree, or it is destroyed.
  // activeInTree keeps its old value, so a move between two active parents disables and enables
  // nothing.
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  std::exchange(parent, nullptr)->children.erase(place);
  return self;
}

// The whole branch is marked before any component hears of it, so that each one sees the others' nodes as
// they will be, and so that whatever it changes cannot upset the walk.
void Node::SpreadActivity() {
  std::vector<Component*> changed;
  MarkActivity(changed);
  if (activeInTree) PerRun<Arrivals>().branchArrived.Emit(*this);
  // FollowNode reads the state afresh, so a component whose node an earlier hook has switched off
  // again is not enabled.
  for (Component* component : changed) component->FollowNode();
}

void Node::MarkActivity(std::vector<Component*>& changed) {
  const bool now = active && parent && parent->activeInTree;
  if (std::exchange(activeInTree, now) == now) return;
  for (const auto& component : components) {
    // Routines are stopped before any OnDisable of the branch runs.
    if (!now) component->StopRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children) child->MarkActivity(changed);
}

// Everything below a stale node is stale already.
void Node::Invalidate() {
  if (std::exchange(stale, true)) return;
  for (const auto& child : children) child->Invalidate();
}

void Node::Refresh() const {
  const Transform local = Transform::From(origin + position, rotation, scale);
  // Asking the parent refreshes the stale nodes above first. No fresh node is thus left below a
  // stale one, which Invalidate relies on when it stops early.
  worldTransform = parent ? parent->WorldTransform() * local : local;
  stale = false;
}

}  // namespace nine
