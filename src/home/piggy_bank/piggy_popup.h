// The piggy bank close up. Once it is full it can be broken, for twice as much after a video.
#pragma once

#include "core/effects/currency_flight.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class PiggyPopup final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void ShowBank(int64_t coins);
  void OnDoubleVideo(bool watched);
  void Break(int multiplier);
  Routine CoinMoves();

  Ref<Skeleton> pig;
  Ref<Image> slider;
  Ref<Label> txtvalue;
  Ref<Label> txtx2;
  Ref<Button> btnAds;
  Ref<Button> btnGetMore;
  Ref<Button> btnGet;
  Ref<CurrencyFlight> flight;
  Ref<Node> coinStartPos;
  Ref<Node> coinTargetPos;

  int64_t share = 0;       // What each flying coin is worth.
  int64_t coinsShown = 0;  // Drains as they land; the record's bank is empty from the press.
};

}  // namespace nine
