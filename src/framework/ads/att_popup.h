// The tracking-consent gate of the start-up: a panel that comes once, on a system that asks for consent.
#pragma once

#include "engine/ui/button.h"
#include "framework/singletons/singleton.h"

namespace nine::inline Quorvel {

class ATTPopup final : public SceneSingleton<ATTPopup> {
 public:
  void Describe(Fields& fields) override;

  // True if the panel is up, and `callBack` will follow it. False if there is nothing to ask: go on at once.
  bool CheckATTReadly(Callback<> callBack);
  // The panel's button.
  void NextClick();

 private:
  void OnStart() override;

  Ref<Node> attPreObject;
  Ref<Button> nextBtn;

  std::vector<Callback<>> nextAction;
};

}  // namespace nine::inline Quorvel
