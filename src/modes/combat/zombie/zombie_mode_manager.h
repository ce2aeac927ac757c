// Zombie: steer a squad that fires by itself through waves of rag dolls, the last of which brings a boss.
#pragma once

#include <vector>

#include "core/level/level_manager.h"
#include "framework/utils/single_joystick.h"
#include "modes/combat/zombie/character_zombie_base.h"

namespace nine {

struct WaveProgress {
  int current;  // Released and not yet dead.
  int total;    // As a spawn point last reported it, so `current` may be higher while others release.
  int turn;
  int totalTurn;
  int bossID;
  bool justChangeBossImage;
};

class ZombieModeManager final : public ModeManager<ZombieModeManager, ModeGameType::ZombieAttack> {
 public:
  void Describe(Fields& fields) override;

  int CoinCollect() const override { return coinCollect; }
  bool CanRevive() const override { return true; }
  void SpinItemGameCompleted(ItemGameType item) override;

  // --- For the menu

  void PlayGame();
  // The skill stays, to be used again after each cooldown.
  void UseSkill();

  Signal<const WaveProgress&> actionUpdateTurnData;
  Signal<float> actionCountdownSkill;

  // --- The squad

  // The living, in the order they joined.
  const std::vector<Ref<CharacterZombieBase>>& ListPlayer() const { return listPlayer; }
  // Who casts the skill: the first of the living, or else the last to fall.
  CharacterZombieBase& Player() const { return *player; }
  void AddPlayerToList(Ref<CharacterZombieBase> member);
  void RemovePlayerToList(Ref<CharacterZombieBase> member);

  Vec2 DirectionMoveJoystick() const;
  Vec2 GetPosPlayerFollowRb() const { return posPlayerFollowRb->Position(); }
  void CollectCoin(int value) { coinCollect += value; }
  void CountdownSkill(float seconds) { actionCountdownSkill.Emit(seconds); }

  // Strands a survivor out of sight, unless one is waiting already.
  void SpawnPlayerRescue();
  // One who waits to be fetched, if any.
  Ref<CharacterZombieBase> Stranded() const;
  void AddStranded(Ref<CharacterZombieBase> survivor);

  // --- The waves

  void ZombieDead();

 private:
  static constexpr int kUnknownBoss = 5;  // Its icon is a question mark.

  void SetUpLevel() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnRevive() override;

  void MovePosFollow();
  Vec2 FindCenterOfTransforms() const;
  void CheckCharacterDead();
  void Win();

  void StartSpawnZombie();
  Routine SpawnZombie(int value, Ref<Node> point);
  void SpawnBoss(Vec2 position);
  void CheckWaveCleared();
  Routine NextSpawnZombie();
  void ReportWave(bool justChangeBossImage = false);

  Ref<CharacterZombieBase> player;
  std::string zombieLevelData;
  Prefab playerPrefab;
  Prefab zombiePrefab;
  std::vector<Prefab> bossZombiePrefab;
  std::vector<Ref<Node>> listPosSpawnZombie;  // The first child of each is its marker.
  std::vector<Ref<Node>> listPosSpawnRescue;
  Ref<Node> posPlayerFollowRb;  // Trails the squad's centre, for the camera and for stragglers.
  bool rescueEachWave = false;

  Ref<SingleJoystick> singleJoystick;
  std::vector<Ref<CharacterZombieBase>> listPlayer;
  std::vector<Ref<CharacterZombieBase>> listStranded;  // And some who were, until another is added.
  int coinCollect = 0;

  int turn = 0;  // Counts down to 0.
  int totalTurn = 0;
  int currentZombieOfTurn = 0;
  int totalZombieOfTurn = 0;
  int pointsReleasing = 0;
  bool waitNextSpawnZombie = false;
  int bossID = kUnknownBoss;
  int bossHeath = 0;
};

}  // namespace nine
