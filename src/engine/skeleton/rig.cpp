/*
 * Finds a rig's elements by name and keeps what has been made: the rigs of a run, and each rig's
 * compiled moves and outfits. All three sit in maps, whose entries do not move, so references and
 * pointers to them stay good as more are added.
 */
#include "engine/skeleton/rig.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/skeleton/move_reader.h"
#include "engine/skeleton/rig_reader.h"

namespace nine {
namespace {

struct RigCache {
  Rig::ByName<Rig> rigs;
};

template <class List, class Projection>
int IndexOf(const List& list, std::string_view name, Projection nameOf) {
  const auto found = std::ranges::find(list, name, nameOf);
  return found == list.end() ? -1 : int(found - list.begin());
}

}  // namespace

Rig& Rig::Named(std::string_view name) {
  auto& rigs = PerRun<RigCache>().rigs;
  if (const auto known = rigs.find(name); known != rigs.end()) return known->second;
  // Read before anything is added, so a rig that fails to load leaves no entry behind.
  return rigs.emplace(name, ReadRig(name)).first->second;
}

int Rig::FindBone(std::string_view bone) const { return IndexOf(bones, bone, &Bone::name); }
int Rig::FindSlot(std::string_view slot) const { return IndexOf(slots, slot, &Slot::name); }

int Rig::FindLimb(std::string_view target) const {
  return IndexOf(limbs, target,
                 [&](const Limb& limb) -> std::string_view { return bones[limb.target].name; });
}

// New names go at the end, so numbers already stored in poses stay right.
int Rig::Part(std::string_view part) {
  if (const int known = IndexOf(parts, part, std::identity()); known >= 0) return known;
  parts.emplace_back(part);
  return int(parts.size()) - 1;
}

const Move* Rig::FindMove(std::string_view move) {
  if (const auto known = moves.find(move); known != moves.end()) return &known->second;
  if (!HasMove(move)) return nullptr;
  return &moves.emplace(move, ReadMove(*this, move)).first->second;
}

Outfit& Rig::Wearing(std::span<const std::string> skins) {
  // The order of the names is part of the key, since later skins cover earlier ones.
  return outfits.try_emplace({skins.begin(), skins.end()}, *this, skins).first->second;
}

}  // namespace nine
