// What analytics and attribution are told about banners, interstitials and videos.
#pragma once

#include <string_view>

#include "services/ad_service.h"

namespace nine::inline Quorvel {

// `place` is the name of the placement that last asked for that kind.
void ReportAdEvent(const AdEvent& event, std::string_view place);

}  // namespace nine::inline Quorvel
