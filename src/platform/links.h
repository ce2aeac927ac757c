// Opens web and store pages outside the game.
#pragma once

#include <string>

namespace nine::platform {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;

  // Addresses can come from downloaded feeds, so all but http, https and the store's are refused with a
  // warning. Gives whether the page was handed over.
  bool Open(const std::string& address);

 private:
  virtual bool Launch(const std::string& address) = 0;
};

// Hands the address to the desktop's own handler as one argument, never through a shell.
class DesktopLinks final : public LinkOpener {
  bool Launch(const std::string& address) override;
};

}  // namespace nine::platform
