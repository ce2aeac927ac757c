/*
 * Logs an error with as much of its origin as the culprit gives; a null culprit fails both casts
 * and leaves the message alone.
 */
#include "engine/base/guard.h"

#include "engine/scene/component.h"
#include "platform/log.h"

namespace nine {

void ReportFault(const Object* culprit, const std::exception& error) {
  if (const auto* component = dynamic_cast<const Component*>(culprit)) {
    LogError("{} on {}: {}", component->Kind(), component->node->Path(), error.what());
  } else if (const auto* node = dynamic_cast<const Node*>(culprit)) {
    LogError("{}: {}", node->Path(), error.what());
  } else {
    LogError("{}", error.what());
  }
}

}  // namespace nine
