// What all skeletons of one kind share: bones, slots, skins and moves, read from assets/rigs/ (docs/rigs.md).
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/data/data.h"
#include "engine/skeleton/move.h"
#include "engine/skeleton/outfit.h"

namespace nine {

struct Bone {
  std::string name;
  int parent = -1;  // Always an earlier bone.
  Vec2 at;
  float angle = 0;
  Vec2 scale{1, 1};
  Vec2 axis{0, -1};  // What it stretches along: the way to its first child.
  float lag = 0;     // Seconds that it runs late in every move.
};

// Two bones that bend so that the bone after them lands on a target.
struct Limb {
  int target = 0;
  int upper = 0;
  int lower = 0;
  int end = 0;
  float bend = 1;
  float mix = 1;
  float give = 1;
  bool level = false;
  std::vector<int> carried;  // `upper` and every bone below it.
};

struct Slot {
  std::string name;
  int bone = 0;
  int part = 0;  // What it shows at rest.
  Vec2 at;
  float angle = 0;
  Vec2 scale{1, 1};
  Color color;
  Transform place;       // Of `at`, `angle` and `scale` together, on its bone.
  bool outlined = true;  // Part of the figure's shape, rather than a flash, a glow or a blow around it.
};

// Every value that a move can drive, in one flat list, so that poses blend without knowing what they hold. A
// channel is a place in that list: first those of each bone, then of each slot, then of each limb.
using Pose = std::vector<float>;

enum class BoneValue { X, Y, Angle, ScaleX, ScaleY, Stretch, Count };
enum class SlotValue { Red, Green, Blue, Alpha, Part, Depth, Count };
enum class LimbValue { Mix, Bend, Count };

enum class ChannelKind : uint8_t {
  Amount,
  Factor,  // Rests at 1, and two of them multiply.
  Angle,
  Switch,  // Has no values in between.
};

class Rig {
 public:
  static constexpr int kNoPart = 0;

  // Read once a run. Throws DataError.
  static Rig& Named(std::string_view name);

  // These give -1 for a name that it lacks.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  int FindLimb(std::string_view target) const;

  int Channel(int bone, BoneValue value) const { return bone * int(BoneValue::Count) + int(value); }
  int Channel(int slot, SlotValue value) const {
    return Channel(int(bones.size()), BoneValue::X) + slot * int(SlotValue::Count) + int(value);
  }
  int Channel(int limb, LimbValue value) const {
    return Channel(int(slots.size()), SlotValue::Red) + limb * int(LimbValue::Count) + int(value);
  }

  // Parts are numbered as they are first mentioned.
  int Part(std::string_view name);
  const std::vector<std::string>& Parts() const { return parts; }

  // Compiled on first use, since a scene plays few of a rig's moves. Null if there is none; throws DataError
  // if it is broken.
  const Move* FindMove(std::string_view name);
  bool HasMove(std::string_view name) const { return moveSources.contains(name); }
  bool HasSkin(std::string_view name) const { return skinSources.contains(name); }

  // Those skins together, over "default". One that it lacks adds nothing and is noted as missing.
  Outfit& Wearing(std::span<const std::string> skins);

  std::string name;
  float pixelsPerUnit = 108;
  float fade = 0.12f;
  std::vector<std::string> wear;  // The skins it has on unless told.
  std::vector<Bone> bones;
  std::vector<Limb> limbs;
  std::vector<Slot> slots;  // Back to front.
  Pose rest;
  std::vector<ChannelKind> kinds;  // By channel.

  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;
  ByName<Data> skinSources;
  ByName<Data> poseSources;
  ByName<std::vector<Data>> moveSources;  // The inherited ones first.

 private:
  std::vector<std::string> parts{""};
  ByName<Move> moves;
  std::map<std::vector<std::string>, Outfit> outfits;
};

}  // namespace nine
