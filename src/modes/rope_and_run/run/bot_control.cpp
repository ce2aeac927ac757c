/*
 * Drives a bot that alternates between walking and sprinting as its BotPace dictates. StartGame or
 * a return leads to StartTouch(), which sets isPlay and starts the pace at the end of the frame;
 * the update callbacks do nothing until then. Fixed steps count the sprint off and move the body,
 * while OnUpdate() picks up the due change and has colliders and animation switched.
 */
#include "modes/rope_and_run/run/bot_control.h"

#include "framework/events/event_dispatcher.h"
#include "modes/rope_and_run/run/bot_run_sausage_controller.h"
#include "modes/rope_and_run/run/character_run_controller.h"

namespace nine {
namespace {

constexpr float kClimbSpeed = 2;  // Units a second.
constexpr float kReviveDelay = 0.5f;

float RandomChannel() { return float(Random().Range(0, 255)) / 255; }

}  // namespace

void BotControl::Describe(Fields& fields) {
  pacing.Describe(fields);
  fields.Required("rig", rig);
  fields.Required("ske", ske);
  fields.Required("skechan", skechan);
  fields.Required("colliderRun", colliderRun);
  fields.Required("colliderWalk", colliderWalk);
  fields.Required("txtname", txtname);
}

void BotControl::OnStart() {
  txtname->SetText("acccc");
  txtname->SetColor({RandomChannel(), RandomChannel(), RandomChannel(), 1});
  reivePos = initpos = node->Position();
  speed = pacing.minSpeed;
  LoopOnBoth(Random().Chance(0.5f) ? "idle2" : "idle");
  RegisterListener(this, EventID::StartGame, [this] {
    StartTouch();
    CharacterRunController::StartCameraFollow();
  });
}

Routine BotControl::StartTouch() {
  co_await EndOfFrame();
  isPlay = true;
  pace.Start();
}

void BotControl::OnUpdate() {
  if (!isPlay) return;
  if (const auto change = pace.TakeChange()) ChangePace(*change == BotPace::Change::SpeedUp);
}

void BotControl::OnFixedStep() {
  if (!isPlay) return;
  if (pace.Step()) canRun = true;
  // Walking leaves its velocity as it was.
  if (canRun) {
    speed = pacing.Next(speed, true);
    rig->velocity.x = speed * kFixedStep;
  }
  // With `down` alone the vertical speed is -2. With `up` alone it is 2 below the starting height
  // and 0 from there on, and with both set below that height they cancel out.
  const bool rises = up && node->Position().y < initpos.y;
  rig->velocity.y = kClimbSpeed * float(rises - down);
}

Routine BotControl::ChangePace(bool sprinting) {
  canRun = sprinting;
  if (!sprinting) speed = pacing.minSpeed;
  colliderRun->SetActive(sprinting);
  colliderWalk->SetActive(!sprinting);

  // Each of the two moves takes over from the other part of the way in.
  const TrackEntry last = ske->Current();
  const bool takesOver = last.MoveName() == (sprinting ? "run_out" : "run_in");
  // The elapsed time is capped at the length of the move. Breaking off run_out after 0.4 seconds
  // starts run_in at 0.2, while breaking off run_in after 0.4 starts run_out at 0.4. After any
  // other move the new one starts from its beginning.
  const float reached = takesOver ? std::min(last.Elapsed(), ske->Duration(last.MoveName())) : 0;
  const TrackEntry next = ske->Play(sprinting ? "run_in" : "run_out");
  ske->Advance(sprinting ? reached / 2 : reached);
  if (!sprinting) co_return;
  co_await next;
  LoopOnBoth("run");
}

void BotControl::Die() {
  // Clearing isPlay stops both update callbacks, so they leave the halted body alone until
  // StartTouch() sets it again.
  isPlay = canRun = down = up = false;
  speed = pacing.minSpeed;
  rig->Halt();
  colliderRun->SetActive(false);
  colliderWalk->SetActive(false);
}

Routine BotControl::HoiSinh() {
  co_await RealSeconds(kReviveDelay);
  Reive();
}

void BotControl::Sauplayer() {
  WalkFrom(CharacterRunController::Instance().node->Position() -
           Vec2(BotRunSausageController::kComesBackBehind, 0));
}

void BotControl::WalkFrom(Vec2 position) {
  node->SetPosition(position);
  LoopOnBoth("walk2");
  colliderRun->SetActive(false);
  colliderWalk->SetActive(true);
  StartTouch();
}

void BotControl::LoopOnBoth(std::string_view move) {
  ske->Play(move, {.loop = true});
  skechan->Play(move, {.loop = true});
}

}  // namespace nine
