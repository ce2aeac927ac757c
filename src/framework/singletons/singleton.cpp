/*
 * Logs the readable name of a type that has no instance and returns it, falling back on the raw
 * name.
 */
#include "framework/singletons/singleton.h"

#include <cstdlib>

#include <cxxabi.h>

#include "platform/log.h"

namespace nine::detail {

std::string ReportAbsentSingleton(const std::type_info& type) {
  // The demangled buffer comes from malloc, hence free.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  LogError("{} is nothing", name);
  return name;
}

}  // namespace nine::detail
