/*
 * Shows a racer in one of four forms: the whole body or one of three deaths. Three pieces rest as
 * kinematic bodies until a death frees them: the knife throws two, and DieByLua lets the third go.
 * ResertPostEff is both the set-up at creation and the way back, so the same object can die and be
 * restored again and again.
 */
#include "modes/rope_and_run/run/racer_remains.h"

namespace nine {
namespace {

// The greatest speed sideways, either way, and the speed upwards.
constexpr Vec2 kHeadThrow{6, 4.8f};
constexpr Vec2 kTorsoThrow{1.2f, 1.8f};

void Throw(Body& piece, Vec2 speed, float spin) {
  piece.kinematic = false;
  piece.velocity = {Random().Range(-speed.x, speed.x), speed.y};
  piece.AddSpinImpulse(spin);
}

}  // namespace

void RacerRemains::Describe(Fields& fields) {
  fields.Required("body", body);
  fields.Required("effDeath", effDeath);
  fields.Required("effDeathBua", effDeathBua);
  fields.Required("effDeathLua", effDeathLua);
  fields.Required("dau", dau);
  fields.Required("than", than);
  fields.Required("xuong", xuong);
  fields.Required("dauspr", dauspr);
  fields.Required("thanspr", thanspr);
  fields.Required("flatHead", flatHead);
  fields.Required("forceTorqueDau", forceTorqueDau);
  fields.Required("forceTorqueChan", forceTorqueChan);
}

void RacerRemains::OnCreate() {
  // Read before the reset below, which moves each piece to its entry in homes; the other way
  // round, the places set in the scene would be lost.
  std::ranges::transform(Pieces(), homes.begin(),
                         [](Ref<Body> piece) { return piece->node->LocalPosition(); });
  ResertPostEff();
}

void RacerRemains::SetSprites(Sprite head, Sprite torso) {
  dauspr->sprite = flatHead->sprite = head;
  thanspr->sprite = torso;
}

void RacerRemains::DieByKnife() {
  ShowOnly(effDeath);
  Throw(*dau, kHeadThrow, forceTorqueDau);
  Throw(*than, kTorsoThrow, forceTorqueChan);
}

void RacerRemains::DieByBua() { ShowOnly(effDeathBua); }

void RacerRemains::DieByLua() {
  ShowOnly(effDeathLua);
  xuong->kinematic = false;
}

void RacerRemains::ResertPostEff() {
  ShowOnly(body);
  // Homes and Pieces() share one order, so index i means the same piece in both.
  for (size_t i = 0; i < homes.size(); ++i) {
    Body& piece = *Pieces()[i];
    piece.kinematic = true;
    piece.Halt();
    piece.node->SetLocalPosition(homes[i]);
    piece.node->SetRotation(0);
  }
}

void RacerRemains::ShowOnly(Ref<Node> shown) {
  for (const Ref<Node>& form : {body, effDeath, effDeathBua, effDeathLua}) form->SetActive(form == shown);
}

}  // namespace nine
