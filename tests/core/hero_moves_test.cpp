// A mode that waits for a move or an event which a hero lacks would wait for ever.
#include "core/characters/character_animation_controller.h"
#include "core/characters/heroes.h"
#include "core/register.h"
#include "support/world_test.h"

namespace nine {
namespace {

using State = CharacterState;

struct Need {
  Need(const char* move, int events = 0) : move(move), events(events) {}

  std::string move;
  int events;  // That reach the event callback in one playing.
};

std::vector<Need> SharedMoves() {
  std::vector<Need> needs{State::Jump,    State::Push,   State::IdleTug, State::Tug,
                          State::CbNemBi, State::NemBi1, State::NemBi2,  {State::Shoot, 1}};
  const auto add = [&](const auto&... lists) {
    (needs.insert(needs.end(), lists.begin(), lists.end()), ...);
  };
  add(State::Idle, State::Run_Tindle, State::Pose, State::Dances, State::Die, State::TugFall);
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
     "hulk_tug", "hulk_tug_idle", "hulk_tug_buff", "hulk_tug_idle_buff"},
    {State::GokuMode1Start, State::GokuMode1End, State::GokuMode2Buff, State::GokuMode2TugIdle,
     State::GokuMode2Tug, {State::GokuMode3, 1}, State::GokuCallCloud, State::GokuCloudJump},
    {{State::ThorMode1Start, 1}, State::ThorMode1End, State::ThorMode2, State::ThorGlassStart,
     State::ThorGlassLoop, State::ThorGlassEnd},
    {{State::BatmanMode1Start, 1}, State::BatmanMode1End, {State::BatmanModeTug, 1}, State::BatmanGlassStart,
     State::BatmanGlassSwing, State::BatmanGlassEnd},
    {State::HuggyBuffBlack, State::HuggyEndBuffBlack},
    {State::CaptainShield, {State::CaptainThrow, 1}},
    {State::FlashMode1Start, State::FlashMode1End, State::FlashGlassStart, State::FlashGlassEnd,
     {State::FlashMode3, 1}, {State::FlashATK2, 1}},
};
// clang-format on

using HeroMovesTest = WorldTest;

TEST_F(HeroMovesTest, EveryHeroPlaysTheSharedMovesAndItsOwnToTheEndWithTheirEvents) {
  RegisterCore(PerRun<Registry>());
  const auto control = Instantiate("characters/figure").Get<CharacterAnimationController>();
  Skeleton& skeleton = *control->characterSkeleton;
  Step();

  for (int id = 0; id < kHeroCount; ++id) {
    DressAsHero(skeleton, id);
    std::vector<Need> needs = SharedMoves();
    needs.insert(needs.end(), kOwnMoves[id].begin(), kOwnMoves[id].end());
    for (const Need& need : needs) {
      int events = 0;
      bool done = false;
      control->SetAnimationWithEvent(need.move, false, 1, {control, [&] { ++events; }},
                                     {control, [&] { done = true; }});
      for (int frame = 0; frame < 600 && !done; ++frame) {
        Step();
        skeleton.Pieces();  // Looks up every sprite that the move shows.
      }
      EXPECT_TRUE(done) << HeroOf(id).name << " " << need.move;
      EXPECT_EQ(events, need.events) << HeroOf(id).name << " " << need.move;
    }
  }
  EXPECT_THAT(Assets().Missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace nine
