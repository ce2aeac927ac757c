/*
 * Gathers what several files say about one rig, then builds the rig from it. GatherRig and
 * GatherLibrary walk the extended and included files and pile up layers by name; the Add methods
 * then turn an element's layers into a bone, limb or slot. Names are looked up among what has been
 * added so far, so a parent or a neighbouring slot has to be listed earlier. Channels are laid out
 * last, when the counts of bones, slots and limbs are final.
 */
#include "engine/skeleton/rig_reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/assets.h"
#include "engine/scene/fields.h"
#include "engine/skeleton/posture.h"

namespace nine {
namespace {

constexpr int kDeepestNesting = 8;

// One bone, limb or slot, as each rig that mentions it describes it. Later layers override earlier ones.
struct Element {
  std::string name;
  std::vector<Data> layers;
};

std::string PathOf(std::string_view rig) { return fmt::format("rigs/{}.json", rig); }

const Data& LoadMentioned(const Data& mention, int depth) {
  const std::string path = PathOf(mention.Text());
  if (!Assets().Has(path)) mention.Fail(fmt::format("there is no {}", path));
  if (depth > kDeepestNesting) mention.Fail("these files lead round in a circle");
  return Assets().Load(path);
}

std::vector<Data> ItemsOf(const Data& list) { return list ? list.Items() : std::vector<Data>(); }

// An element stays where it was first listed: if a base lists "arm" and "hand", a rig that
// mentions "arm" again adds a layer to it and leaves the order alone.
void Merge(std::vector<Element>& elements, const Data& list) {
  for (const Data& item : ItemsOf(list)) {
    if (!item["name"]) item.Fail("it needs a \"name\"");
    const std::string_view name = item["name"].Text();
    const auto known = std::ranges::find(elements, name, &Element::name);
    (known != elements.end() ? *known : elements.emplace_back(std::string(name))).layers.push_back(item);
  }
}

Fields FieldsOf(const Element& element) {
  Fields fields(element.layers);
  fields.Take("name");
  return fields;
}

class RigReader {
 public:
  Rig Read(std::string_view name) {
    rig.name = name;
    GatherRig(Assets().Load(PathOf(name)), 0);
    // Takes number 0, which StartBone gives as parent to a bone that names none, and which AddLimb
    // takes as a sign that the chain is too short.
    rig.bones.push_back({.name = "root"});
    for (const Element& bone : bones) AddBone(bone);
    // Comes before the limbs, whose targets join the bones and would otherwise count as children
    // to aim at.
    AimBones();
    for (const Element& limb : limbs) AddLimb(limb);
    // Waits for all limbs, since a later limb's target may hang below an earlier limb.
    for (Limb& limb : rig.limbs) FindCarried(limb);
    for (const Element& slot : slots) AddSlot(slot);
    LayOutChannels();
    return std::move(rig);
  }

 private:
  void GatherRig(const Data& file, int depth) {
    Fields fields({file});
    // The base goes first, so that this file's layers lie over it.
    if (const Data base = fields.Take("extends")) GatherRig(LoadMentioned(base, depth), depth + 1);
    fields.Optional("pixelsPerUnit", rig.pixelsPerUnit);
    if (rig.pixelsPerUnit <= 0) fields.Fail("pixelsPerUnit", "it must be above 0");
    fields.Optional("fade", rig.fade);
    fields.Optional("wear", rig.wear);
    Merge(bones, fields.Take("bones"));
    Merge(limbs, fields.Take("ik"));
    Merge(slots, fields.Take("slots"));
    GatherLibrary(fields, depth);
  }

  // Included files go first, so that this file's skins and poses replace theirs. Moves pile up
  // instead: a "walk" in the base, in an include and in the rig itself gives three sources, in
  // that order. An included file may hold no bones, limbs or slots, as nothing has taken them when
  // RefuseUnknown runs.
  void GatherLibrary(Fields& fields, int depth) {
    for (const Data& mention : ItemsOf(fields.Take("include"))) {
      Fields included({LoadMentioned(mention, depth)});
      GatherLibrary(included, depth + 1);
    }
    const auto membersOf = [&](std::string_view key) {
      const Data object = fields.Take(key);
      return object ? object.Members() : decltype(object.Members())();
    };
    for (const auto& [name, skin] : membersOf("skins")) rig.skinSources[std::string(name)] = skin;
    for (const auto& [name, pose] : membersOf("poses")) rig.poseSources[std::string(name)] = pose;
    for (const auto& [name, move] : membersOf("moves")) rig.moveSources[std::string(name)].push_back(move);
    fields.RefuseUnknown();
  }

  int BoneNamed(const Data& mention) const {
    const int bone = rig.FindBone(mention.Text());
    if (bone < 0) mention.Fail(fmt::format("no bone \"{}\" has been listed", mention.Text()));
    return bone;
  }

  Bone StartBone(const Element& element, Fields& fields) const {
    if (rig.FindBone(element.name) >= 0) fields.Fail("name", "there is a bone of that name already");
    const Data parent = fields.Take("parent");
    return {.name = element.name, .parent = parent ? BoneNamed(parent) : 0};
  }

  void AddBone(const Element& element) {
    Fields fields = FieldsOf(element);
    Bone bone = StartBone(element, fields);
    fields.Optional("at", bone.at);
    fields.Optional("rotate", bone.angle);
    fields.Optional("scale", bone.scale);
    fields.Optional("lag", bone.lag);
    fields.RefuseUnknown();
    rig.bones.push_back(std::move(bone));
  }

  // Backwards, so that the first child has the last word.
  void AimBones() {
    for (size_t i = rig.bones.size() - 1; i > 0; --i) {
      const Bone& child = rig.bones[i];
      // A child on the very spot of its parent shows no direction. One at (30, 40) gives (0.6,
      // 0.8).
      if (child.at != Vec2()) rig.bones[child.parent].axis = Normalized(child.at);
    }
  }

  void AddLimb(const Element& element) {
    Fields fields = FieldsOf(element);
    Data end;
    fields.Required("end", end);
    // The target's number is the one it gets when it is added below, so no other bone may be added
    // in between.
    Limb limb{.target = int(rig.bones.size()), .end = BoneNamed(end)};
    limb.lower = rig.bones[limb.end].parent;
    // Lower is 0 if the end hangs from the root and -1 if it is the root, which must not serve as
    // an index. For a foot on a shin on a thigh, lower is the shin and upper the thigh.
    limb.upper = limb.lower > 0 ? rig.bones[limb.lower].parent : 0;
    if (limb.upper == 0) end.Fail("it needs two bones between it and the root");
    fields.Optional("bend", limb.bend);
    fields.Optional("mix", limb.mix);
    fields.Optional("give", limb.give);
    fields.Optional("level", limb.level);

    Bone target = StartBone(element, fields);
    // Unless told, the target lies where the limb ends at rest, in the space of the target's own
    // parent, so the limb has nowhere to go until something moves.
    target.at = RestPlace(rig, target.parent).Inverse().Point(RestPlace(rig, limb.end).origin);
    fields.Optional("at", target.at);
    fields.RefuseUnknown();
    rig.bones.push_back(std::move(target));
    rig.limbs.push_back(std::move(limb));
  }

  void FindCarried(Limb& limb) const {
    limb.carried = {limb.upper};
    // One pass is enough, as parents come before children, and the list grows in order, as the
    // binary search needs. With upper 2 and bones 3 to 6 on parents 2, 3, 0 and 4, it ends as 2,
    // 3, 4, 6.
    for (int bone = limb.upper + 1; bone < int(rig.bones.size()); ++bone) {
      if (std::ranges::binary_search(limb.carried, rig.bones[bone].parent)) limb.carried.push_back(bone);
    }
  }

  void AddSlot(const Element& element) {
    Fields fields = FieldsOf(element);
    const Data bone = fields.Take("bone");
    const Data show = fields.Take("show");
    Slot slot{.name = element.name,
              .bone = BoneNamed(bone ? bone : fields.Take("name")),
              .part = rig.Part(show ? show.Text() : element.name)};
    fields.Optional("at", slot.at);
    fields.Optional("rotate", slot.angle);
    fields.Optional("scale", slot.scale);
    fields.Optional("color", slot.color);
    fields.Optional("outline", slot.outlined);
    slot.place = Transform::From(slot.at, slot.angle, slot.scale);

    // In front of all, unless told. Among leg, body and arm, "above" body gives 2 and "below" body
    // gives 1; if both are there, "below" wins. Later slots shift up by one, so slot numbers are
    // not final until all are in.
    int place = int(rig.slots.size());
    if (const Data above = fields.Take("above")) place = SlotNamed(above) + 1;
    if (const Data below = fields.Take("below")) place = SlotNamed(below);
    fields.RefuseUnknown();
    rig.slots.insert(rig.slots.begin() + place, std::move(slot));
  }

  int SlotNamed(const Data& mention) const {
    const int slot = rig.FindSlot(mention.Text());
    if (slot < 0) mention.Fail(fmt::format("no slot \"{}\" has been listed", mention.Text()));
    return slot;
  }

  // In the order of BoneValue, SlotValue and LimbValue.
  void LayOutChannels() {
    using enum ChannelKind;
    const auto add = [&](ChannelKind kind, std::initializer_list<float> values) {
      rig.rest.insert(rig.rest.end(), values);
      rig.kinds.resize(rig.rest.size(), kind);
    };
    // Rig::Channel counts on this order. With 3 bones and 2 slots, bones fill channels 0 to 17 and
    // slots 18 to 29, so the first limb's mix is 30.
    for (size_t bone = 0; bone < rig.bones.size(); ++bone) {
      add(Amount, {0, 0});
      add(Angle, {0});
      add(Factor, {1, 1, 1});
    }
    for (size_t slot = 0; slot < rig.slots.size(); ++slot) {
      add(Factor, {1, 1, 1, 1});
      // The slot's own number is its depth at rest.
      add(Switch, {float(rig.slots[slot].part), float(slot)});
    }
    for (const Limb& limb : rig.limbs) {
      add(Amount, {limb.mix});
      add(Switch, {limb.bend});
    }
  }

  Rig rig;
  std::vector<Element> bones;
  std::vector<Element> limbs;
  std::vector<Element> slots;
};

}  // namespace

Rig ReadRig(std::string_view name) { return RigReader().Read(name); }

}  // namespace nine
