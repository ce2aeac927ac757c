/*
 * Stages a fight for timing. RaiseHorde loads the mode through the driver, tops the field up with
 * zombies of a million health each, and only then gathers the squad and adds a component that
 * feeds arrow keys to the input. Whatever it steps on the driver is setup, over before it returns.
 */
#include "horde.h"

#include "engine/input/input.h"
#include "modes/combat/zombie/zombie_base.h"
#include "modes/combat/zombie/zombie_mode_manager.h"
#include "playtest/shortcuts.h"

namespace nine {
namespace {

constexpr size_t kSquad = 6;
constexpr int kEndlessHealth = 1'000'000;
constexpr float kSideSeconds = 1.6f;
constexpr Vec2 kFirstCorner{-4, 4};

// Holds each arrow in turn.
class SquareDance final : public Component {
  void OnStart() override { Dance(); }

  // Each key is released before the next goes down, so two are never held at once. Four sides of
  // 1.6 seconds make a lap of 6.4.
  Routine Dance() {
    for (;;) {
      for (const Key key : {Key::Right, Key::Down, Key::Left, Key::Up}) {
        Input().Feed(KeyEvent{key, true});
        co_await Seconds(kSideSeconds);
        Input().Feed(KeyEvent{key, false});
      }
    }
  }
};

void Muster(ZombieModeManager& manager) {
  // Members already listed count, so with one present five recruits join. The loop ends only
  // because AddPlayerToList lengthens the list.
  while (manager.ListPlayer().size() < kSquad) {
    const auto recruit = InstantiateAt("zombie/gunner", {}).Get<CharacterZombieBase>();
    recruit->Rescue();
    manager.AddPlayerToList(recruit);
  }
  for (const auto& member : manager.ListPlayer()) {
    member->node->SetPosition(kFirstCorner + Random().InCircle(1));
    member->SetReady(true);
    member->SetCanAim(false);
  }
}

}  // namespace

void RaiseHorde(playtest::Driver& driver, int zombies) {
  playtest::LoadMode(driver, ModeGameType::ZombieAttack);
  driver.TapWhenReady("playButtonEvent");
  ZombieModeManager& manager = ZombieModeManager::Instance();
  manager.Player().SetReady(false);
  driver.Step(1.2f);  // The first wave comes out.

  // Followers already out count towards the total.
  while (int(PathFollower::All().size()) < zombies)
    InstantiateAt("zombie/zombie", Direction(Random().Range(0.f, 360.f)) * Random().Range(4.f, 9.f));
  for (const auto& zombie : World::Current().Scene().GetAllBelow<ZombieBase>()) {
    zombie->SetHealth(kEndlessHealth);
    zombie->SetFollowPlayer(true);
  }
  Muster(manager);
  World::Current().Scene().AddChild("Dance").Add<SquareDance>();
  driver.Step(2);
  fmt::print("\nZombie: {} zombies and a squad of {}\n", PathFollower::All().size(),
             manager.ListPlayer().size());
}

}  // namespace nine
