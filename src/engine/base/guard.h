// Keeps one piece of game code that throws from taking the frame down with it.
#pragma once

#include <exception>

namespace nine {

class Object;

// Logs the error, saying which node and component it came from if `culprit` is one.
void ReportFault(const Object* culprit, const std::exception& error);

// Runs `action` and gives true, or reports what it threw and gives false.
template <class Action>
bool Guarded(const Object* culprit, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    ReportFault(culprit, error);
    return false;
  }
}

}  // namespace nine
