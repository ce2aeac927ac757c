// A label that keeps itself up to date with a balance or a level of the player's record.
#pragma once

#include <string>

#include "engine/ui/label.h"

namespace nine {

class TextData final : public Component {
 public:
  // The plain level types are Red Green Light's. LevelOfMode is that of whichever mode is being played.
  enum class TextType {
    Coin,
    LevelWin,
    Level,
    NextLevel,
    LevelNonTitle,
    NextLevelNonTitle,
    LevelGameTug,
    LevelGlassBridge,
    Diamond,
    LevelCandy,
    LevelMarbles,
    LevelOfMode,
  };

  void Describe(Fields& fields) override;
  void UpdateText();

 private:
  void OnEnable() override;
  void OnDisable() override;
  std::string Wording() const;

  TextType textType = TextType::Coin;
  Ref<Label> txtOut;
};

}  // namespace nine
