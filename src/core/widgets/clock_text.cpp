/*
 * Writes each value of the countdown to the label, with colour, beep and punch decided from that
 * value alone. OnStart connects it to the level's clock.
 */
#include "core/widgets/clock_text.h"

#include "core/level/level_manager.h"
#include "engine/data/palette.h"
#include "framework/audio/audio_manager.h"
#include "framework/utils/string_format.h"

namespace nine {
namespace {

constexpr int kFirstBeep = 9;

}  // namespace

void ClockText::ChangeTextTimeCountdownGamePlay(int value) {
  label->SetText(StringFormat::FormatTime("mm:ss", value));
  label->SetColor(value <= kFirstBeep ? palette::kDanger : palette::kWhite);
  // Zero stays in the danger colour but makes no beep.
  if (value < 1 || value > kFirstBeep) return;
  Shot("coundown");
  label->node->Punch();
}

void ClockText::OnStart() {
  const Ref<LevelManager> manager = LevelManager::Current();
  const Ref<LevelClock> clock = manager ? manager->Countdown() : nullptr;
  // Without a manager or a countdown the label is left alone, for a mode that calls the method
  // itself.
  if (!clock) return;
  // Shows the present value before the clock's first signal arrives.
  ChangeTextTimeCountdownGamePlay(clock->TimeCountDown());
  clock->actionChangeTextCountDown.Connect(this, &ClockText::ChangeTextTimeCountdownGamePlay);
}

}  // namespace nine
