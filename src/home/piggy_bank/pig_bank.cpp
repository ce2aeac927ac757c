/*
 * Keeps the fill bar and the pig's animation in step with the saved bank, redrawing on enable and
 * on each UpdateData, and opens the piggy popup when pressed.
 */
#include "home/piggy_bank/pig_bank.h"

#include "core/data/game_data.h"
#include "core/flow/global_ui_info.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/ui/canvas_manager.h"

namespace nine {

void PigBank::Describe(Fields& fields) {
  fields.Required("button", button);
  fields.Required("pig", pig);
  fields.Required("slider", slider);
}

void PigBank::OnCreate() {
  button->OnClick(this, [] { CanvasManager::Push(GlobalUIInfo::PiggyPopup); });
  RegisterListener(this, EventID::UpdateData, &PigBank::Refresh);
}

void PigBank::Refresh() {
  const float fill = RemoteConfigHolder::Instance().gameConfig.PiggyFill(GameData::I().CoinPig());
  slider->SetFill(fill);
  const std::string_view move = fill < 1 ? "home" : "full";
  // Playing only on a change keeps the loop from starting over at each UpdateData.
  if (pig->Current().MoveName() != move) pig->Play(move, {.loop = true});
}

}  // namespace nine
