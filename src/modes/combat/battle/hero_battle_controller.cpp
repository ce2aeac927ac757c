#include "modes/combat/battle/hero_battle_controller.h"

#include "core/characters/character_skin_path.h"
#include "core/data/game_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/utils.h"
#include "modes/combat/battle/battle_mode_manager.h"

namespace nine {
namespace {

using Skin = CharacterSkinPath;
using State = CharacterState;
using Moves = std::span<const char* const>;

constexpr float kStillSpeed = 0.05f;
constexpr float kJogTempo = 1.7f;   // The everyday runs were drawn for half the speed of Battle.
constexpr float kTiltToAim = 0.2f;  // How far up or down the stick must be for a high or a low blow.

}  // namespace

void HeroBattleController::SetSkill() {
  characterBattleSkill->AddSkill(style.skill);
  const ItemGameType booster = GameData::I().SkillModeBattleSelected();
  if (booster != ItemGameType::None) characterBattleSkill->AddSkill(booster);
}

void HeroBattleController::OnStart() {
  CharacterBattle::OnStart();
  skinID = GameData::I().SkinSelectedID();
  SetSkin(skinID);
}

void HeroBattleController::SetSkin(int) {
  style.hasSword ? characterAnimationControl->SetSkinMix({style.skin, Skin::SwordPath})
                 : characterAnimationControl->SetSkin(style.skin);
  characterAnimationControl->SetAnimation(Utils::GetRandom(State::Idle), true);
}

void HeroBattleController::SetSkinNotMix(int id) {
  characterAnimationControl->SetSkin(std::string(Skin::CharacterPath) + Skin::CharacterSkinId.at(size_t(id)));
}

void HeroBattleController::Idle() {
  const Moves idles = style.hasSword ? Moves(State::Idle6) : Moves(State::Idle);
  characterAnimationControl->SetAnimation(Utils::GetRandom(idles), true);
}

void HeroBattleController::Move() {
  style.hasSword ? AnimateStride(State::Run6, kStillSpeed)
                 : AnimateStride(State::Run_Tindle, kStillSpeed, kJogTempo);
  SetScale(GetDirectionMove().x);
}

void HeroBattleController::MoveVelocity() {
  if (canMove) charRigidBody->velocity = GetDirectionMove() * moveSpeed;
}

void HeroBattleController::Attack() {
  if (!canAttack || isAttacking) return;
  canMove = false;
  isAttacking = true;
  SetRunning(false);
  Halt();

  const float tilt = GetDirectionMove().y;
  const char* move = style.attacks[tilt >= kTiltToAim ? 2 : tilt <= -kTiltToAim ? 0 : 1];
  characterAnimationControl->SetAnimationWithLoopCount(move, false, 1, {this, &HeroBattleController::Idle});
  After(characterAnimationControl->GetTimeDurationAnimation(move), [this] { WaitForAttackEnd(); });

  // The swing is loudest where the blow lands. A fist's whoosh is loudest soon after it starts, as it is when
  // a marble is thrown, so it waits for the fist; a sword's is made to be started with the stroke.
  const char* swing = style.hasSword ? "SwordWhoosh" : "WhooshHand";
  const float ahead = characterAnimationControl->GetTimeBlowAnimation(move) - FindClip(swing).loudest;
  if (ahead <= 0) return Swing(swing);
  After(ahead, [this, swing] { Swing(swing); });
}

void HeroBattleController::Swing(const char* sound) {
  style.swingsOnOwnSource ? characterAudioController->PlayClip(sound) : Shot(sound);
}

void HeroBattleController::WaitForAttackEnd() {
  isAttacking = false;
  canMove = true;
}

void HeroBattleController::CountdownSkill(ItemGameType type) {
  characterBattleSkill->CountdownSkill(type);
  BattleModeManager::Instance().CountdownSkill(type, characterBattleSkill->GetTimeCountdownSkill(type));
}

}  // namespace nine
