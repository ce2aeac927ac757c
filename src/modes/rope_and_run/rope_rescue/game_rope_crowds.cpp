// How each type of level brings its crowd on, and takes it off.
#include "core/effects/effect_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/utils/utils.h"
#include "modes/rope_and_run/rope_rescue/game_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/level_rope_manager.h"
#include "modes/rope_and_run/rope_rescue/set_animation_player_kill_zombie.h"
#include "modes/rope_and_run/rope_rescue/stagecraft.h"

namespace nine {
namespace {

constexpr int kRowLength = 10;
const Vec2 kNextRow{2.4f, 0.15f};
const Vec2 kPeopleSpacing{-0.305f, 0};
// Further, for each place in the queue, that a person is drawn from it on the deck.
constexpr float kDrawnApart = -0.06f;
const Vec2 kZombieSpacing{-0.25f, 0};
const Vec2 kStairSpacing{-1.05f, 0.25f};

constexpr int kPlayersPlace = 3;  // In the queue, from 0.
constexpr int kFirstBot = 2;
constexpr int kBotLimit = 12;
constexpr float kWalkIn = 4.55f;
constexpr float kWalkInSeconds = 2;
constexpr float kSettleSeconds = 0.3f;

constexpr float kFlightSeconds = 0.4f;  // Out of a black hole, or into one.
constexpr float kFlightInterval = 0.05f;
constexpr float kDropHeight = 0.5f;
constexpr float kDrawingInSeconds = 1.3f;

const Vec2 kGirlsPlace{1.2f, 0.25f};
constexpr int kGirlsOrder = 70;

// Where the one at `index` stands, given where the one before does.
Vec2 NextInQueue(Vec2 previous, int index, Vec2 spacing) {
  // Every tenth place starts a new row. With kPeopleSpacing, index 10 stands 2.4 - 0.305 = 2.095
  // ahead of index 9 and 0.15 higher, which is 0.65 behind index 0. Index 0 also takes one spacing
  // from the starting point.
  return previous + spacing + (index > 0 && index % kRowLength == 0 ? kNextRow : Vec2());
}

void Dress(SetAnimationPlayer& person, int index) {
  // Counting from 0, the fourth in the queue wears the player's skin, so a crowd of three or fewer
  // has nobody in it.
  if (index == kPlayersPlace) return person.SetSkinPlayer();
  person.InitSkin(SetAnimationPlayer::RandomBotBetween(kFirstBot, kBotLimit));
}

}  // namespace

// Starts the routines without waiting for them. Timmer holds everyone back until the crowd's
// routine sets generatDone; in a ZombieKill level the girl comes out alongside the men and does
// not set it.
void GameRopeManager::GatherCrowd() {
  const LevelProgress& level = LevelRopeManager::Instance().levelProgress;
  const EffectManager& kinds = EffectManager::Instance();
  switch (level.typeLevel) {
    case TypeLevel::Normal: WalkPeopleIn(); break;
    case TypeLevel::ZombieStart:
      BringOutOfBlackHole(kinds.zombie,
                          level.boxReward == TypeBoxReward::X3 ? kStairSpacing : kZombieSpacing);
      break;
    case TypeLevel::ZombieKill:
      BringOutGirl();
      BringOutOfBlackHole(kinds.peopleMenKillZombie, kStairSpacing);
      break;
  }
}

Routine GameRopeManager::WalkPeopleIn() {
  // Starting 4.55 to the left and walking 4.55 to the right puts the queue where it would stand if
  // laid out from startpos: the first person ends 0.305 behind it.
  Vec2 posSpaw = startpos->Position() - Vec2(kWalkIn, 0);
  for (int i = 0; i < LevelRopeManager::Instance().peopleSpaw; ++i) {
    posSpaw = NextInQueue(posSpaw, i, kPeopleSpacing);
    Node& person = InstantiateAt(EffectManager::Instance().people, posSpaw, peopleParentTransform);
    listPeople.push_back(&person);

    SetAnimationPlayer* looks = person.Get<SetAnimationPlayer>().Get();
    Dress(*looks, i);
    if (i == 0) looks->TakeAlong(luggage);
    looks->StandInRow(i, kDrawnApart * float(i));
    looks->SetAnimWalk();
    person.MoveXTo(posSpaw.x + kWalkIn, kWalkInSeconds)
        .Linear()
        .OnComplete(looks, &SetAnimationPlayer::SetAnimIdle);
  }
  // This waits 0.3 seconds, not the two of the walk, so generatDone can be set while the queue is
  // still walking in.
  co_await Seconds(kSettleSeconds);
  generatDone = true;
}

Routine GameRopeManager::BringOutOfBlackHole(Prefab kind, Vec2 spacing) {
  int layer = 100;
  for (int i = 0; i < LevelRopeManager::Instance().peopleSpaw; ++i) {
    // Rows step back in drawing order: the first takes 80 to 89, then 90 - 20 = 70 starts the
    // second, which takes 70 to 79. Within a row, later figures are drawn over earlier ones.
    if (i % kRowLength == 0) layer -= 2 * kRowLength;
    // Moves startpos itself from place to place, so afterwards it stands where the last figure
    // does.
    startpos->SetPosition(NextInQueue(startpos->Position(), i, spacing));
    Node& figure = InstantiateAt(kind, startpos->Position(), peopleParentTransform);
    listPeople.push_back(&figure);

    // A kind without SetAnimationPlayer keeps its own looks.
    if (const Ref<SetAnimationPlayer> looks = figure.Get<SetAnimationPlayer>()) Dress(*looks, i);
    figure.GetBelow<Skeleton>()->sortingOrder = layer++;
    figure.SetScale(0);
  }

  // The shuffle works on a copy, because Timmer releases people by their index in listPeople and
  // that must stay the queue's order.
  std::vector<Ref<Node>> comingOut = listPeople;
  APIExtention::Shuffle(comingOut);
  for (const Ref<Node>& figure : comingOut) {
    // Waiting for each flight brings them out one at a time, 0.45 seconds apart; ten take 4.5
    // seconds, and the hole closes after the last.
    co_await Emerge(figure);
    co_await Seconds(kFlightInterval);
  }
  co_await Seconds(kSettleSeconds);
  BlackholeManager::Instance().EndBlackHoleOut();
  generatDone = true;
}

Routine GameRopeManager::Emerge(Ref<Node> figure) {
  // The place in the queue was stored as the figure's position, so it must be read before the
  // figure is put into the hole. The flight ends 0.5 above it, and the figure is then set down in
  // one step.
  const Vec2 place = figure->Position();
  figure->SetPosition(BlackholeManager::Instance().blackholeOut->Position());
  figure->ScaleTo(1, kFlightSeconds);
  co_await figure->MoveTo(place + Vec2(0, kDropHeight), kFlightSeconds);
  figure->SetPosition(place);
  if (const Ref<SetAnimationPlayer> looks = figure->Get<SetAnimationPlayer>()) looks->SetAnimIdle();
}

Routine GameRopeManager::BringOutGirl() {
  BlackholeManager& holes = BlackholeManager::Instance();
  const Ref<Node> girl =
      &InstantiateAt(EffectManager::Instance().peopleGirlKillZombie, holes.blackholeIn->Position(), node);
  girl->GetBelow<Skeleton>()->sortingOrder = kGirlsOrder;
  // She joins the list before the event goes out, so that listeners count her. WalkToGirl allows
  // for her when it subtracts 2.
  reachedpeople.push_back(girl);
  PostEvent(this, EventID::ReachedPeople);

  girl->SetScale(0);
  girl->ScaleTo(1, kFlightSeconds);
  co_await girl->MoveTo(lastpos->Position() + kGirlsPlace, kFlightSeconds);
  girl->Get<SetAnimationPlayerKillZombie>()->SetState(HumanState::Win);
  co_await Seconds(kSettleSeconds);
  BlackholeManager::Instance().EndBlackHoleIn();
}

Routine GameRopeManager::FlyBackholeIn(Callback<> callback) {
  APIExtention::Shuffle(reachedpeople);
  // A copy keeps the loop steady if the list changes during the waits. The shuffle above does
  // reorder reachedpeople itself.
  const std::vector<Ref<Node>> leaving = reachedpeople;
  for (const Ref<Node>& person : leaving) {
    person->ScaleTo(0, kFlightSeconds);
    person->MoveTo(BlackholeManager::Instance().blackholeIn->Position(), kFlightSeconds);
    // The 1.3 seconds are shared out, so 13 people leave 0.1 apart. An empty list never gets to
    // this division. The flights are not awaited, but the last one, 0.4 seconds long, fits into
    // the wait below.
    co_await Seconds(kDrawingInSeconds / float(leaving.size()));
  }
  co_await Seconds(1);
  callback();
}

}  // namespace nine
