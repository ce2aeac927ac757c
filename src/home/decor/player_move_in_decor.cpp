/*
 * Runs an endless loop on the hero: a dance, then on a coin toss a walk to a random spot, then the
 * next dance. Each enabling dresses the hero, puts it back at its starting place and starts the
 * loop. A walk also settles the figure's parent and remembers the spot it reached, on which the
 * next walk's choice of parent depends.
 */
#include "home/decor/player_move_in_decor.h"

#include "core/characters/character_state.h"
#include "core/characters/heroes.h"
#include "framework/utils/utils.h"

namespace nine {
namespace {

constexpr float kFigureScale = 0.5f;
constexpr float kWalkSpeed = 100;     // Canvas units a second.
constexpr float kStrideScale = 0.5f;  // Slows a run to a stroll.
constexpr int kStrollingRuns = 4;     // The first few of the runs.

bool CoinToss() { return Random().Range(0, 2) == 1; }

}  // namespace

void PlayerMoveInDecor::Describe(Fields& fields) {
  fields.Required("figure", figure);
  fields.Required("character", character);
  fields.Required("charPar", charPar);
  fields.Required("backPos", backPos);
  fields.Required("frontPos", frontPos);
  fields.Required("listMovePosBack", listMovePosBack);
  fields.Required("listMovePosFront", listMovePosFront);
}

void PlayerMoveInDecor::OnEnable() {
  DressAsPlayer(*character);
  figure->SetParent(charPar);
  figure->SetLocalPosition({});
  figure->SetScale(kFigureScale);
  // No walk has ended yet, so the figure itself fills in for a spot.
  currentPos = figure;
  Wander();
}

Routine PlayerMoveInDecor::Wander() {
  while (true) {
    co_await Dance();
    if (CoinToss()) co_await Walk();
  }
}

Routine PlayerMoveInDecor::Dance() {
  const int loops = Random().Range(2, 4);
  const std::string_view dance = Utils::GetRandom(CharacterState::Dances);
  // Drawing the dance that is already playing leaves it running instead of starting it again.
  if (character->Current().MoveName() != dance) character->Play(dance, {.loop = true});
  for (int loop = 0; loop < loops; ++loop) co_await character->Current();
}

Routine PlayerMoveInDecor::Walk() {
  character->Play(CharacterState::Run_Tindle[size_t(Random().Range(0, kStrollingRuns))],
                  {.loop = true, .timeScale = kStrideScale});

  const bool goesBack = CoinToss();
  const Ref<Node> target = Utils::GetRandom(goesBack ? listMovePosBack : listMovePosFront);
  // A walk to the front changes the parent at once. A walk to the back changes it only if the hero
  // already stands at a back spot; coming from the front, it keeps its present parent for the
  // whole way.
  if (!goesBack) {
    figure->SetParent(frontPos);
  } else if (std::ranges::count(listMovePosBack, currentPos) > 0) {
    figure->SetParent(backPos);
  }

  // Taken after the parent is settled, because the goal is in that parent's coordinates.
  const Vec2 goal = figure->Parent()->ToLocal(target->Position());
  // The sign of the x scale is the facing: from x 80 to a goal at 30 it becomes -0.5, which
  // mirrors the figure. On the same spot the difference is nothing or a rounding error, so the
  // facing is left alone.
  if (target != currentPos)
    figure->SetScale({std::copysign(kFigureScale, goal.x - figure->LocalPosition().x), kFigureScale});
  co_await figure->MoveLocalTo(goal, AtSpeed(kWalkSpeed)).Linear();
  currentPos = target;
}

}  // namespace nine
