// The running commentary of the service managers, which shows only when the debug log is on.
#pragma once

#include <string_view>

#include "platform/log.h"

namespace nine::inline Quorvel {

inline void ApiDebug(std::string_view content) { LogDebug("Tag Quorvel log {}", content); }

}  // namespace nine::inline Quorvel
