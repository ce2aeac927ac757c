#include "services/device_id.h"

#include <random>

#include <fmt/core.h>

#include "engine/device/device.h"

namespace nine {
namespace {

std::string IdPath() { return DataFolder() + "/device_id"; }

// Not from the run's generator, which would give every player the same one.
std::string MakeId() {
  std::random_device source;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace

DeviceIdentity::DeviceIdentity(std::string fixed) : id(std::move(fixed)) {
  if (!id.empty()) return;

  const std::optional<std::string> stored = Files().Read(IdPath());
  id = stored.value_or("");
  id.erase(id.find_last_not_of("\r\n") + 1);
  if (!id.empty()) return;

  id = MakeId();
  // One that is there and cannot be read today is still the only key to the player's save.
  state = !stored && Files().Exists(IdPath()) ? State::StandIn : State::Unstored;
  MakePermanent();
}

bool DeviceIdentity::MakePermanent() {
  if (state == State::Unstored && !Files().Replace(IdPath(), id)) state = State::Permanent;
  return state == State::Permanent;
}

}  // namespace nine
