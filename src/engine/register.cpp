/*
 * Names the engine's component types as template arguments to Registry::Add, a group at a time; it
 * keeps no state of its own, and all it does goes into the registry that the caller passes.
 */
#include "engine/register.h"

#include "engine/animator/animator.h"
#include "engine/animator/motion.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/backdrop.h"
#include "engine/camera/camera_follow.h"
#include "engine/camera/parallax.h"
#include "engine/navigation/nav_area.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_rules.h"
#include "engine/render/explodable.h"
#include "engine/render/foresight.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rope/sprite_laser.h"
#include "engine/rope/wrapping_rope.h"
#include "engine/scene/registry.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_ghost.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/snap_list.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/touch_area.h"

namespace nine {

// Some types, such as Camera, Skeleton and PathFollower, have no include of their own name above
// and come in through another header, so an include that looks spare may be needed here.
void RegisterEngine(Registry& registry) {
  registry.Add<Backdrop, Camera, CameraFollow, Parallax>();
  // A collider needs no Body beside it: Physics gives a solid one without a Body a fixed solver
  // body of its own.
  registry
      .Add<Body, PhysicsRules, BoxCollider, CapsuleCollider, CircleCollider, EdgeCollider, PolygonCollider>();
  registry.Add<SpriteRenderer, WorldText>();
  registry.Add<Skeleton, SkeletonGhost, BoneFollower>();
  // Sound.
  registry.Add<AudioSource>();
  registry.Add<Explodable, Foresight, LineRenderer, ParticleEmitter, SpriteRenderer, WorldText>();
  registry.Add<Animator, Motion>();
  registry.Add<SpriteLaser, WrappingRope>();
  registry.Add<NavArea, PathFollower>();
  registry.Add<Canvas, Box, Image, Label, Mask, Row, Column, Grid>();
  registry.Add<Button, Toggle, Slider, TextField, TouchArea, ScrollList, SnapList, Joystick>();
}

}  // namespace nine
