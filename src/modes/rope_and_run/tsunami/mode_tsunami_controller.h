// Keeps a column of runners in single file behind a spot, and passes presses to whoever is in front.
#pragma once

#include <vector>

#include "framework/singletons/singleton.h"
#include "modes/rope_and_run/tsunami/player_tsunami.h"

namespace nine {

class ModeTsunamiController final : public SceneSingleton<ModeTsunamiController> {
 public:
  void Describe(Fields& fields) override;

  // Front to back.
  const std::vector<Ref<PlayerTsunami>>& ListPlayerRun() const { return playersRun; }
  PlayerTsunami& PlayerTop() const { return *playersRun.front(); }
  float PosXStart() const { return posSpaw->Position().x; }
  float PosXPlayerFirst() const { return PlayerTop().node->Position().x; }

  void StartPlayerRun() { isPlayGame = true; }
  void EventDown();
  void EventUp();

  Signal<PlayerTsunami&> leaderJumped;

 private:
  void OnFixedStep() override;

  std::vector<Ref<PlayerTsunami>> playersRun;
  Ref<Node> posSpaw;
  bool isPlayGame = true;
  bool isEventDown = false;
};

}  // namespace nine
