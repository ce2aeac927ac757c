#include "engine/physics/physics.h"

#include <cmath>

#include "engine/physics/physics_rules.h"

namespace nine {
namespace {

constexpr int kVelocityPasses = 8;
constexpr int kPositionPasses = 3;

b2AABB BoxOf(const Rect& area) { return {ToBox(area.min), ToBox(area.max)}; }

Collider& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool AnyOverlaps(const std::vector<Convex>& pieces, const Convex& shape) {
  return std::ranges::any_of(pieces, [&](const Convex& piece) {
    return piece.Bounds().Overlaps(shape.Bounds()) && piece.Overlaps(shape);
  });
}

}  // namespace

void Teleport(b2Body& solver, Vec2 position, float angle) {
  if (FromBox(solver.GetPosition()) == position && std::abs(Degrees(solver.GetAngle()) - angle) < 1e-3f)
    return;
  solver.SetTransform(ToBox(position), Radians(angle));
  solver.SetAwake(true);
  for (b2ContactEdge* edge = solver.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

Physics::Physics() : solver(ToBox(kUsualGravity)) {
  solver.SetContactFilter(this);
  solver.SetContactListener(this);
  World::Current().sceneUnloaded.Connect(this, [this] { ignored = {}; });
}

void Physics::Add(Body& body) {
  b2BodyDef definition;
  definition.position = ToBox(body.pose.position);
  definition.angle = Radians(body.pose.angle);
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&body);
  body.solver = solver.CreateBody(&definition);
  bodies.push_back(&body);
}

void Physics::Remove(Body& body) {
  for (Collider* collider : colliders) {
    if (collider->fixturesHome == body.solver) collider->DropFixtures();
  }
  solver.DestroyBody(std::exchange(body.solver, nullptr));
  std::erase(bodies, &body);
}

void Physics::Add(Collider& collider) {
  collider.serial = ++lastSerial;
  collider.RefreshPieces();
  collider.proxy = tree.CreateProxy(BoxOf(collider.bounds), &collider);
  colliders.push_back(&collider);
  treeIsCurrent = false;
  collider.layer = LayerNumber(collider.node->layer);
}

void Physics::Remove(Collider& collider) {
  DropSolid(collider);
  tree.DestroyProxy(collider.proxy);
  std::erase(colliders, &collider);
  contacts.Forget(collider);
}

void Physics::SetIgnored(int layerA, int layerB, bool ignore) {
  ignored[layerA][layerB] = ignored[layerB][layerA] = ignore;
  for (const Collider* collider : colliders) {
    for (b2Fixture* fixture : collider->fixtures) fixture->Refilter();
  }
}

// The tree catches up once per phase of the frame, not per query, or a crowd that all look around would cost
// the square of its size. A collider that has since moved is still tested where it now stands.
std::vector<Ref<Collider>> Physics::Overlapping(const Convex& shape, LayerMask layers) {
  if (!treeIsCurrent) TrackAll();
  std::vector<Collider*> found;
  for (Collider* collider : Near(shape.Bounds())) {
    if (!layers.Has(collider->layer)) continue;
    Track(*collider);
    if (AnyOverlaps(collider->pieces, shape)) found.push_back(collider);
  }
  // Sorted before they become references, which are dearer to move about.
  std::ranges::sort(found, {}, &Collider::serial);
  return {found.begin(), found.end()};
}

void Physics::OnBeforeFixedSteps() {
  for (Body* body : bodies) body->AdoptNodeMoves();
  for (Body* body : bodies) body->PlaceNode(1);
  treeIsCurrent = false;
}

void Physics::OnFixedStep() {
  for (Body* body : bodies) body->AdoptNodeMoves();
  for (Collider* collider : colliders) {
    collider->body = collider->GetBody();
    collider->trigger ? DropSolid(*collider) : ShapeSolid(*collider);
  }
  for (Body* body : bodies) body->BeforeStep();
  solver.Step(kFixedStep, kVelocityPasses, kPositionPasses);
  for (Body* body : bodies) body->AfterStep();

  for (b2Contact* contact = solver.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) NoteSolid(*contact);
  }
  TrackAll();
  NoteOverlaps();
  contacts.Deliver();
}

void Physics::OnAfterFixedSteps(float lead) {
  for (Body* body : bodies) body->AdoptNodeMoves();
  for (Body* body : bodies) body->PlaceNode(lead);
  treeIsCurrent = false;
}

bool Physics::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  return !ignored[ColliderOf(a).layer][ColliderOf(b).layer];
}

void Physics::ShapeSolid(Collider& collider) {
  if (collider.body) return collider.RefreshFixtures(collider.body->solver, collider.body->Frame());

  if (!collider.ownSolver) {
    const b2BodyDef fixed;
    collider.ownSolver = solver.CreateBody(&fixed);
  }
  const Vec2 position = collider.node->Position();
  const float angle = collider.node->WorldRotation();
  Teleport(*collider.ownSolver, position, angle);
  collider.RefreshFixtures(collider.ownSolver, Transform::From(position, angle));
}

void Physics::DropSolid(Collider& collider) {
  collider.DropFixtures();
  if (collider.ownSolver) solver.DestroyBody(std::exchange(collider.ownSolver, nullptr));
}

void Physics::Track(Collider& collider) {
  if (collider.RefreshPieces()) tree.MoveProxy(collider.proxy, BoxOf(collider.bounds), b2Vec2_zero);
}

void Physics::TrackAll() {
  for (Collider* collider : colliders) Track(*collider);
  treeIsCurrent = true;
}

// Good until the next call.
const std::vector<Collider*>& Physics::Near(const Rect& area) {
  struct Gatherer {
    bool QueryCallback(int proxy) {
      physics.near.push_back(static_cast<Collider*>(physics.tree.GetUserData(proxy)));
      return true;
    }
    Physics& physics;
  } gatherer{*this};

  near.clear();
  tree.Query(&gatherer, BoxOf(area));
  return near;
}

// Also called in mid-step, for a bounce that is over before the step is.
void Physics::NoteSolid(b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  b2Fixture *a = contact.GetFixtureA(), *b = contact.GetFixtureB();
  const b2Vec2 closing = a->GetBody()->GetLinearVelocity() - b->GetBody()->GetLinearVelocity();
  contacts.Note(
      ColliderOf(a), ColliderOf(b),
      {true, FromBox(manifold.points[0]), FromBox(manifold.normal), b2Dot(closing, manifold.normal)});
}

// Every pair in which a trigger takes part is found in one sweep from left to right, rather than by a query
// for each trigger: a crowd's hitboxes would each search the whole tree. A pair counts once, and as a query
// from its trigger would test it: with two triggers, from the one that came first.
void Physics::NoteOverlaps() {
  sweep.clear();
  for (Collider* collider : colliders) {
    // A collider of no place to speak of overlaps nothing, and would upset the sorting.
    if (!std::isnan(collider->bounds.min.x) && !std::isnan(collider->bounds.max.x)) sweep.push_back(collider);
  }
  std::ranges::sort(sweep, {}, [](const Collider* collider) { return collider->bounds.min.x; });
  for (size_t i = 0; i < sweep.size(); ++i) {
    Collider* const left = sweep[i];
    for (size_t j = i + 1; j < sweep.size() && sweep[j]->bounds.min.x <= left->bounds.max.x; ++j) {
      Collider* const right = sweep[j];
      if (!left->trigger && !right->trigger) continue;
      const bool leftAsks = left->trigger && (!right->trigger || left->serial < right->serial);
      NoteOverlap(leftAsks ? *left : *right, leftAsks ? *right : *left);
    }
  }
}

void Physics::NoteOverlap(Collider& trigger, Collider& other) {
  if (!trigger.bounds.Overlaps(other.bounds) || ignored[trigger.layer][other.layer]) return;
  if (trigger.body && trigger.body == other.body) return;
  if (std::ranges::any_of(trigger.pieces,
                          [&](const Convex& piece) { return AnyOverlaps(other.pieces, piece); }))
    contacts.Note(trigger, other, {});
}

}  // namespace nine
