/*
 * Places its node afresh at each late update, from home plus a share of the view's centre, so that
 * only drift adds up.
 */
#include "engine/camera/parallax.h"

#include "engine/camera/view.h"

namespace nine {

void Parallax::Describe(Fields& fields) {
  fields.Optional("follow", follow);
  fields.Optional("drift", drift);
}

void Parallax::OnStart() { home = node->Position(); }

void Parallax::OnLateUpdate() {
  home += drift * Time().Delta();
  node->SetPosition(home + VisibleWorld().Centre() * follow);
}

}  // namespace nine
