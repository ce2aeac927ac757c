/*
 * Tests the zombie mode: the shared mode tests first, then the opening, the waves, the squad with
 * its skills, and the enemies. Tests of the squad and the enemies mostly call Stage, which starts
 * play, holds the leader's fire and parks the first wave; they then put chosen zombies at set
 * distances. Keys, taps or direct calls such as Hit and CheckDead cause an event, time is stepped
 * on, and health, positions, screens or sounds are read. The leader can change when one falls, so
 * Leader looks up the current one at each call.
 */
#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/camera/camera.h"
#include "engine/camera/view.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/survey.h"
#include "framework/pool/content_mgr.h"
#include "framework/remote_config/remote_config_holder.h"
#include "modes/combat/zombie/boss_zombie_controller.h"
#include "modes/combat/zombie/zombie_controller.h"
#include "modes/combat/zombie/zombie_mode_manager.h"
#include "modes/support/finished_mode.h"
#include "support/sound_test.h"

namespace nine {
namespace {

using namespace playtest;
using enum ItemGameType;
using testing::Contains;
using Kind = ZombieController::TypeZombie;

// Used both as the health of a placed zombie, from which damage can be counted off, and as a blow
// strong enough to kill one.
constexpr int kSturdy = 1000;
constexpr Vec2 kOpenGround{-3, 4.5f};

// With no clock to beat, a day is the easier the sooner the garden is cleared.
float Brevity() { return 1 / float(Time().Now()); }

// Luck plays a part here, so the pilot gets five seeds for each win. Ease is one divided by the
// time: 20 seconds count as 0.05 and 50 seconds as 0.02, so a longer day reads as a harder one.
INSTANTIATE_TEST_SUITE_P(Zombie, FinishedMode,
                         testing::Values(ModeRow{.mode = ModeGameType::ZombieAttack,
                                                 .levels = 30,
                                                 .revives = true,
                                                 .hasWheel = true,
                                                 .seeds = 5,
                                                 .ease = Brevity,
                                                 .keepsItem = true}));

class ZombieTest : public ModeTest {
 protected:
  static ZombieModeManager& Manager() { return ZombieModeManager::Instance(); }
  static CharacterZombieBase& Leader() { return Manager().Player(); }

  // The dead can still be in the scene for a while, so they are taken out. The list is a copy and
  // may be walked while its zombies are being killed.
  static std::vector<Ref<ZombieBase>> Living() {
    std::vector<Ref<ZombieBase>> zombies = World::Current().Scene().GetAllBelow<ZombieBase>();
    std::erase_if(zombies, [](const auto& zombie) { return zombie->IsDead(); });
    return zombies;
  }

  static void Slay(ZombieBase& zombie) {
    // Made ordinary first, because a zombie of the exploding kind would hurt its neighbours as it
    // died. An enemy without this controller is simply hit.
    if (const auto doll = zombie.node->Get<ZombieController>()) doll->SetType(Kind::Normal);
    zombie.Hit(kSturdy);
  }
  static void SlayAll() {
    for (const auto& zombie : Living()) Slay(*zombie);
  }

  void Play(const Attempt& attempt = {}) {
    Start(ModeGameType::ZombieAttack, attempt);
    // The comma runs both: whatever covers the button is closed at each check, and only the search
    // for the button decides whether to stop.
    driver->StepUntil([&] { return driver->TapWayOut(), FindButton("playButtonEvent").has_value(); }, 5);
    driver->Tap("playButtonEvent");
  }

  // The leader on open ground, holding fire, and the first wave parked out of sight.
  void Stage(ItemGameType skill = None) {
    Play({.item = skill});
    Leader().CharacterCanShoot(false);
    Leader().node->SetPosition(kOpenGround);
    // Gives the first wave time to come out, so that there is something to park.
    driver->Step(1.2f);
    for (const auto& zombie : Living()) {
      // Both steps are needed, since a zombie that still followed would walk back. They are left
      // alive because killing them would bring on the next wave.
      zombie->SetFollowPlayer(false);
      zombie->node->SetPosition({18, -9});
    }
  }

  // The distance is taken from where the leader stands at the time of the call. The scene owns the
  // zombie, and the caller only borrows it.
  static ZombieController& Place(Vec2 fromLeader, Kind kind = Kind::Normal) {
    auto& zombie =
        *InstantiateAt("zombie/zombie", Leader().node->Position() + fromLeader).Get<ZombieController>();
    zombie.SetType(kind);
    zombie.SetHealth(kSturdy);
    return zombie;
  }

  Ref<CharacterZombieBase> Recruit() {
    // Held from here on, because Stranded no longer gives him once he has joined.
    const Ref<CharacterZombieBase> survivor = Manager().Stranded();
    survivor->node->SetPosition(Leader().node->Position() + Vec2(1.5f, 0));
    // Walks the leader into the survivor, which is what makes him join.
    driver->Press(Key::Right, 0.3f);
    return survivor;
  }
};

// --- Opening

// The close-up looks up into the sky, but from the press on, what the squad may fire at is framed as the
// scene has it.
TEST_F(ZombieTest, TheOpeningShowsTheMoonWholeAndThePressCutsToThePlayFraming) {
  constexpr float kPlaySize = 7;        // The scene's camera,
  constexpr Vec2 kPlayCentre{0, 8.6f};  // where it follows the squad from.
  // The moon shows whole, with its centre below the middle of the top bar, between the bar's two ends.
  constexpr float kMoonRadius = 1.1f;
  constexpr float kTopBarMiddle = 0.1f;  // Of the view's height.
  Start(ModeGameType::ZombieAttack, {});
  driver->StepUntil([&] { return driver->TapWayOut(), FindButton("playButtonEvent").has_value(); }, 5);
  // Measured before the press, as the press changes the camera.
  const Rect opening = VisibleWorld();
  const Vec2 moon = World::Current().Scene().Find("Garden/Beyond/Moon")->Position();
  // The camera's size is half the height of its view, so play shows 14 units and the opening must
  // show less than 13.
  EXPECT_LT(opening.Height(), 2 * kPlaySize - 1);
  EXPECT_GT(opening.max.y, moon.y + kMoonRadius);
  // In a view 10 units high, the middle of the bar would lie 1 below the top edge, and the moon's
  // centre has to be lower than that.
  EXPECT_GT(opening.max.y - kTopBarMiddle * opening.Height(), moon.y);

  driver->Tap("playButtonEvent");
  // Looks at once, then after one and two seconds. The first look rules out a slow glide, and the
  // others a later drift.
  for (int second = 0; second < 3; ++second, driver->Step(1)) {
    EXPECT_FLOAT_EQ(MainCamera()->OrthographicSize(), kPlaySize);
    EXPECT_NEAR(MainCamera()->node->Position().x, kPlayCentre.x, 1e-4f);
    EXPECT_NEAR(MainCamera()->node->Position().y, kPlayCentre.y, 1e-4f);
  }
}

// --- Waves

TEST_F(ZombieTest, WavesShrinkByTheirNumberAndTheLastBringsTheBoss) {
  Play({.level = 29});
  Leader().SetReady(false);
  const Box& bar = World::Current().Root().FindBelow("waveProgressImgValue")->Get<Image>()->GetBox();
  // Counts the waves still to come, so 12 down to 0 makes 13 waves.
  for (int turn = 12; turn >= 0; --turn) {
    SCOPED_TRACE(turn);
    // The condition is true only when the bar leaves its range of 0 to 555, which also fails the
    // test. Otherwise the full 4.3 seconds pass and the wave can come out.
    driver->StepUntil([&] { return bar.Width() < 0 || bar.Width() > 555 ? ADD_FAILURE(), true : false; },
                      4.3f);
    // The least and most zombies alive for this wave. The first has exactly 5, the next is the
    // largest, and the last may have one more than the two before it because of the boss.
    const auto [least, most] = turn == 12   ? std::pair(5, 5)
                               : turn == 11 ? std::pair(30, 60)
                               : turn > 5   ? std::pair(30, 42)
                               : turn > 2   ? std::pair(16, 24)
                                            : std::pair(5, turn == 0 ? 11 : 10);
    EXPECT_THAT(int(Living().size()), testing::AllOf(testing::Ge(least), testing::Le(most)));
    // Whole-number division: turn 12 gives 7, turn 11 gives 6, and turns 2 to 0 give 3.
    EXPECT_EQ(Living().front()->CurrentHealth(), turn / 3 + 3);
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("DAY 30 : WAVE {}/13", 13 - turn)));
    // The boss must be there in the last wave and in none before it.
    EXPECT_EQ(bool(World::Current().Scene().GetBelow<BossZombieController>()), turn == 0);
    SlayAll();
    driver->Frame();
    EXPECT_GT(bar.Width(), 490);
  }
  driver->Until(kWinScreen, 3.2f);
}

TEST_F(ZombieTest, ZombiesKilledAsTheyComeOutNeitherEndAWaveEarlyNorOverrunTheBar) {
  Play({.level = 5});
  Leader().SetReady(false);
  const Box& bar = World::Current().Root().FindBelow("waveProgressImgValue")->Get<Image>()->GetBox();
  // Kills whatever is out as soon as it appears, so that the garden is empty several times while
  // the wave is still coming.
  for (int slain = 0; slain < 4; ++slain) {
    ASSERT_TRUE(driver->StepUntil([] { return !Living().empty(); }, 1));
    SlayAll();
  }
  driver->Step(3);
  // The rest of the wave still came out, and the text below must still count it as the first.
  ASSERT_EQ(Living().size(), 1u);
  EXPECT_THAT(VisibleTexts(), Contains("DAY 6 : WAVE 1/4"));

  // The bar still goes by that wave of one while the next comes out.
  SlayAll();
  driver->Step(1.7f);
  Slay(*Living().front());
  driver->Frame();
  // One kill in the new wave must leave the bar at exactly 0, not beyond its end.
  EXPECT_EQ(bar.Width(), 0);
}

TEST_F(ZombieTest, AReviveGoesOnWhenTheWaveFellWithTheSquad) {
  // Tries both orders, the squad falling before the last zombie and after it. Either way nobody is
  // left on either side when the lose screen opens.
  for (const bool squadFellFirst : {true, false}) {
    Stage();
    // Serves in these tests as a blow that reaches the leader: it kills unless a roll or a shield
    // prevents it.
    if (squadFellFirst) Leader().CheckDead();
    SlayAll();
    Leader().CheckDead();
    driver->Until(kLoseScreen, 3);
    EXPECT_TRUE(Living().empty());
    Revive();
    // With the old wave gone, the revive itself has to lead to new zombies, and they must give
    // chase.
    ASSERT_TRUE(driver->StepUntil([] { return !Living().empty(); }, 2));
    EXPECT_TRUE(Living().front()->IsChasing());
  }
}

// --- The squad

TEST_F(ZombieTest, TheDragThatStartsTheDaySteersAndTheGunArmRunsOnUnbroken) {
  Start(ModeGameType::ZombieAttack, {});
  driver->StepUntil([&] { return FindButton("playButtonEvent").has_value(); }, 5);
  const Vec2 start = Leader().node->Position();
  const Vec2 stick = CanvasToWindow(World::Current().Root().FindBelow("StickLesson")->Position());
  // The press that starts the day is held and becomes the drag, with no separate tap on the
  // button.
  driver->Down(stick);
  Leader().CharacterCanShoot(false);
  driver->Move(stick + Vec2(0, 150));
  driver->Step(0.2f);
  // Keeps hold of the animation playing on track 1. The check below fails if another has taken its
  // place by then.
  const TrackEntry gunArm = Leader().node->GetBelow<Skeleton>()->Current(1);
  driver->Step(0.7f);
  // Window heights grow downwards and world heights upwards, so dragging by +150 has to lower the
  // leader's position.
  EXPECT_LT(Leader().node->Position().y, start.y - 3);
  EXPECT_TRUE(gunArm) << "queued anew";
}

TEST_F(ZombieTest, ASurvivorIsPointedOutJoinsAndInheritsTheSkillWithItsCooldown) {
  Stage(Tumble);
  EXPECT_TRUE(World::Current().Root().Find("RescuePointer/badge")->IsActiveInTree());
  const Ref<CharacterZombieBase> recruit = Recruit();
  ASSERT_EQ(Manager().ListPlayer().size(), 2u);

  driver->Press(Key::R);
  Leader().CheckDead();
  EXPECT_FALSE(Leader().IsDead()) << "struck in mid-roll";
  // Lets the roll end, so that the next blow kills and the recruit takes over as leader.
  driver->Step(1);
  Leader().CheckDead();
  ASSERT_EQ(&Leader(), recruit.Get());

  driver->Press(Key::R);
  // Only the first roll has sounded: the new leader's press came while the cooldown he took over
  // was still running.
  EXPECT_EQ(TimesHeard("Dash"), 1);
  driver->Step(2.1f);
  const Vec2 before = recruit->node->Position();
  // By now the cooldown is over, and the button must work for him as the key did for the one
  // before.
  driver->Tap("itemGameButton");
  driver->Step(0.6f);
  EXPECT_GT(Distance(before, recruit->node->Position()), 3);
}

TEST_F(ZombieTest, ThePointerToASurvivorKeepsClearOfTheControls) {
  Stage(Thor);
  Node& root = World::Current().Root();
  const Node& badge = *root.Find("RescuePointer/badge");
  // Each direction sends the pointer towards the corner where the named control sits.
  for (const auto& [away, control] :
       {std::pair(Vec2(-30, -20), "joystick"), std::pair(Vec2(30, -12), "itemGameButton"),
        std::pair(Vec2(-30, -6), "joystick"), std::pair(Vec2(30, -9), "itemGameButton")}) {
    SCOPED_TRACE(testing::Message() << away.x << ", " << away.y);
    Manager().Stranded()->node->SetPosition(Leader().node->Position() + away);
    driver->Frame();
    ASSERT_TRUE(badge.IsActiveInTree());
    // The area the badge covers, a square 108 wide around its centre, in the canvas units of the
    // control's own area.
    const Rect mark = Rect::Around(badge.Position(), Vec2(108));
    EXPECT_FALSE(mark.Overlaps(Box::Of(*root.FindBelow(control)).CanvasArea()));
  }

  // In sight, but under the stick.
  const Vec2 under = CanvasToWorld(root.FindBelow("joystick")->Position());
  // A node's position is not at the chest, so the offset is taken away to bring the chest itself
  // under the stick.
  Manager().Stranded()->node->SetPosition(under - kChest);
  driver->Frame();
  EXPECT_TRUE(badge.IsActiveInTree());
  // Close by and in plain sight, he needs no pointer.
  Manager().Stranded()->node->SetPosition(Leader().node->Position() + Vec2(3, 0));
  driver->Frame();
  EXPECT_FALSE(badge.IsActiveInTree());
}

TEST_F(ZombieTest, NoSurvivorIsStrandedWhileOneOfTheScenesOwnWaits) {
  Stage();
  // Takes in the survivor who is already waiting, so that the one placed below is the only one
  // stranded.
  Recruit();
  ASSERT_FALSE(Manager().Stranded());
  Node& placed = InstantiateAt("zombie/gunner", Leader().node->Position() + Vec2(8, 0));
  placed.tag = kStrandedTag;  // As the scene would have it.
  driver->Frame();
  Manager().SpawnPlayerRescue();
  const auto members = World::Current().Scene().GetAllBelow<CharacterZombieBase>();
  EXPECT_EQ(
      std::ranges::count_if(members, [](const auto& member) { return member->node->tag == kStrandedTag; }),
      1);
  // The one left waiting must be the one placed here, not a newcomer who replaced him.
  EXPECT_EQ(Manager().Stranded()->node, &placed);
}

TEST_F(ZombieTest, CoinsPickedUpTogetherShowTheirWorthApart) {
  Stage();
  for (const float x : {2.f, 2.3f, 2.1f})
    ContentMgr::GetItem("CoinIngame", Leader().node->Position() + Vec2(x, 0.1f));
  size_t mostShown = 0;
  // Each frame is checked as the leader walks over the coins, because the texts move and could
  // meet at any moment.
  for (int frame = 0; frame < 40; ++frame) {
    driver->Press(Key::Right, 1.f / 60);
    std::vector<float> heights;
    for (const Ref<WorldText>& text : World::Current().Scene().GetAllBelow<WorldText>())
      if (text->node->name == "valueText" && text->node->IsActiveInTree())
        heights.push_back(text->node->Position().y);
    // Once sorted, only neighbours need comparing. With one text or none there is no pair, and the
    // loop does nothing.
    std::ranges::sort(heights);
    for (size_t above = 1; above < heights.size(); ++above)
      EXPECT_GT(heights[above] - heights[above - 1], 0.5f) << "frame " << frame;
    mostShown = std::max(mostShown, heights.size());
  }
  // Without this the test would pass even if the three texts were never up together.
  EXPECT_EQ(mostShown, 3u);
  EXPECT_EQ(Manager().CoinCollect(), 3 * RemoteConfigHolder::Instance().gameConfig.coinCollectBattle);
}

TEST_F(ZombieTest, GunnersKeepTheirTargetAndPreferOneThatIsInViewAndNotUponThem) {
  Stage();
  const auto targetIs = [&](const ZombieBase* zombie) {
    // Gives the leader a moment to choose before his target is compared. A null zombie means that
    // he should have none.
    driver->Step(0.1f);
    return Leader().Target().Get() == (zombie ? zombie->node : nullptr);
  };
  // Too far off to be in view, so it is no target even though nothing else is near.
  Place({17, 0});
  EXPECT_TRUE(targetIs(nullptr));
  // Almost upon him, yet taken while there is no better one.
  EXPECT_TRUE(targetIs(&Place({1.5f, 0})));
  ZombieController& far = Place({0, -5});
  EXPECT_TRUE(targetIs(&far));
  // Nearer than the current target at 5 and not too close, but a target once chosen is kept.
  Place({-3, 0});
  EXPECT_TRUE(targetIs(&far));

  // Straight down, which only a blaster that turns can hit.
  Leader().CharacterCanShoot(true);
  driver->Step(2);
  EXPECT_LE(far.CurrentHealth(), kSturdy - 5);
}

TEST_F(ZombieTest, TheSkillsShieldStopsOneBlowAndTheRevivesStopsAllForAWhile) {
  Stage(Shield);
  driver->Press(Key::R);
  driver->Step(0.5f);
  // Two blows at the same moment, and neither may kill. The shield is used up by then, as the blow
  // 0.3 seconds later shows.
  Leader().CheckDead();
  Leader().CheckDead();
  EXPECT_FALSE(Leader().IsDead());
  driver->Step(0.3f);
  Leader().CheckDead();
  ASSERT_TRUE(Leader().IsDead());

  Manager().Revive();
  // Keeps the zombies from adding blows of their own, so that only those below count.
  for (const auto& zombie : Living()) zombie->SetFollowPlayer(false);
  // The blows fall at 0, 1.05, 2.1, 3.15 and 4.2 seconds and must do nothing. The one after the
  // loop, at 5.25, must kill, so the protection ends between the last two.
  for (int blow = 0; blow < 5; ++blow) {
    Leader().CheckDead();
    EXPECT_FALSE(Leader().IsDead());
    driver->Step(1.05f);
  }
  Leader().CheckDead();
  EXPECT_TRUE(Leader().IsDead());
}

TEST_F(ZombieTest, StrikingSkillsHurtWhatIsNearAndLeaveADeadCasterLying) {
  for (const ItemGameType skill : {Hulk, Thor, Katana}) {
    SCOPED_TRACE(NameOf(skill));
    Stage(skill);
    // One zombie within reach of each skill and one beyond it.
    const ZombieController &near = Place({2.6f, 0}), &far = Place({8.5f, 0});
    driver->Press(Key::R);
    driver->Step(1.4f);
    EXPECT_LE(near.CurrentHealth(), kSturdy - 7);
    EXPECT_EQ(far.CurrentHealth(), kSturdy);

    // Waits out the cooldown, as the skill has to be cast a second time.
    driver->Step(13);
    driver->Press(Key::R);
    driver->Step(0.4f);
    // Kills the caster in the middle of the strike. The end of the skill must not put another move
    // in place of the one for dying.
    Leader().CheckDead();
    driver->Step(1.5f);
    const Ref<Skeleton> body = Leader().node->GetBelow<Skeleton>();
    EXPECT_TRUE(body->IsRunning());
    EXPECT_EQ(body->Current().MoveName(), CharacterState::Die.front());
  }
}

// Each of the squad stands on a pale rim, and so does the giant that Grow makes of one, as wide for its size
// while it swells, stomps and shrinks back. The leader's mark, which would sit on the giant's face, waits for
// the body to come back.
TEST_F(ZombieTest, TheGiantKeepsTheSquadsRimForItsSizeAndTheMarkOffItsFace) {
  Stage(Hulk);
  // Divides the rim by the figure's drawn height, its node's scale times that of its root bone. A
  // rim of 0.1 at height 2 and one of 0.05 at height 1 both give 0.05.
  const auto rimForSize = [](Skeleton& figure) {
    const float height = Length(figure.node->WorldTransform().y) * Length(figure.BonePlace("root").y);
    return figure.RimWidth().y / height;
  };
  Skeleton& body = *Leader().node->Find("MainSkeleton")->Get<Skeleton>();
  Skeleton& giant = *Leader().node->Find("hulkSkeleton")->Get<Skeleton>();
  const Node& mark = *Leader().node->Find("nameDisplay/leaderMark");
  const float bodyRim = rimForSize(body);
  // With no rim at all, the comparisons below would hold for nothing.
  ASSERT_GT(bodyRim, 0);
  EXPECT_EQ(giant.outlineColor, body.outlineColor);
  ASSERT_TRUE(mark.IsActiveInTree());

  driver->Press(Key::R);
  driver->StepUntil([&] { return giant.node->IsActiveInTree(); }, 1);
  // Starting values beyond what is expected, so that the first frame replaces both.
  float least = 10, most = 0;
  // Ends when the giant is gone or after 150 frames. The check after the loop tells the two apart.
  for (int frame = 0; frame < 150 && giant.node->IsActiveInTree(); ++frame) {
    const float height = Length(giant.BonePlace("root").y);
    least = std::min(least, height), most = std::max(most, height);
    EXPECT_NEAR(rimForSize(giant), bodyRim, bodyRim / 100) << "frame " << frame;
    EXPECT_FALSE(mark.IsActiveInTree()) << "frame " << frame;
    driver->Frame();
  }
  EXPECT_GT(most, 1.3f * least);  // It did grow.
  EXPECT_FALSE(giant.node->IsActiveInTree());
  EXPECT_TRUE(mark.IsActiveInTree());
}

TEST_F(ZombieTest, AFallenGunnersShadowStaysUnderItsBody) {
  // Tries the leader as he is and mirrored, since the body then falls to the other side.
  for (const float side : {1.f, -1.f}) {
    SCOPED_TRACE(side);
    Stage();
    Leader().SetScale(side);
    Leader().CheckDead();
    driver->Step(1.6f);
    const Ref<Skeleton> body = Leader().node->Find("MainSkeleton")->Get<Skeleton>();
    // A lying body is centred between hips and head, not at its node, so that is where the shadow
    // belongs.
    const float middle = (body->BonePosition("hips").x + body->BonePosition("head").x) / 2;
    EXPECT_NEAR(Leader().node->Find("Shadow")->Position().x, middle, 0.35f);
  }
}

// --- Zombies

TEST_F(ZombieTest, EveryEnemyFellsAGunnerWhoStandsAndMissesOneWhoRunsInTime) {
  constexpr float kHumanReaction = 0.25f;
  for (const char* enemy : {"zombie", "boss1", "boss2", "boss3", "boss4", "boss5"}) {
    for (const bool runs : {false, true}) {
      SCOPED_TRACE(testing::Message() << enemy << (runs ? ", running" : ", standing"));
      Stage();
      const auto zombie =
          InstantiateAt(std::string("zombie/") + enemy, kOpenGround - Vec2(4, 0)).Get<ZombieBase>();
      zombie->SetFollowPlayer(true);
      // An enemy stops chasing when it begins its attack, and the time to react is counted from
      // there.
      ASSERT_TRUE(driver->StepUntil([&] { return !zombie->IsChasing(); }, 3));
      driver->Step(kHumanReaction);
      // Both cases last one second, so that running is the only difference.
      runs ? driver->Press(Key::Right, 1) : driver->Step(1);
      // Dead when standing and alive when running, which means that the two flags must differ.
      EXPECT_NE(Leader().IsDead(), runs);
      // The loss breaks off the attack, which must not leave its hitbox out.
      for (const auto& hitbox : zombie->node->GetAllBelow<ZombieAttackCollider>())
        EXPECT_FALSE(hitbox->IsRunning());
    }
  }
}

// A boss's swipe lands later than a zombie's, with the same sound, and its slam later still: each is heard
// loudest within a frame of its blow. One that dies before its blow lands is not heard striking.
TEST_F(ZombieTest, EachEnemysBlowIsHeardAsItLandsAndNeverFromTheDead) {
  // One and a half frames, or 0.025 seconds: half a frame more than the one allowed, so that
  // rounding cannot fail it.
  constexpr double kWithin = 1.5 / 60;  // Seconds.
  const auto hitboxOut = [](const ZombieBase& zombie) {
    return std::ranges::any_of(zombie.node->GetAllBelow<ZombieAttackCollider>(),
                               [](const auto& hitbox) { return hitbox->IsRunning(); });
  };
  for (const char* enemy : {"zombie", "boss1", "boss2", "boss3", "boss4", "boss5"}) {
    SCOPED_TRACE(enemy);
    Stage();
    // Made anew for each enemy, because Stage starts a new game. The plain pointer is kept only to
    // read what was played.
    auto* speakers = new TimedSpeakers;  // The mixer owns it.
    Audio().SetDevice(std::unique_ptr<platform::SoundDevice>(speakers));
    Leader().SetCanAim(false);  // So that it takes blow after blow.
    const auto zombie =
        InstantiateAt(std::string("zombie/") + enemy, kOpenGround - Vec2(4, 0)).Get<ZombieBase>();
    const auto animation = zombie->node->Get<CharacterAnimationController>();
    zombie->SetFollowPlayer(true);

    // Waits for its next attack of that move, and gives how many sounds had started before it.
    const auto nextAttack = [&](std::string_view move) -> std::optional<size_t> {
      for (int attacks = 0; attacks < 20; ++attacks) {
        // Waits for the chase first, so that an attack already under way is not taken for the next
        // one.
        driver->StepUntil([&] { return zombie->IsChasing(); }, 3);
        // Counted before the attack begins, so that the sounds since then include its own from the
        // start.
        const size_t skipped = speakers->started.size();
        if (!driver->StepUntil([&] { return !zombie->IsChasing(); }, 3)) break;
        if (animation->CurrentAnimationState() == move) return skipped;
      }
      ADD_FAILURE() << "no " << move;
      return std::nullopt;
    };
    // Looks for either sound, so that the check for exactly one also catches both being played for
    // one blow.
    const auto attackSounds = [&](size_t skipped) {
      std::vector<TimedSpeakers::Start> heard = speakers->StartedSince(skipped, "ZombieAttackOneHand");
      std::ranges::copy(speakers->StartedSince(skipped, "ZombieAttackTwoHand"), std::back_inserter(heard));
      return heard;
    };

    // An enemy without this move is tested on its first attack alone.
    const bool slams = animation->characterSkeleton->HasMove("attack2");
    for (const char* move : {"attack1", "attack2"}) {
      if (!slams && move == std::string_view("attack2")) continue;
      const std::optional<size_t> skipped = nextAttack(move);
      if (!skipped) continue;
      const double started = Time().Now();
      // Stops at the frame in which the hitbox comes out, which is taken as the moment of the
      // blow.
      ASSERT_TRUE(driver->StepUntil([&] { return hitboxOut(*zombie); }, 2)) << move;
      const std::vector<TimedSpeakers::Start> heard = attackSounds(*skipped);
      ASSERT_EQ(heard.size(), 1u) << move;
      // A sound begun at 10 seconds and loudest 0.4 into its clip peaks at 10.4, and the blow must
      // land within 0.025 of that.
      EXPECT_NEAR(heard[0].at + heard[0].clip.loudest, Time().Now(), kWithin)
          << move << ", which lands " << Time().Now() - started << " s in";
    }

    // Killed while it rears up, its sound started and its blow still to come.
    const char* move = slams ? "attack2" : "attack1";
    const std::optional<size_t> skipped = nextAttack(move);
    if (!skipped) continue;
    // The slam takes longer to land than the swipe, so it can be broken off later.
    driver->Step(slams ? 0.7f : 0.3f);
    // If the blow had already landed, killing the enemy now would prove nothing about its sound.
    ASSERT_FALSE(hitboxOut(*zombie)) << move;
    const std::vector<TimedSpeakers::Start> heard = attackSounds(*skipped);
    ASSERT_EQ(heard.size(), 1u) << move;
    Slay(*zombie);
    driver->Step(0.05f);
    // The sound has to be cut off, not left to play out.
    EXPECT_FALSE(speakers->voices.contains(heard[0].voice)) << move;
  }
}

TEST_F(ZombieTest, AnExplodingZombieSparesNeitherSideWithinItsRing) {
  Stage();
  const ZombieController& bystander = Place({6, 0});
  // Hit directly and not through Slay, which would make it an ordinary zombie before it died.
  Place({4, 0}, Kind::Boom).Hit(kSturdy);
  // The blast at 4 reaches 2 units to the bystander at 6 and takes 3 off its health, while the
  // leader, 4 away, is spared.
  EXPECT_EQ(bystander.CurrentHealth(), kSturdy - 3);
  EXPECT_FALSE(Leader().IsDead());
  // At 2.5 the leader is within the ring, so its edge lies somewhere between 2.5 and 4 from the
  // blast.
  Place({-2.5f, 0}, Kind::Boom).Hit(kSturdy);
  EXPECT_TRUE(Leader().IsDead());
}

}  // namespace
}  // namespace nine
