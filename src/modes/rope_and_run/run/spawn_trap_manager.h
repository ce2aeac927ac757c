// Lays the track: a row of traps to the right of the runner, the checkpoint, things to pick up, and the
// rivals.
#pragma once

#include <vector>

#include "framework/singletons/singleton.h"

namespace nine {

class TrapInfor;

class SpawnTrapManager final : public SceneSingleton<SpawnTrapManager> {
 public:
  // A trap of a track made by hand, with clearances of its own.
  struct CustomTrap {
    int id = 0;
    float front = 0;
    float rear = 0;
  };

  void Describe(Fields& fields) override;

  // Each of these three replaces the whole track: with the level's own, with the start of an endless one, or
  // with a dozen random traps and the finish.
  void SpawnTrap();
  void SpawnOstrel();
  void SpawnTrapRace();
  // Adds a track made by hand under `parent`, with `mapdis` units between its traps. Every id needs a
  // template.
  void SpawnTrap2(const std::vector<CustomTrap>& traps, Ref<Node> parent, float mapdis);

  // An empty prefab if there is no such template.
  Prefab GetTrapById(int id) const;
  // Never the last template, which is the finish.
  std::vector<int> GetlistTrapRandom(int count) const;

  // Well back from where the trap killed, but always on the earlier half of the free track before it.
  float RevivePointBefore(const TrapInfor& trap, float killedAt) const;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Rewind();
  void ClearTrack();
  void LayTrap(const CustomTrap& trap, float spacing, Ref<Node> parent);
  void LayTrap(int id);
  void SpawnTrapInOstrel(const std::vector<int>& ids);
  void FreeWhatIsFarBehind();
  void SpawnBots();
  void Spawnbot(int stt);
  int DrawStartingMark();
  void SpawnDiamon();
  void SpawnSpecialItemDiamon(Vec2 point);
  void SpawnSpecialItem(Vec2 point);

  Prefab bot;
  Prefab checkpoint;
  std::vector<Prefab> listSpecialItem;
  std::vector<Prefab> listTrap;
  Ref<Node> player;
  Ref<Node> trapHolder;
  Ref<Node> botHolder;
  Ref<Node> itemHolder;

  int level = 1;
  bool isEndless = false;
  float distancemap = 0;  // Units of free track between traps.
  Vec2 startPos;
  Vec2 pos;            // The last trap laid,
  float lastRear = 0;  // and how far it reaches on.
  int trapsLaid = 0;
  std::vector<int> freeMarks;  // Units behind the runner at which a rival may yet start.
};

}  // namespace nine
