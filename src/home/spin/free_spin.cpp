#include "home/spin/free_spin.h"

#include "core/data/game_data.h"
#include "engine/time/wait.h"
#include "framework/ads/world_time_api.h"
#include "framework/events/event_dispatcher.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/utils/string_format.h"

namespace nine {

int64_t SecondsBetweenFreeSpins() {
  return int64_t(RemoteConfigHolder::Instance().spinConfig.timeResetSpin) * 3600;
}

int64_t SecondsUntilFreeSpin() {
  // A stored text that does not parse counts as never.
  const std::optional<DateTime> last = StringFormat::StringToDateTime(GameData::I().TimeSpin());
  if (!last) return 0;
  return SecondsBetweenFreeSpins() - (WorldTimeAPI::Instance().GetCurrentDateTime().seconds - last->seconds);
}

void FreeSpinBadge::Describe(Fields& fields) { fields.Required("badge", badge); }

// A spin that is taken, and a free one that comes back while the hub is open.
void FreeSpinBadge::OnCreate() { RegisterListener(this, EventID::UpdateData, &FreeSpinBadge::Refresh); }

Routine FreeSpinBadge::Watch() {
  while (true) {
    Refresh();
    co_await RealSeconds(1);
  }
}

// The wheel starts the wait again when it finds the clock set back, so a wait longer than the whole is not
// free either.
void FreeSpinBadge::Refresh() { badge->SetActive(SecondsUntilFreeSpin() <= 1); }

}  // namespace nine
