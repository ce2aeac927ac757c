/*
 * Turns layer names into bit positions and sets of names into 64-bit masks. An unknown name gets
 * the next free number, even when only a mask mentions it.
 */
#include "engine/physics/layers.h"

#include <algorithm>

#include "engine/data/data.h"
#include "engine/scene/world.h"

namespace nine {
namespace {

struct LayerNames {
  std::vector<std::string> list{"Default"};
};

uint64_t BitOf(std::string_view name) { return uint64_t(1) << LayerNumber(name); }

}  // namespace

LayerMask::LayerMask(std::initializer_list<std::string_view> names) : bits(0) {
  for (const std::string_view name : names) bits |= BitOf(name);
}

void Read(const Data& data, LayerMask& out) {
  out.bits = 0;
  for (const Data& name : data.IsList() ? data.Items() : std::vector{data}) out.bits |= BitOf(name.Text());
}

int LayerNumber(std::string_view name) {
  if (name.empty()) return 0;
  std::vector<std::string>& names = PerRun<LayerNames>().list;
  const auto number = std::ranges::find(names, name) - names.begin();
  // With 64 names held, a new one is found at position 64, past the last bit of a mask, so it
  // throws before adding; known names still resolve.
  if (number == kMostLayers) throw DataError("too many physics layers; reuse one for " + std::string(name));
  if (number == std::ssize(names)) names.emplace_back(name);
  return int(number);
}

}  // namespace nine
