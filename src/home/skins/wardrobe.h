// What every way of getting a hero has in common.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace nine {

// `action` is "Unlock", "Use" or "Preview".
void ReportSkin(std::string action, int id);

// Makes the skin the player's own and their selection, and reports both.
void UnlockAndWear(int id);

// The heroes' portraits, for the cards below its node.
class LoadIconSkinById final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("listIconSkin", listIconSkin); }

  Sprite LoadIcon(int id) const;

 private:
  std::vector<Sprite> listIconSkin;
};

// Keeps the skeleton on its node dancing, one random dance after another.
class Dancer final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Wear(int skinId);

 private:
  void OnEnable() override { dancing = RandomDanceAnim(); }
  Routine RandomDanceAnim();

  Ref<Skeleton> skeleton;
  int fewestLoops = 1;
  int mostLoops = 1;
  Routine dancing;
};

}  // namespace nine
