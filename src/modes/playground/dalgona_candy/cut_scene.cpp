/*
 * Swaps the counter for the cut scene, dresses the hero in the selected skin and plays one of
 * three endings as a routine. A loss runs on from its own animation to the enemy's shot, the death
 * and the idle pose again. Revive then brings back the name, the idle enemy and the counter.
 */
#include "modes/playground/dalgona_candy/cut_scene.h"

#include "core/characters/hero_ids.h"
#include "core/characters/heroes.h"
#include "core/data/game_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/utils.h"
#include "modes/playground/common/paint_splash.h"

namespace nine {
namespace {

// Seconds.
constexpr float kLinger = 1.5f;
constexpr float kBeforeTheShot = 0.5f;
constexpr float kCorkFlight = 0.5f;

constexpr float kBoulderScale = 1.2f;
constexpr Vec2 kShadowOfTheFallen{-0.5f, 0};

// Indexed by the value of CandyType, so the order must follow that enum. at() throws on a value
// past the end.
constexpr std::array<std::string_view, kCandyTypeCount> kWinMoves{
    "dalgona_win_square", "dalgona_win_circle", "dalgona_win_triangle",
    "dalgona_win_star",   "dalgona_win_heart",  "dalgona_win_umbrella"};

// Two heroes lose in a way of their own.
std::string GetPrefix() {
  switch (GameData::I().SkinSelectedID()) {
    case hero_id::kTaffy: return "luffy_";
    case hero_id::kRivet: return "Ironman_";
    default: return "";
  }
}

}  // namespace

void CutScene::Describe(Fields& fields) {
  fields.Required("counter", counter);
  fields.Required("conTent", conTent);
  fields.Required("player", player);
  fields.Required("mainSkeleton", mainSkeleton);
  fields.Required("shadowFakeSpriteRender", shadowFakeSpriteRender);
  fields.Required("name", name);
  fields.Required("enemy", enemy);
  fields.Required("cork", cork);
  fields.Required("cheers", cheers);
}

void CutScene::Open() {
  counter->SetActive(false);
  conTent->SetActive(true);
  SetSkin(GameData::I().SkinSelectedID());
}

void CutScene::SetSkin(int id) {
  DressAsHero(*mainSkeleton, id);
  if (id == hero_id::kBoulder) node->SetScale(kBoulderScale);
}

Routine CutScene::ShowWin(CandyType shape) {
  Open();
  Shot("Spiderman_win");
  cheers->SetActive(true);
  player->SetAnimation(kWinMoves.at(size_t(shape)), true);
  co_await player->UntilDone();
  co_await Seconds(kLinger);
}

Routine CutScene::HulkSkill() {
  Open();
  co_await player->UntilDone(Utils::GetRandom(CharacterState::HulkCandy));
  cheers->SetActive(true);
  player->SetAnimation("hulk_dance", true);
  co_await Seconds(kLinger);
}

Routine CutScene::ShowLose(bool whileBreaking) {
  Open();
  // Taffy losing while breaking plays "luffy_dalgona_lose1", and a hero without a prefix plays
  // plain "dalgona_lose1".
  co_await player->UntilDone(GetPrefix() + (whileBreaking ? "dalgona_lose1" : "dalgona_lose2"));
  co_await Seconds(kBeforeTheShot);
  co_await Dead();
  StandIdle();
}

// The screen waits on the shot, so that it never opens over a hero who has yet to fall.
Routine CutScene::Dead() {
  // The callback keeps its own copy, and the routine sleeps here until the enemy runs it. A shot
  // that never reported would hold up the ending for good.
  const Completion fired;
  name->SetActive(false);
  enemy->Shoot({this, [fired] { fired.Finish(); }});
  co_await fired;
  cork->SetActive(true);
  co_await Seconds(kCorkFlight);
  cork->SetActive(false);
  Kill();
  // The cork's flight counts towards the linger: 0.5 seconds in the air and 1 after the fall make
  // 1.5.
  co_await Seconds(kLinger - kCorkFlight);
}

void CutScene::Kill() {
  player->SetAnimation(Utils::GetRandom(CharacterState::Die), false);
  SplashPaint(*mainSkeleton);
  Shot("Blood");
  Shot("Die");
  // The shadow moves half a unit to the left for the fallen pose. StandIdle sets it back to zero.
  shadowFakeSpriteRender->SetLocalPosition(kShadowOfTheFallen);
}

void CutScene::StandIdle() {
  player->SetAnimation(Utils::GetRandom(CharacterState::Idle), true);
  shadowFakeSpriteRender->SetLocalPosition({0, 0});
}

void CutScene::Revive() {
  StandIdle();
  enemy->Idle();
  name->SetActive(true);
  conTent->SetActive(false);
  counter->SetActive(true);
}

}  // namespace nine
