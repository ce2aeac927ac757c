/*
 * Reads a follower's settings and keeps a list for each run of the followers that are enabled, in
 * the order in which they were enabled.
 */
#include "engine/navigation/path_follower.h"

namespace nine {
namespace {

struct Followers : std::vector<PathFollower*> {};

}  // namespace

void PathFollower::Describe(Fields& fields) {
  fields.Optional("target", target);
  fields.Optional("canMove", canMove);
  fields.Optional("maxSpeed", maxSpeed);
  fields.Optional("radius", radius);
  fields.Required("body", body);
  if (radius <= 0) fields.Fail("radius", "must be more than 0");
}

const std::vector<PathFollower*>& PathFollower::All() { return PerRun<Followers>(); }

void PathFollower::OnEnable() { PerRun<Followers>().push_back(this); }
// The list holds bare pointers, so a follower has to leave it before it is destroyed.
void PathFollower::OnDisable() { std::erase(PerRun<Followers>(), this); }

}  // namespace nine
