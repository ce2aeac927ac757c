// Everything that the shared screens need to know about a mode and that never changes.
#pragma once

#include <optional>
#include <string_view>

#include "core/data/mode_game_type.h"
#include "framework/analytics/analytic_id.h"

namespace nine {

struct ModeInfo {
  std::string_view title;  // The words of its card on the hub, in title case.
  std::string_view scene;

  // Analytics. The level's number is appended to each event.
  std::string_view startEvent;
  std::string_view startCountEvent;
  std::string_view completionEvent;
  std::string_view failureEvent;
  std::string_view reviveEvent;
  std::optional<AttributionEventToken> playToken;
  ScreenID screen;

  // Advert placements.
  InterPlaceID winInterstitial;
  InterPlaceID replayInterstitial;
  RewardPlaceID bonusVideo;
  RewardPlaceID reviveVideo;  // None in a mode that never revives.

  bool playsUnderBanner;  // The banner comes back when a popup that hid it closes.
};

const ModeInfo& InfoOf(ModeGameType mode);

// The mode that the record says is being played.
const ModeInfo& CurrentModeInfo();

}  // namespace nine
