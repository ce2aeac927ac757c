// The heart of a level: it gathers the crowd, turns the rope into their path, sends them off one by one,
// counts who is where, and ends the level.
#pragma once

#include <vector>

#include "engine/rope/wrapping_rope.h"
#include "framework/singletons/singleton.h"

namespace nine {

class GameRopeManager final : public SceneSingleton<GameRopeManager> {
 public:
  void Describe(Fields& fields) override;

  // --- The rope

  // Reads its present shape.
  void Calculate();
  const std::vector<Vec2>& WayPoints() const { return wayPoints; }
  const std::vector<Vec2>& WayPointsToMove() const { return wayPointsToMove; }
  float DistanceRope() const { return distanceRope; }

  // --- The crowd

  // One frame of holding, which sends off the next in line when it is due.
  void Timmer();
  bool GeneratDone() const { return generatDone; }
  int PeopleOnRope() const { return peopleOnRope; }
  void EnterRope();
  void LeaveRope();
  // After each death, once the dead has been counted off the rope.
  void PeopleDie();
  // Draws those who got across into the far black hole.
  Routine FlyBackholeIn(Callback<> callback = {});

  // --- The result. The first stands.

  // The celebration, in real time, and then LevelCompleted.
  Routine Celebrate(float delay);
  // Decides the loss now, and leaves a moment to see why before LevelFailed.
  void FailSoon();
  void CheckZombieMoveToTarget() { FailSoon(); }
  void LevelFailed();
  void LevelCompleted();

  Ref<Node> peopleParentTransform;
  Ref<Node> lastpos;                     // Where arrivals line up.
  std::vector<Ref<Node>> reachedpeople;  // In order of arrival.
  std::vector<Ref<Node>> listEnemies;    // Rag dolls on the far dock.
  int numberEnemiesKillInTargetDock = 0;
  int numberZombieKill = 0;  // Rag dolls along the way that nobody has taken on yet.

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnStartGame();
  void OnCompletedLevel();
  void CheckPeopleOnStart();

  // --- In game_rope_crowds.cpp

  Routine WalkPeopleIn();
  Routine BringOutOfBlackHole(Prefab kind, Vec2 spacing);
  Routine Emerge(Ref<Node> figure);
  Routine BringOutGirl();
  void GatherCrowd();

  Ref<WrappingRope> ropeparent;
  Ref<Node> startpos;       // The head of the queue.
  Ref<Node> waitingPerson;  // On the far dock from the start.
  Ref<Node> luggage;        // What the head of the queue has brought along.

  std::vector<Vec2> wayPoints;
  std::vector<Vec2> wayPointsToMove;
  float distanceRope = 0;

  std::vector<Ref<Node>> listPeople;  // In the order they leave.
  bool generatDone = false;           // They may.
  float time = 0;                     // Of holding, until the next one does.
  int spawnedno = 0;                  // How many have.
  int peopleOnRope = 0;
  int totalPeople = 0;  // Alive, with the stranded.
};

}  // namespace nine
