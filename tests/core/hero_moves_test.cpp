// A mode that waits for a move or an event which a hero lacks would wait for ever.
#include <set>

#include "core/characters/character_animation_controller.h"
#include "core/characters/character_skin_path.h"
#include "core/characters/heroes.h"
#include "core/register.h"
#include "support/world_test.h"

namespace nine {
namespace {

using State = CharacterState;

// A move and what one playing of it has to set off. The constructors convert implicitly, so the
// tables below can hold a bare name, which expects no events and no hitboxes, beside a pair such
// as {name, 1}.
struct Need {
  Need(const char* move, int events = 0) : move(move), events(events) {}
  Need(const char* move, std::set<std::string> hitboxes) : move(move), hitboxes(std::move(hitboxes)) {}

  std::string move;
  int events = 0;                  // That reach the event callback in one playing.
  std::set<std::string> hitboxes;  // That it switches on, and off again.
};

// Spelling out the set picks the constructor that takes hitboxes; the expected number of events
// stays 0.
Need Striking(const char* move, std::string hitbox) { return {move, std::set{hitbox}}; }

std::vector<Need> SharedMoves() {
  std::vector<Need> needs{State::Jump,    State::Push,   State::IdleTug, State::Tug,
                          State::CbNemBi, State::NemBi1, State::NemBi2,  {State::Shoot, 1}};
  // Appends whole lists of names, whatever their lengths, and each name becomes a Need without
  // events. A move that raises an event cannot come in this way and is written out with its count.
  const auto add = [&](const auto&... lists) {
    (needs.insert(needs.end(), lists.begin(), lists.end()), ...);
  };
  add(State::Idle, State::Run_Tindle, State::Pose, State::Dances, State::Die, State::TugFall);
  add(std::array{State::RunSausageAnimLeg, State::RunSausageAnimWalkBody, State::RunSausageAnimWalkArm,
                 State::RunSausageAnimRunHoldBody, State::RunSausageAnimRunHoldArm,
                 State::RunSausageAnimBodyRunOut, State::RunSausageAnimArmRunOut});
  add(State::Idle6, State::Run6);
  needs.insert(needs.end(), {{State::KatanaMode6, 1},
                             State::KatanaMode6_End,
                             State::SomersaultsMode6,
                             {State::ThorMode6, 1},
                             State::HulkMode6,
                             State::IdleGun,
                             State::IdleLeg,
                             State::RunLeg,
                             State::RunBackLeg,
                             "zombie_run_gun",
                             {"zombie_shoot_gun", 1}});
  return needs;
}

// By skin id.
// clang-format off
const std::vector<Need> kOwnMoves[kHeroCount] = {
    {{State::LuffyPunch, 1}, State::LuffyPunchEnd, {State::LuffyGlass, 1}, {State::LuffyGear4, 1}},
    {{State::SpiderShoot, 2}, {State::SpiderShoot2, 5}, State::SpiderMode3_1, State::SpiderMode3_2,
     State::SpiderMode3_3},
    {{State::NarutoMode1, 1}, State::NarutoMode2, {State::NarutoMode3, 1}},
    {{State::IronmanMode1, 1}, {State::IronmanMode2, 1}, {State::IronmanMode3, 1}, "Ironman_tug",
     "Ironman_tug_idle"},
    {{State::HulkMode1, 1}, State::HulkMode2, {State::HulkMode3, 1}, State::HulkCandy[0], State::HulkCandy[1],
     State::HulkIdleGun, "hulk_tug", "hulk_tug_idle", "hulk_tug_buff", "hulk_tug_idle_buff"},
    {State::GokuMode1Start, State::GokuMode1End, State::GokuMode2Buff, State::GokuMode2TugIdle,
     State::GokuMode2Tug, {State::GokuMode3, 1}, State::GokuCallCloud, State::GokuCloudJump},
    {{State::ThorMode1Start, 1}, State::ThorMode1End, State::ThorMode2, State::ThorGlassStart,
     State::ThorGlassLoop, State::ThorGlassEnd},
    {{State::BatmanMode1Start, 1}, State::BatmanMode1End, {State::BatmanModeTug, 1}, State::BatmanGlassStart,
     State::BatmanGlassSwing, State::BatmanGlassEnd},
    {State::HuggyBuffBlack, State::HuggyEndBuffBlack},
    {State::CaptainShield, {State::CaptainThrow, 1}},
    {State::FlashMode1Start, State::FlashMode1End, State::FlashGlassStart, State::FlashGlassEnd,
     {State::FlashMode3, 1}, Striking(State::FlashATK2, "HitSide")},
};
// clang-format on

struct Fighter {
  std::array<const char*, 3> blows;  // Down, sideways, up.
  Need skill;
};

// Indexed by hero id, like kOwnMoves. A missing row does not compile here, because Need has no
// default constructor, whereas a missing row in kOwnMoves just becomes an empty list. The order of
// the three blows counts, since each position is checked against its own hitbox.
const Fighter kFighters[kHeroCount] = {
    {State::LuffyAttack6, Striking(State::LuffyGatingGun, "Flurry")},
    {State::Attack6, {State::SpiderMode6_Skill, 1}},
    {State::Attack6, {State::Rasengan, 4}},
    {State::IronmanAttack6, Striking(State::IronmanShockwareMode6, "Sonar")},
    {State::HulkAttack6, {State::HulkShockware6, 1}},
    {State::GokuAttack6, Striking(State::GokuKame, "Gust")},
    {State::GokuAttack6, Striking(State::ThorLightning6, "Storm")},
    {State::BatmanAttack6, {State::BatmanGunRocket6, std::set<std::string>{"Acorn", "AcornBurst"}}},
    {State::Attack6, State::HuggyBuffBlack},
    {State::Attack6, Striking(State::CaptainShield6, "Leaf")},
    {State::FlashAttack6, Striking(State::FlashUltimate6, "Blitz")},
};

// Plays moves one after another on a single figure and tallies what each sets off. MakeFigure has
// to come first in a test, since it fills in the controller and the hitboxes that ExpectToPlay
// uses.
class MovesTest : public WorldTest {
 protected:
  Skeleton& MakeFigure(const char* hitboxPrefab) {
    RegisterCore(PerRun<Registry>());
    control = Instantiate("characters/figure").Get<CharacterAnimationController>();
    DressAsHero(*control->characterSkeleton, 0);
    // Hung below the skeleton's node, and kept there when a test changes the rig or the skins.
    hitboxes = &Instantiate(hitboxPrefab, control->characterSkeleton->node);
    Step();
    return *control->characterSkeleton;
  }

  // Plays the move once, without looping, and compares the events and hitboxes with the need. The
  // callbacks write to locals of this call, which is why the frames are stepped here and not by
  // the caller.
  void ExpectToPlay(const Need& need) {
    SCOPED_TRACE(need.move);
    int events = 0;
    bool done = false;
    std::set<std::string> struck;
    control->SetAnimationWithEvent(need.move, false, 1, {control, [&] { ++events; }},
                                   {control, [&] { done = true; }});
    // The limit of 600 frames, ten seconds, turns a move that never reports its end into a failure
    // instead of a hang.
    for (int frame = 0; frame < 600 && !done; ++frame) {
      Step();
      control->characterSkeleton->Pieces();  // Looks up every sprite that the move shows.
      // Gathered frame by frame, because a hitbox may be live for just a small part of the move
      // and is off again by the end.
      struck.merge(LiveHitboxes(need));
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(events, need.events);
    EXPECT_EQ(struck, need.hitboxes);
    // A hitbox left on would go on striking after the blow, so what was switched on must be off
    // once the move is done.
    EXPECT_THAT(LiveHitboxes(need), testing::IsEmpty());
  }

 private:
  // Looks at the hitboxes that the need names and at no others, so a hitbox has to be listed in
  // its Need to be checked.
  std::set<std::string> LiveHitboxes(const Need& need) const {
    std::set<std::string> live;
    for (const std::string& name : need.hitboxes) {
      const Ref<Node> hitbox = hitboxes->FindBelow(name);
      // A name that is not in the prefab counts as not live, and the comparison in ExpectToPlay
      // then fails for it.
      if (hitbox && hitbox->IsActiveInTree()) live.insert(name);
    }
    return live;
  }

  Ref<CharacterAnimationController> control;
  Ref<Node> hitboxes;
};

TEST_F(MovesTest, EveryHeroPlaysTheSharedMovesAndItsOwnToTheEndWithTheirEventsAndHitboxes) {
  Skeleton& skeleton = MakeFigure("characters/battle_hitboxes");
  for (int id = 0; id < kHeroCount; ++id) {
    SCOPED_TRACE(HeroOf(id).name);
    DressAsHero(skeleton, id);
    // The temporary list lives until the loop is over, so the references into it stay valid.
    for (const Need& need : SharedMoves()) ExpectToPlay(need);
    for (const Need& need : kOwnMoves[id]) ExpectToPlay(need);
    // The table holds bare names for the blows; their position gives the hitbox: 0 down, 1
    // sideways, 2 up.
    ExpectToPlay(Striking(kFighters[id].blows[0], "HitDown"));
    ExpectToPlay(Striking(kFighters[id].blows[1], "HitSide"));
    ExpectToPlay(Striking(kFighters[id].blows[2], "HitUp"));
    ExpectToPlay(kFighters[id].skill);
  }
  EXPECT_THAT(Assets().Missing(), testing::IsEmpty());
}

TEST_F(MovesTest, TheGuardTheBotsAndTaffysOddMovesAreInTheirRigs) {
  // MakeFigure needs some prefab for the hitboxes, and no move in this test names one.
  Assets().Supply("prefabs/no_hitboxes.json", "{}");
  Skeleton& skeleton = MakeFigure("no_hitboxes");
  // These two play on the hero that MakeFigure dressed, id 0, and so have to come before the
  // change of rig.
  for (const char* move : State::LuffyTrungDan) ExpectToPlay(move);
  ExpectToPlay({State::TugLuffyGear4, 1});

  skeleton.SetRig("humanoid");
  skeleton.SetSkins({CharacterSkinPath::EnemyPath});
  for (const Need& need : {Need(State::EnemyIdle), Need(State::EnemyRaiseGun), Need(State::EnemyAttack, 1)}) {
    ExpectToPlay(need);
  }
  // The bots share one rig, so a single move is enough here: what differs is the skin, whose
  // sprites are looked up as it plays.
  for (const int id : CharacterSkinPath::BotSkinID) {
    skeleton.SetSkins({CharacterSkinPath::BotPath + std::to_string(id), CharacterSkinPath::SwordPath});
    ExpectToPlay(State::Run_Tindle[0]);
  }
  EXPECT_THAT(Assets().Missing(), testing::IsEmpty());
}

TEST_F(MovesTest, ZombiesAndBossesPlayTheirsWithTheirEventsAndHitboxes) {
  Skeleton& skeleton = MakeFigure("characters/boss_hitboxes");
  // Takes the list by value, since it adds the idle, run and death moves that are expected of each
  // rig. A boss ends up with its two blows followed by those.
  const auto expectMoves = [&](const std::string& rig, std::vector<Need> needs) {
    SCOPED_TRACE(rig);
    skeleton.SetRig(rig);
    needs.insert(needs.end(), State::Idle.begin(), State::Idle.end());
    needs.insert(needs.end(), {State::ZombieRun[0], State::ZombieDie});
    for (const Need& need : needs) ExpectToPlay(need);
  };
  // The attack here raises an event and names no hitbox; with the bosses below it is the other way
  // round.
  expectMoves("zombies/rag_doll", {State::ZombieRun[1], {State::ZombieAttack[0], 1}});
  for (int boss = 1; boss <= 5; ++boss) {
    expectMoves("zombies/boss" + std::to_string(boss), {Striking(State::BossZombieAttack[0], "Swipe"),
                                                        Striking(State::BossZombieAttack[1], "Slam")});
  }
  EXPECT_THAT(Assets().Missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace nine
