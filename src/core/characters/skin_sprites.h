// Still pictures of each hero and bot. Where a list has no entry for an id, its first is used.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "framework/singletons/singleton.h"

namespace nine {

// Portraits. The prefab characters/portraits has them all.
class GetIconSkinById final : public Component {
 public:
  void Describe(Fields& fields) override;

  Sprite GetSkinPlayer() const;
  // `index` counts from the first bot: it is the bot id less 2.
  Sprite GetIconBot(int index) const;

 private:
  std::vector<Sprite> listIconBot;
  std::vector<Sprite> listIconPlayerSkin;
};

// The head and body that a figure falls apart into. The prefab characters/pieces has them all.
class LoadIcoinDieById final : public SceneSingleton<LoadIcoinDieById> {
 public:
  void Describe(Fields& fields) override;

  Sprite GetHeadPlayer() const;
  Sprite GetBodyPlayer() const;
  Sprite GetHeadBot(int botId) const;
  Sprite GetBodyBot(int botId) const;

 private:
  std::vector<Sprite> listHeadBot;
  std::vector<Sprite> listBodyBot;
  std::vector<Sprite> listHeadPlayer;
  std::vector<Sprite> listBodyPlayer;
};

}  // namespace nine
