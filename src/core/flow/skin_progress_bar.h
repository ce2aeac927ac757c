// The win screen's count of wins towards the next offer of a hero.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nine {

class SkinProgressBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Counts this win, and shows the bar as it stood before. Gives whether the win fills it.
  bool CheckSkinCompleteProgress();
  // Shows the win being added.
  Routine UpdatePercentFillSkinComplete();
  // Empties a full bar as the offer opens. Only now is the win that filled it stored, so a player who quits
  // sooner gets the offer at the next win.
  void Redeem();

 private:
  void ShowPercent(float share);

  Ref<Node> coverSkinCompleteImage;  // Lights the bar up while it fills.
  Ref<Image> skinCompleteFillImage;
  Ref<Label> skinCompleteProgressText;

  // From 0 to 1.
  float before = 0;
  float after = 0;
};

}  // namespace nine
