// The shapes that things touch by. A solid collider blocks dynamic bodies; a trigger only reports what it
// overlaps, and needs no body on either side. Both follow their node's place and scale.
#pragma once

#include <vector>

#include "engine/physics/convex.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace nine {

class Body;

class Collider : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsTrigger() const { return trigger; }
  void SetTrigger(bool value);
  bool HasTag(std::string_view tag) const { return node->tag == tag; }

  // The running body on its node or the nearest above, if any.
  Ref<Body> GetBody() const;

  // In the world, as it stands now, whether or not it is running. Empty at scale 0.
  std::vector<Convex> Shape() const;
  Rect Bounds() const;
  bool Contains(Vec2 point) const;

 protected:
  // Adds its pieces, with its own centre carried to `place`.
  virtual void Outline(const Transform& place, std::vector<Convex>& pieces) const = 0;
  // Call after changing what Outline gives.
  void Reshape();

 private:
  friend class Physics;
  friend class ContactBook;

  void OnEnable() final;
  void OnDisable() final;

  void OutlineAt(const Transform& nodePlace, std::vector<Convex>& pieces) const;
  bool RefreshPieces();
  void RefreshFixtures(b2Body* home, const Transform& frame);
  void DropFixtures();

  bool trigger = false;
  Vec2 offset;
  float friction = 0.4f;
  float bounce = 0;

  // While it runs.
  uint32_t serial = 0;  // Orders contacts the same way in every run.
  int layer = 0;
  int proxy = -1;
  Ref<Body> body;
  std::vector<Convex> pieces;
  Rect bounds;
  std::optional<Transform> piecesPlace;

  // While it runs and is solid.
  std::vector<b2Fixture*> fixtures;
  b2Body* fixturesHome = nullptr;
  b2Body* ownSolver = nullptr;  // For want of a Body.
  std::optional<Transform> fixturesPlace;
};

// What a solid contact tells each side.
struct Collision {
  Collider& other;
  Vec2 point;
  Vec2 normal;  // Away from the other.
  float speed;  // How fast they were closing when they first met.
};

class CircleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  void SetRadius(float value);

 private:
  void Outline(const Transform& place, std::vector<Convex>& pieces) const override;

  float radius = 0.5f;
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Vec2 Extent() const { return size; }
  void SetExtent(Vec2 value);

 private:
  void Outline(const Transform& place, std::vector<Convex>& pieces) const override;

  Vec2 size{1, 1};
};

// A box whose two shorter sides are half circles.
class CapsuleCollider final : public BoxCollider {
  void Outline(const Transform& place, std::vector<Convex>& pieces) const override;
};

// Convex, of three to eight points.
class PolygonCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  void Outline(const Transform& place, std::vector<Convex>& pieces) const override;

  std::vector<Vec2> points;
};

// A line of any course: walls, ground, an outline to trace. It is `radius` thick to each side, and hollow.
class EdgeCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  void SetLine(std::vector<Vec2> points, float radius, bool closed = false);

 private:
  void Outline(const Transform& place, std::vector<Convex>& pieces) const override;

  std::vector<Vec2> points;
  float radius = 0;
  bool closed = false;
};

}  // namespace nine
