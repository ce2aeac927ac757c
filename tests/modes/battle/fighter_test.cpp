/*
 * Checks how fighters in Battle strike, use their powers, fall, and pick up what others drop, by
 * sending real taps and keys against bots that stand still. Most tests start a match, place the
 * bots they need around the hero, give the input, step time until the move is over, and then read
 * who is dead, what is in play or which sounds were heard. Loops over heroes, seeds or outcomes
 * start a new match in each round, which refills the shared list of bots, so a bot taken from one
 * round must not be used in the next.
 */
#include <algorithm>
#include <array>
#include <set>

#include "engine/text/world_text.h"
#include "engine/ui/survey.h"
#include "framework/pool/content_mgr.h"
#include "modes/battle/battle_test.h"
#include "modes/combat/battle/bean_item_battle_controller.h"
#include "support/sound_test.h"

namespace nine {
namespace {

using namespace playtest;
using enum ItemGameType;
using testing::Contains;

constexpr int kBobbin = 1, kSmudge = 2, kRivet = 3, kMochi = 8;

// GetAllBelow also returns components that are switched off, such as spent ones, so those not
// running are dropped here. The result is a snapshot: an object that ends later stays in the
// vector.
template <class T>
std::vector<Ref<T>> AllInPlay() {
  std::vector<Ref<T>> found = World::Current().Scene().GetAllBelow<T>();
  std::erase_if(found, [](const Ref<T>& one) { return !one->IsRunning(); });
  return found;
}

TEST_F(Battle, EveryHerosBlowLandsInEachRowAndNotBehind) {
  for (int hero = 0; hero < 11; ++hero) {
    StartAgainstDummies(hero);
    // About as near to the hero as the bots that are struck, so it is the side it stands on that
    // spares it, not the distance.
    const CharacterBattle& behind = Place(3, {-2, 0});
    size_t next = 0;
    for (const auto& [key, spot] :
         {std::pair{Key::Up, Vec2(0, 2.2f)}, {Key::Down, {0, -2.2f}}, {Key::Right, {2.1f, 0}}}) {
      SCOPED_TRACE(testing::Message() << "hero " << hero << ", row " << next);
      // The held key picks the row and also walks the hero a little, so the bot is placed relative
      // to where the hero stands after this step. The key is released once the attack is tapped.
      driver->Send(KeyEvent{key, true});
      driver->Step(0.05f);
      const CharacterBattle& bot = Place(next++, Player().node->Position() + spot);
      driver->Tap("attackButton");
      driver->Send(KeyEvent{key, false});
      driver->Step(0.6f);
      EXPECT_TRUE(bot.IsDead());
    }
    EXPECT_FALSE(behind.IsDead());
  }
}

// A fist's whoosh is loudest soon after it starts, as it is started when a marble leaves the hand, so in
// Battle it waits for the fist: it is heard loudest within a frame of each blow, of each hero who fights
// bare-handed.
TEST_F(Battle, EveryFistIsHeardAsItLands) {
  // One frame plus half a frame of slack, which is 0.025 seconds.
  constexpr double kWithin = 1.5 / 60;  // Seconds.
  for (const int hero : {0, 3, 4, 5, 6, 7, 8, 10}) {
    StartAgainstDummies(hero);
    auto* speakers = new TimedSpeakers;  // The mixer owns it.
    Audio().SetDevice(std::unique_ptr<platform::SoundDevice>(speakers));
    const Node& figure = *Player().node->Find("MainSkeleton");
    // A blow lands on the first frame in which one of the three hitboxes is active. A figure need
    // not have all three, hence the null check.
    const auto blowLands = [&] {
      return std::ranges::any_of(std::array{"HitDown", "HitSide", "HitUp"}, [&](const char* name) {
        const Ref<Node> hitbox = figure.FindBelow(name);
        return hitbox && hitbox->IsActiveInTree();
      });
    };
    for (const Key row : {Key::Up, Key::Down, Key::Right}) {
      SCOPED_TRACE(testing::Message() << "hero " << hero << ", key " << int(row));
      driver->Send(KeyEvent{row, true});
      driver->Step(0.05f);
      // Counting the sounds started so far lets StartedSince look only at those of this blow.
      const size_t skipped = speakers->started.size();
      driver->Tap("attackButton");
      driver->Send(KeyEvent{row, false});
      ASSERT_TRUE(driver->StepUntil(blowLands, 1));
      const std::vector<TimedSpeakers::Start> heard = speakers->StartedSince(skipped, "WhooshHand");
      ASSERT_EQ(heard.size(), 1u);
      // StepUntil has just returned, so the current time is the moment of the blow. A whoosh
      // started at 2.0 whose clip peaks 0.1 in has to meet a blow between 2.075 and 2.125.
      EXPECT_NEAR(heard[0].at + heard[0].clip.loudest, Time().Now(), kWithin);
      driver->Step(0.6f);
    }
  }
}

TEST_F(Battle, ABareFistBreaksAShieldAndIsHeardDoingIt) {
  StartAgainstDummies();  // Taffy fights with her fists.
  CharacterBattle& bot = Place(0, {2.1f, 0});
  bot.characterBattleSkill->AddSkill(Shield);
  // The shield is raised before the blow and given a moment to come up. The blow may then cost the
  // bot its shield but not its life.
  bot.UseSkill(Shield);
  driver->Step(0.1f);
  driver->Tap("attackButton");
  driver->Step(0.6f);
  EXPECT_FALSE(bot.IsDead());
  EXPECT_FALSE(bot.HasShield());
  EXPECT_EQ(TimesHeard("PunchHit"), 1);
}

TEST_F(Battle, ABotsBlowLandsFromEverySide) {
  // Eight directions, 45 degrees apart and two units away. The hero dies in each, so each needs
  // its own match.
  for (float angle = 0; angle < 360; angle += 45) {
    StartAgainstDummies();
    Place(0, Direction(angle) * 2.f).SetEnabled(true);
    driver->Step(1);
    EXPECT_TRUE(Player().IsDead()) << "from " << angle << " degrees";
  }
}

TEST_F(Battle, OneFingerSteersWhileAnotherStrikes) {
  StartAgainstDummies();
  // The first finger goes down 100 pixels left of the joystick's middle and is never lifted, so
  // the hero goes on walking left while the second finger attacks.
  driver->Down(*FindButton("joystick") + Vec2(-100, 0), 1);
  driver->Step(0.5f);
  const CharacterBattle& bot = Place(0, Player().node->Position() + Vec2(-2, 0));
  driver->Down(*FindButton("attackButton"), 2);
  driver->Step(1.2f);
  EXPECT_TRUE(bot.IsDead());
  // At 5 units a second, the half second before the blow covers only 2.5. Being past -5 shows that
  // the steering went on during the strike.
  EXPECT_LT(Player().node->Position().x, -5);
}

TEST_F(Battle, EachOffensiveSkillKillsWithinItsReachAndSparesItsOwner) {
  // With no booster the hero's own power is used, otherwise the booster. The target is where the
  // one bot to be killed stands, and a negative x puts it behind the hero, as some powers strike
  // there.
  struct Case {
    int hero;
    ItemGameType booster;
    Vec2 target;
  };
  const Case cases[] = {{0, None, {3.6f, 0}},  {1, None, {6, 0}},       {2, None, {7, 0}},
                        {3, None, {-3.5f, 0}}, {4, None, {3, 0}},       {5, None, {6.5f, 0}},
                        {6, None, {-3, 0}},    {7, None, {6.2f, 0}},    {9, None, {5, 0}},
                        {10, None, {-4, 0}},   {0, Katana, {-2.8f, 0}}, {0, Thor, {0.8f, 0}}};
  for (const Case& skill : cases) {
    SCOPED_TRACE(testing::Message() << "hero " << skill.hero << " with " << NameOf(skill.booster));
    StartAgainstDummies(skill.hero, skill.booster);
    const CharacterBattle& bot = Place(0, skill.target);
    driver->Tap(skill.booster == None ? "heroSkillButton" : "boosterButton");
    driver->Step(4);
    EXPECT_TRUE(bot.IsDead());
    // The last bot is left where the scene put it, so its survival shows that the power has a
    // limited reach. The hero must also be free to aim and act again once the power is over.
    EXPECT_FALSE(bots.back()->IsDead());
    EXPECT_TRUE(Player().CanAim());
    EXPECT_FALSE(Player().IsBusy());
  }
}

// However many bolts fall, they fall on the nearest rivals, and the owner is spared.
TEST_F(Battle, ThunderStrikesTheNearestRivalsFirst) {
  std::set<int> struck;
  for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    StartAgainstDummies(0, Thor, seed);
    // The other bots are felled before the strike, so the bolts have three rivals to choose from,
    // at distances of 3, 6 and about 9.5.
    LeaveBots(3);
    const std::vector<CharacterBattle*> byDistance{&Place(0, {-3, 0}), &Place(1, {0, 6}), &Place(2, {9, 3})};
    driver->Tap("boosterButton");
    driver->Step(4);
    const auto dead = std::ranges::count_if(byDistance, &CharacterBattle::IsDead);
    // The dead must be the first ones in order of distance. With two dead, rivals 0 and 1 have
    // fallen and rival 2 stands.
    for (size_t i = 0; i < byDistance.size(); ++i)
      EXPECT_EQ(byDistance[i]->IsDead(), int(i) < dead) << "seed " << seed << ", rival " << i;
    EXPECT_FALSE(Player().IsDead());
    struck.insert(int(dead));
  }
  EXPECT_GT(struck.size(), 1u) << "the number of bolts is drawn afresh each time";
}

TEST_F(Battle, YarnStopsAtItsFirstVictimButTheSmokeBallOnlyAtTheWall) {
  // Each row holds a hero with the fewest and the most kills allowed. The yarn may take two, as
  // the bots stand only one unit apart; the smoke ball must take all four.
  for (const auto& [hero, leastKills, mostKills] : {std::tuple{kBobbin, 1, 2}, {kSmudge, 4, 4}}) {
    StartAgainstDummies(hero);
    // Everyone is first sent to a far corner behind the hero, so that only the four lined up at x
    // = 3, 4, 5 and 6 are in the way.
    for (const Ref<CharacterBattle>& bot : bots) bot->node->SetPosition({-20, -15});
    for (size_t i = 0; i < 4; ++i) Place(i, {3 + float(i), 0});
    driver->Tap("heroSkillButton");
    driver->Step(5);
    // Twelve bots and the hero make 13, so 13 less those alive is the number killed.
    EXPECT_GE(13 - Alive(), leastKills);
    EXPECT_LE(13 - Alive(), mostKills);
    EXPECT_TRUE(AllInPlay<BulletBattleController>().empty());
  }
}

TEST_F(Battle, ASmokeBallBurstsOnceHoweverItEnds) {
  StartAgainstDummies(kSmudge);
  driver->Tap("heroSkillButton");
  driver->Step(1);
  // The ball is ended twice, once directly and once by its owner's death, and only one impact may
  // come of it. If no ball is in flight by now, at(0) throws and the test fails.
  AllInPlay<RasenganBallController>().at(0)->DestroyBullet();
  Player().CheckDead();
  const auto isImpact = [](const auto& effect) { return effect->node->name == "RasenganBallImpact"; };
  EXPECT_EQ(std::ranges::count_if(AllInPlay<SortingOrderParticle>(), isImpact), 1);
  driver->Step(2);
}

TEST_F(Battle, ATumbleDodgesAndCannotBeRepeatedUntilItHasRecharged) {
  StartAgainstDummies(kRivet, Tumble);
  driver->Tap("boosterButton");
  // No time passes between the tap and this blow, so the tumble has to protect the hero from the
  // very moment it is pressed.
  Player().CheckDead();
  driver->Step(1.5f);
  EXPECT_NEAR(Player().node->Position().x, 3.75f, 0.3f);
  EXPECT_THAT(VisibleTexts(), Contains("4s"));

  // Pressed 1.5 seconds in, with "4s" still showing, this must do nothing, so the dash count stays
  // at 1. After 3.5 seconds more, 5 in all, the Q key sets it off again.
  driver->Tap("boosterButton");
  EXPECT_EQ(TimesHeard("Dash"), 1);
  driver->Step(3.5f);
  driver->Press(Key::Q);
  driver->Frame();
  EXPECT_EQ(TimesHeard("Dash"), 2);
}

// These powers' sounds are started with their moves and strike late in them, so a hero felled while winding
// one up must not be heard striking.
TEST_F(Battle, AHeroFelledWhileWindingUpAPowerIsNotHeardUsingIt) {
  for (const auto& [hero, sound] : {std::pair{0, "LuffyGatling"}, {5, "Kameha"}, {9, "CaptainThrowShield"}}) {
    SCOPED_TRACE(sound);
    StartAgainstDummies(hero);
    auto* speakers = new TimedSpeakers;  // The mixer owns it.
    Audio().SetDevice(std::unique_ptr<platform::SoundDevice>(speakers));
    driver->Tap("heroSkillButton");
    driver->Step(0.2f);
    // The device is new, so counting from 0 covers everything since the power was tapped.
    const std::vector<TimedSpeakers::Start> heard = speakers->StartedSince(0, sound);
    ASSERT_EQ(heard.size(), 1u);
    Player().CheckDead();
    driver->Step(0.05f);
    // Looks for the very voice that was started, so the sound has to be cut off, not merely left
    // to fade unnoticed behind others.
    EXPECT_FALSE(speakers->voices.contains(heard[0].voice));
  }
}

TEST_F(Battle, TheSwordComesBackAfterABoosterEvenIfThatWasCutShort) {
  for (const bool dies : {false, true}) {
    StartAgainstDummies(kBobbin, Katana);
    const Skeleton& figure = *Player().characterAnimationControl->characterSkeleton;
    driver->Tap("boosterButton");
    driver->Step(0.5f);
    // While the booster's move runs, the figure wears a single skin. The hero's own sword has to
    // be back among the skins afterwards, whether the move ran to its end or death broke it off.
    EXPECT_EQ(figure.Skins().size(), 1u);
    if (dies) Player().CheckDead();
    dies ? Revive() : driver->Step(1.5f);
    EXPECT_THAT(figure.Skins(), Contains("Weapon/Knife1"));
  }
}

TEST_F(Battle, InkIsFasterForTenSecondsAndWearsOffTheFallenToo) {
  for (const bool dies : {false, true}) {
    StartAgainstDummies(kMochi);
    driver->Tap("heroSkillButton");
    // The ink must still work at ten seconds and be gone by thirteen. In the other round the hero
    // dies while it is still on, and the revived hero must be back at speed 5 all the same.
    driver->Step(10);
    EXPECT_EQ(Player().MoveSpeed(), 6);
    if (dies) Player().CheckDead();
    dies ? Revive() : driver->Step(3);
    EXPECT_EQ(Player().MoveSpeed(), 5);
    EXPECT_FALSE(Player().IsBusy());
  }
}

// Fighters fall over backwards, so the shadow goes with them rather than the way they faced.
TEST_F(Battle, AFallenFightersShadowStaysUnderItsBody) {
  for (const float side : {1.f, -1.f}) {
    SCOPED_TRACE(side);
    StartAgainstDummies();
    // A negative scale mirrors the hero, so that the fall is tried facing both ways.
    Player().SetScale(side);
    Player().CheckDead();
    driver->Step(1.6f);
    const Ref<Skeleton> body = Player().node->Find("MainSkeleton")->Get<Skeleton>();
    // The middle of the lying body is taken as halfway between hips and head.
    const float middle = (body->BonePosition("hips").x + body->BonePosition("head").x) / 2;
    EXPECT_NEAR(Player().node->Find("Shadow")->Position().x, middle, 0.35f);
  }
}

TEST_F(Battle, TheFallenDropAllTheirGrowthForWhoeverWalksOverIt) {
  StartAgainstDummies();
  Place(0, {0, 5}).InscreaseSizeOfAnotherChar(0.18f);
  bots[0]->CheckDead();
  driver->Step(0.5f);
  const auto beans = AllInPlay<BeanItemBattleController>();
  // Moves every bean to the origin, where the hero stands. The number dropped is not fixed here,
  // so the expected size is worked out from it: each adds 0.02 to 1.2, and nine, say, would give
  // 1.38.
  for (const auto& bean : beans) bean->node->SetPosition({});
  driver->Step(1);
  EXPECT_NEAR(Player().node->Scale().x, 1.2f + 0.02f * float(beans.size()), 1e-4f);
  EXPECT_TRUE(AllInPlay<BeanItemBattleController>().empty());
}

TEST_F(Battle, OnlyACoinThatTheHeroTouchesPays) {
  StartAgainstDummies(kRivet);
  // One coin lies at the hero's feet, one in the path of the power and one under a bot that is
  // awake. Only the first may pay its 10; of the other two, one must still be lying there.
  for (const Vec2& spot : {Vec2(0, 0), Vec2(3, 0), Vec2(0, 10)}) ContentMgr::GetItem("CoinIngame", spot);
  Place(0, {0, 10}).SetEnabled(true);
  driver->Tap("heroSkillButton");  // Its hitbox sweeps over the second.
  driver->Step(1.5f);
  EXPECT_EQ(Manager().CoinCollect(), 10);
  EXPECT_EQ(AllInPlay<CoinIngameController>().size(), 1u);
}

// As when a revived hero stands up among the coins it dropped.
TEST_F(Battle, CoinsPickedUpTogetherShowTheirWorthApart) {
  StartAgainstDummies();
  for (const float x : {0.f, 0.3f, 0.1f}) ContentMgr::GetItem("CoinIngame", {x, 0.1f});
  size_t mostShown = 0;
  for (int frame = 0; frame < 40; ++frame) {
    driver->Frame();
    std::vector<float> heights;
    // Gathers the heights of the amounts visible in this frame. Once they are sorted, comparing
    // neighbours is enough to show that no two overlap.
    for (const Ref<WorldText>& text : World::Current().Scene().GetAllBelow<WorldText>())
      if (text->node->name == "valueText" && text->node->IsActiveInTree())
        heights.push_back(text->node->Position().y);
    std::ranges::sort(heights);
    for (size_t above = 1; above < heights.size(); ++above)
      EXPECT_GT(heights[above] - heights[above - 1], 0.5f) << "frame " << frame;
    mostShown = std::max(mostShown, heights.size());
  }
  // Without this the spacing check could pass for want of anything to compare, since a single
  // amount has no neighbour.
  EXPECT_EQ(mostShown, 3u);
  EXPECT_EQ(Manager().CoinCollect(), 30);
}

}  // namespace
}  // namespace nine
