// The identifier of this installation. The save file is scrambled with it, so it belongs with the saves.
#pragma once

#include <string>

namespace nine {

class DeviceIdentity {
 public:
  // Reads the one in the data folder, or makes a random one. A World may be provided with a fixed one
  // instead.
  explicit DeviceIdentity(std::string fixed = "");

  // Never empty.
  const std::string& Id() const { return id; }

  // Whether the next run will have the same one. While it would not, this tries again to store it.
  bool MakePermanent();

 private:
  enum class State { Permanent, Unstored, StandIn };

  std::string id;
  State state = State::Permanent;
};

}  // namespace nine
