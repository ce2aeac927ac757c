// Reads the values that a key or a named pose sets.
#pragma once

#include "engine/skeleton/rig.h"

namespace nine {

// A pose being built up, key after key.
class PoseReader {
 public:
  explicit PoseReader(Rig& rig) : values(rig.rest), mentioned(rig.rest.size()), rig(rig) {}

  // Applies its "pose" first, then its values. Members named in `skip` are the caller's. Throws DataError.
  void Apply(const Data& pose, std::span<const std::string_view> skip = {});

  Pose values;
  std::vector<bool> mentioned;  // By channel.
  bool moved = false;           // Set by every value that is more than a switch.

 private:
  void ApplyNamed(const Data& name);
  void ApplyValue(std::string_view key, const Data& value);
  bool ApplyToBone(int bone, std::string_view field, const Data& value);
  bool ApplyToSlot(int slot, std::string_view field, const Data& value);
  bool ApplyToLimb(int limb, std::string_view field, const Data& value);
  float DepthBeside(int slot, const Data& neighbour, float side) const;

  // From that channel on.
  bool Set(int channel, std::initializer_list<float> run);

  Rig& rig;
  int depth = 0;
};

// A text, or each text of a list; none if it is not there.
std::vector<Data> OneOrMany(const Data& data);

}  // namespace nine
