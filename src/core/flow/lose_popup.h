// The end of every lost level: a revive for a video where the mode allows one, or else another try.
#pragma once

#include "core/data/mode_game_type.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/base_ui_menu.h"

namespace nine {

class LosePopup final : public BaseUIMenu {
 public:
  void Describe(Fields& fields) override;
  // One flag, true if absent: whether there is time for a revive. Only Red Green Light and Battle heed it.
  void Init(const InitParams& initParams) override;

 private:
  enum class State { OfferingRevive, Watching, OfferingReplay, Replaying };

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  void OfferRevive();
  void OfferReplayAlone();
  Routine ShowReplay();
  Routine SetTimeWaitRevive();

  void ReviveClick();
  void OnReviveVideo(bool completed);
  void ReplayClick();

  // In Battle the offer runs out.
  bool HasCountdown() const { return mode == ModeGameType::Battle; }

  Ref<Label> title;
  Ref<Button> btnReplay;         // The quiet one, under a revive.
  Ref<Button> btnReplayNewMode;  // The big one, where there is no revive.
  Ref<Button> btnRevive;
  Ref<Label> waitTimeReviveText;
  Ref<Skeleton> dieBoxSkeleton;
  Ref<Skeleton> hero;  // The player's own, moping beside the panel.
  int timeWaitReviveBattle = 5;

  ModeGameType mode = ModeGameType::RedGreenLight;
  State state = State::OfferingReplay;
  int currentTimeWaitReviveBattle = 0;
  Routine countdown;
};

}  // namespace nine
