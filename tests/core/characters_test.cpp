/*
 * Drives one figure through its animation controller, lets simulated time pass and checks what the
 * skeleton then shows. The fixture registers the components before it instantiates the figure,
 * because the prefab is built from them, and steps once so that a test starts with a figure that
 * has lived through a frame. Controller and skeleton are held separately, so a test can take the
 * skeleton away and put it back. The record holds the chosen hero and the player's number, which
 * dressing, portraits and number tags depend on.
 */
#include "core/characters/character_animation_controller.h"
#include "core/characters/heroes.h"
#include "core/characters/random_id.h"
#include "core/characters/skin_sprites.h"
#include "core/data/game_data.h"
#include "core/register.h"
#include "engine/text/world_text.h"
#include "framework/events/event_dispatcher.h"
#include "support/world_test.h"

namespace nine {
namespace {

using testing::ElementsAre;

class CharactersTest : public WorldTest {
 protected:
  CharactersTest() {
    RegisterCore(PerRun<Registry>());
    control = Instantiate("characters/figure").Get<CharacterAnimationController>();
    skeleton = control->characterSkeleton;
    Step();
  }

  // The counter is held by reference, so it has to outlive every playing that may still call back.
  Callback<> Counting(int& count) {
    return {control, [&count] { ++count; }};
  }

  GameData& record = world.Persistent().AddChild("Record").Add<GameData>();
  Ref<CharacterAnimationController> control;
  Ref<Skeleton> skeleton;
};

TEST_F(CharactersTest, AskingForTheCurrentMoveChangesNothingUnlessItHasBeenLost) {
  int laps = 0;
  control->SetAnimation("run1", true, 1, Counting(laps));
  Step(0.2);
  // With D the length of the move, 0.2 + (D - 0.1) = D + 0.1 has passed by the check, which is one
  // whole lap. Had this call started the move again, D - 0.1 would have passed and laps would
  // still be 0.
  control->SetAnimation("run1", true, 1, Counting(laps));
  Step(control->GetTimeDurationAnimation("run1") - 0.1f);
  EXPECT_EQ(laps, 1);

  // Each of these makes the controller lose its place, so the same request has to begin at 0
  // again. The swap comes last, because after it the fixture's skeleton is no longer the one that
  // the controller drives.
  const std::function<void()> restarts[] = {
      [&] { control->SetAnimationWithLoopCount("run1", true); },
      [&] { control->ClearTrack(); },
      [&] { skeleton->SetRig("heroes/zip"); },
      [&] { control->ChangeCharacterSkeleton(Instantiate("characters/figure").GetBelow<Skeleton>()); },
  };
  for (const auto& restart : restarts) {
    Step(0.2);
    restart();
    control->SetAnimation("run1", true);
    EXPECT_EQ(control->characterSkeleton->Current().MoveName(), "run1");
    EXPECT_EQ(control->characterSkeleton->Current().Elapsed(), 0);
  }
}

TEST_F(CharactersTest, TheEventCallbackHearsOnlyPlayEventsOnceEachUntilReplaced) {
  // Three keys in one playing: a callback that heard them all would count 3 in the first playing
  // alone.
  Assets().Supply("rigs/crier.json", R"({ "moves": { "cry": { "keys": [
    { "t": 0.1, "event": "long_arm" }, { "t": 0.2, "event": "long arm" }, { "t": 0.3, "event": "marble" } ] } } })");
  skeleton->SetRig("crier");
  control->RegisterEvent();

  int heard = 0;
  control->SetAnimationWithEvent("cry", false, 1, Counting(heard));
  Step(1);
  control->AddAnimationWithEvent("cry", false, 1, 1, {}, {});
  Step(1);
  EXPECT_EQ(heard, 2);

  const Wait event = control->UntilEvent("cry");
  Step(0.15);
  // Pending after the key at 0.1 and done after the one at 0.2: "long arm" ends the wait and
  // "long_arm" does not.
  EXPECT_EQ(event.poll(), Progress::Pending);
  Step(0.1);
  EXPECT_EQ(event.poll(), Progress::Done);
  // The wait has taken the counter's place, so the event that ended it is not counted.
  EXPECT_EQ(heard, 2);

  control->ClearTrackAdd();
  EXPECT_TRUE(skeleton->Current(0) && !skeleton->Current(1));
}

TEST_F(CharactersTest, AFadeEndsExactlyOnItsTargetAndReplacesTheOneBefore) {
  control->SetFadeOpacity(0);
  Step(0.5);
  EXPECT_NEAR(skeleton->color.a, 0.35, 0.02);
  Step(1.1);
  EXPECT_EQ(skeleton->color.a, 0);

  control->SetFadeOpacity(1);
  Step(0.5);
  // Comes while the fade to 1 is still under way. If both ran on, the older one would keep pulling
  // the opacity up.
  control->SetFadeOpacity(0);
  Step(2);
  EXPECT_EQ(skeleton->color.a, 0);
}

TEST_F(CharactersTest, SkinsWaitForASkeletonButNotForAnActiveNode) {
  control->node->SetActive(false);
  control->SetSkin("char/2");
  EXPECT_THAT(skeleton->Skins(), ElementsAre("char/2"));

  control->node->SetActive(true);
  control->ChangeCharacterSkeleton(nullptr);
  control->SetSkinMix({"char/3", "glass"});
  // A frame without a skeleton: the skins have to be kept through it and put on when one arrives.
  Step(0.1);
  control->ChangeCharacterSkeleton(skeleton);
  Step();
  EXPECT_THAT(skeleton->Skins(), ElementsAre("char/3", "glass"));
}

TEST_F(CharactersTest, EveryHeroHasItsSkinsAndPicturesAndAnUnknownOneIsTheFirst) {
  const Ref<GetIconSkinById> portraits = Instantiate("characters/portraits").Get<GetIconSkinById>();
  Instantiate("characters/pieces");
  for (int id = 0; id < kHeroCount; ++id) {
    record.SetSkinSelectedID(id);
    DressAsPlayer(*skeleton, {"Weapon/Knife1"});
    EXPECT_EQ(skeleton->Current().MoveName(), "idle");
    control->SetGlassBoosterSkin();
    control->SetGunSkin();
    EXPECT_EQ(portraits->GetSkinPlayer().Name(), "cast/portraits/hero_" + std::to_string(id));
  }
  // Missing assets are gathered over the whole loop, so one check covers all heroes.
  EXPECT_THAT(Assets().Missing(), ElementsAre());
  EXPECT_EQ(LoadIcoinDieById::Instance().GetHeadBot(11).Name(), "cast/pieces/bot_head_11");

  // Relies on 17 being no hero's id, and so has to grow if the cast ever does.
  DressAsHero(*skeleton, 17);
  EXPECT_EQ(skeleton->RigName(), "heroes/taffy");
}

TEST_F(CharactersTest, BotsDealtCloseTogetherNeverLookAlikeAndEverySkinGetsItsTurn) {
  std::vector<int> dealt(400);
  std::ranges::generate(dealt, RandomBotId);
  // Compares a draw with the seven after it, so an id may come back at the eighth draw at the
  // earliest.
  for (auto first = dealt.begin(); first + 8 <= dealt.end(); ++first)
    ASSERT_EQ(std::count(first, first + 8, *first), 1);
  // Ten ids share 400 draws, which makes 40 each, give or take 8.
  for (int id = 2; id <= 11; ++id) EXPECT_NEAR(std::ranges::count(dealt, id), 40, 8) << id;
}

TEST_F(CharactersTest, ABotAvoidsThePlayersNumberAndThePlayersTagFollowsIt) {
  constexpr auto kTag = R"({ "components": { "WorldText": {}, "RandomId": { "txtname": "." } } })";
  const auto seedDrawing = [](int first) {
    uint64_t seed = 0;
    while (Generator(seed).Range(0, 1000) != first) ++seed;
    // The search has used up its generator's first draw, so a fresh one with the same seed is
    // returned to give that draw again.
    return Generator(seed);
  };
  const auto botNumber = [&](int firstDraw) {
    Node& tag = Make(kTag);
    Random() = seedDrawing(firstDraw);
    Step();
    return tag.Get<WorldText>()->Text();
  };
  EXPECT_EQ(botNumber(7), "007");
  record.SetNumberIndexPlayer("007");
  // The same seed as above, so the different number can come from nothing but the record.
  EXPECT_NE(botNumber(7), "007");

  Node& player = Make(kTag);
  player.Get<RandomId>()->isPlayer = true;
  Step();
  record.SetNumberIndexPlayer("321");
  PostEvent(nullptr, EventID::UpdateInfor);
  // There is no step after the event, so the tag has to change while the event is being posted.
  EXPECT_EQ(player.Get<WorldText>()->Text(), "321");
}

}  // namespace
}  // namespace nine
