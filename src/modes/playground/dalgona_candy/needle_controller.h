// The tool that traces the line. It trails the finger by about a second, wherever the finger took hold.
#pragma once

#include "engine/animator/motion.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/layers.h"
#include "engine/render/line_renderer.h"

namespace nine {

class NeedleController final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetCanMove(bool value) { isCanMove = value; }
  // Whether the play area is held.
  void SetClickCanMove(bool value) { isClickCanMove = value; }

  void Move();
  void StopMove();
  void DisableDragParticle() { dragParticle->Stop(); }

  bool isNeedleTriggerSegment = true;  // It was on the line when it last looked.
  Signal<Ref<Node>> segmentTraced;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void RaycastSegment();
  void CheckMove();
  void SetScraping(bool scraping);

  LayerMask layerSegment;
  Ref<Motion> needleDoAnimation;
  Ref<Motion> kunaiDoAnimation;
  Ref<AudioSource> audioSource;
  Ref<ParticleEmitter> dragParticle;
  Ref<Node> normalNeedle;
  Ref<Node> luffyHand;
  Ref<Node> narutoKunai;
  Ref<Node> ironmanHand;
  Ref<Node> ironmanLaser;
  Ref<Node> flashHand;
  Ref<Node> aim;  // Marks where it is being drawn to.
  Ref<LineRenderer> thread;

  bool isCanMove = false;
  bool isClickCanMove = false;
  bool isCheckRaycast = false;
  bool isMouseClick = false;
  Vec2 posDirection;  // From the needle to the finger, at the press.
};

}  // namespace nine
