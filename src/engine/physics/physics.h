// The inside of the physics; only this folder includes it. Box2D moves the solid bodies. Triggers and queries
// are our own, because Box2D reports no contact unless one side is dynamic and aborts on a shape of no size,
// while our hitboxes have no bodies and grow from nothing.
#pragma once

#include <bitset>

#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/physics/contact_book.h"
#include "engine/physics/layers.h"

namespace nine {

inline b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

// Puts a body there, if it is not, and wakes what rested on it.
void Teleport(b2Body& solver, Vec2 position, float angle);

class Physics final : public System, private b2ContactFilter, private b2ContactListener {
 public:
  Physics();

  void Add(Body& body);
  void Remove(Body& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);

  void SetGravity(Vec2 gravity) { solver.SetGravity(ToBox(gravity)); }
  void SetIgnored(int layerA, int layerB, bool ignore);

  std::vector<Ref<Collider>> Overlapping(const Convex& shape, LayerMask layers);

 private:
  void OnBeforeFixedSteps() override;
  void OnFixedStep() override;
  void OnAfterFixedSteps(float lead) override;

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override { NoteSolid(*contact); }

  void ShapeSolid(Collider& collider);
  void DropSolid(Collider& collider);
  void Track(Collider& collider);
  void TrackAll();
  const std::vector<Collider*>& Near(const Rect& area);
  void NoteSolid(b2Contact& contact);
  void NoteOverlaps();
  void NoteOverlap(Collider& trigger, Collider& other);

  b2World solver;
  b2DynamicTree tree;
  bool treeIsCurrent = false;
  std::vector<Collider*> near;
  std::vector<Collider*> sweep;  // By their left edges.

  std::vector<Body*> bodies;
  std::vector<Collider*> colliders;
  uint32_t lastSerial = 0;
  std::array<std::bitset<kMostLayers>, kMostLayers> ignored;
  ContactBook contacts;
};

}  // namespace nine
