/*
 * Builds a full set of channel values by laying a pose's members over the rig's rest values. Apply
 * handles the named poses that a pose builds on, then its own values; ApplyValue finds the bone,
 * slot or limb that a key means, and Set writes the floats. The results pile up over calls to
 * Apply, so a later value replaces an earlier one on the same channel.
 */
#include "engine/skeleton/pose_reader.h"

#include <algorithm>

#include <fmt/core.h>

namespace nine {
namespace {

constexpr int kDeepestNesting = 16;

}  // namespace

std::vector<Data> OneOrMany(const Data& data) {
  if (!data) return {};
  return data.IsList() ? data.Items() : std::vector{data};
}

// If "crouch" turns an arm to 45 and the pose itself says 20, the 20 stays. The skip list holds
// for this pose alone: ApplyNamed does not pass it on.
void PoseReader::Apply(const Data& pose, std::span<const std::string_view> skip) {
  for (const Data& name : OneOrMany(pose["pose"])) ApplyNamed(name);
  for (const auto& [key, value] : pose.Members()) {
    if (key != "pose" && std::ranges::find(skip, key) == skip.end()) ApplyValue(key, value);
  }
}

void PoseReader::ApplyNamed(const Data& name) {
  if (name.Text() == "rest") {
    // Wipes what earlier poses and keys have set, yet marks no channel as mentioned.
    values = rig.rest;
    moved = true;
    return;
  }
  const auto source = rig.poseSources.find(name.Text());
  if (source == rig.poseSources.end()) name.Fail(fmt::format("{} has no pose \"{}\"", rig.name, name.Text()));
  if (++depth > kDeepestNesting) name.Fail("these poses lead round in a circle");
  Apply(source->second);
  --depth;
}

// A bone and a slot may share a name; the field, or the kind of value, says which is meant.
void PoseReader::ApplyValue(std::string_view key, const Data& value) {
  const size_t dot = key.find('.');
  const std::string_view name = key.substr(0, dot);
  const std::string_view field = dot == key.npos ? "" : key.substr(dot + 1);

  // False means that the value is not for this kind of element, and the next kind is tried: with a
  // bone and a slot both called "hand", 30 turns the bone and "fist" changes the slot's part.
  if (const int bone = rig.FindBone(name); bone >= 0 && ApplyToBone(bone, field, value)) return;
  if (const int slot = rig.FindSlot(name); slot >= 0 && ApplyToSlot(slot, field, value)) return;
  if (const int limb = rig.FindLimb(name); limb >= 0 && ApplyToLimb(limb, field, value)) return;
  value.Fail(fmt::format("no bone, slot or limb of {} takes this; see docs/rigs.md", rig.name));
}

bool PoseReader::ApplyToBone(int bone, std::string_view field, const Data& value) {
  const auto set = [&](BoneValue first, std::initializer_list<float> run) {
    return Set(rig.Channel(bone, first), run);
  };
  if (field == "x") return set(BoneValue::X, {value.As<float>()});
  if (field == "y") return set(BoneValue::Y, {value.As<float>()});
  if (field == "stretch") return set(BoneValue::Stretch, {value.As<float>()});
  if (field == "scale") return set(BoneValue::ScaleX, {value.As<Vec2>().x, value.As<Vec2>().y});
  if (!field.empty() || value.IsText()) return false;
  if (value.IsNumber()) return set(BoneValue::Angle, {value.As<float>()});

  // Relies on X, Y and Angle standing side by side in BoneValue.
  const auto run = value.As<std::vector<float>>();
  if (run.size() == 2) return set(BoneValue::X, {run[0], run[1]});
  if (run.size() == 3) return set(BoneValue::X, {run[0], run[1], run[2]});
  value.Fail("expected an angle, [x, y] or [x, y, angle]");
}

bool PoseReader::ApplyToSlot(int slot, std::string_view field, const Data& value) {
  const auto set = [&](SlotValue first, std::initializer_list<float> run) {
    return Set(rig.Channel(slot, first), run);
  };
  if (field.empty()) return set(SlotValue::Part, {float(rig.Part(value.Text()))});
  if (field == "alpha") return set(SlotValue::Alpha, {value.As<float>()});
  if (field == "above") return set(SlotValue::Depth, {DepthBeside(slot, value, 1)});
  if (field == "below") return set(SlotValue::Depth, {DepthBeside(slot, value, -1)});
  if (field != "color") return false;
  const Color color = value.As<Color>();
  return set(SlotValue::Red, {color.r, color.g, color.b});
}

bool PoseReader::ApplyToLimb(int limb, std::string_view field, const Data& value) {
  if (field == "mix") return Set(rig.Channel(limb, LimbValue::Mix), {value.As<float>()});
  if (field == "bend") return Set(rig.Channel(limb, LimbValue::Bend), {value.As<float>()});
  return false;
}

// An empty neighbour puts the slot back at its own depth. Of ten slots, slots 2 and 7 above slot 5
// get 5.27 and 5.32, and below it 4.77 and 4.82, so they stay clear of the next whole depth.
float PoseReader::DepthBeside(int slot, const Data& neighbour, float side) const {
  if (neighbour.Text().empty()) return float(slot);
  const int other = rig.FindSlot(neighbour.Text());
  if (other < 0) neighbour.Fail(fmt::format("{} has no slot \"{}\"", rig.name, neighbour.Text()));
  // Several slots beside the same neighbour keep their own order.
  return float(other) + side * 0.25f + 0.1f * float(slot) / float(rig.slots.size());
}

bool PoseReader::Set(int channel, std::initializer_list<float> run) {
  // Judged by the first channel, so a run must not mix switches with other kinds.
  moved |= rig.kinds[channel] != ChannelKind::Switch;
  for (const float value : run) {
    values[channel] = value;
    mentioned[channel++] = true;
  }
  return true;
}

}  // namespace nine
