/*
 * Checks an address against a short list of schemes and for control characters, and only then
 * passes it to Launch, which the derived class supplies.
 */
#include "platform/links.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

#include "platform/log.h"

namespace nine::platform {
namespace {

constexpr std::string_view kSchemes[] = {"http://", "https://",
                                         "appstream://"};  // The last opens the software store.

bool IsSafe(std::string_view address) {
  const auto opensIt = [address](std::string_view scheme) {
    return address.starts_with(scheme) && address.size() > scheme.size();
  };
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
  return std::ranges::any_of(kSchemes, opensIt) && std::ranges::none_of(address, isControl);
}

}  // namespace

bool LinkOpener::Open(const std::string& address) {
  if (IsSafe(address)) return Launch(address);
  LogWarning("A link was not opened: it is not a web or store address");
  return false;
}

bool DesktopLinks::Launch(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  LogWarning("A link could not be opened: {}", SDL_GetError());
  return false;
}

}  // namespace nine::platform
