// A pacemaker: a simpler bot that no trap harms and no finish stops. The track builder never makes one.
#pragma once

#include "engine/text/world_text.h"
#include "modes/rope_and_run/run/bot_pace.h"
#include "modes/rope_and_run/run/racer.h"

namespace nine {

class BotControl final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Die();
  // Starts again from `reivePos`, at once or after half a second of real time.
  void Reive() { WalkFrom(reivePos); }
  Routine HoiSinh();
  // Starts again behind the player.
  void Sauplayer();

  Vec2 reivePos;
  // It sinks, or rises as far as the height that it started at.
  bool down = false;
  bool up = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedStep() override;
  Routine StartTouch();
  Routine ChangePace(bool sprinting);
  void WalkFrom(Vec2 position);
  void LoopOnBoth(std::string_view move);

  Pacing pacing;
  Ref<Body> rig;
  Ref<Skeleton> ske;
  Ref<Skeleton> skechan;  // The legs.
  Ref<Node> colliderRun;
  Ref<Node> colliderWalk;
  Ref<WorldText> txtname;

  BotPace pace{*this};
  Vec2 initpos;
  float speed = 0;
  bool canRun = false;
  bool isPlay = false;
};

}  // namespace nine
