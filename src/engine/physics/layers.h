// Sets of physics layers. A layer is any name that a node's `layer` holds; a node with none is on "Default".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace nine {

class Data;

// The default is every layer.
class LayerMask {
 public:
  LayerMask() = default;
  LayerMask(std::initializer_list<std::string_view> names);

  bool Has(int layer) const { return bits >> layer & 1; }

 private:
  friend void Read(const Data& data, LayerMask& out);

  uint64_t bits = ~uint64_t(0);
};

// One name, or a list of names.
void Read(const Data& data, LayerMask& out);

inline constexpr int kMostLayers = 64;

// Layers are numbered as they are first met.
int LayerNumber(std::string_view name);

}  // namespace nine
