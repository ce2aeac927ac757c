/*
 * Compiles the data of a move into curves and cues. MoveReader builds up one Move in layers: the
 * moves it starts from, its own keys, then the adjustments, each changing what the earlier ones
 * left. Keys pass through a Timeline of whole poses, which may be mirrored and closed into a loop
 * before CurveOf cuts it into a curve for each mentioned channel. Inheriting runs another
 * MoveReader one level deeper, so a base arrives fully compiled, its own speed and lags included.
 */
#include "engine/skeleton/move_reader.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/skeleton/pose_reader.h"

namespace nine {
namespace {

constexpr int kDeepestNesting = 16;
constexpr std::string_view kKeyFields[] = {"t", "ease", "event", "on", "off"};
constexpr std::pair<std::string_view, Cue::Kind> kCueFields[] = {
    {"off", Cue::Kind::SwitchOff}, {"on", Cue::Kind::SwitchOn}, {"event", Cue::Kind::Event}};
constexpr std::pair<std::string_view, std::string_view> kSides[] = {{"Front", "Back"}, {"Back", "Front"}};

struct KeyedPose {
  float time = 0;
  KeyEase ease = KeyEase::Smooth;
  bool shapesMotion = true;  // False for a key that only switches things.
  Pose values;
};

// The "keys" of one move.
struct Timeline {
  std::vector<KeyedPose> poses;
  std::vector<bool> mentioned;
  std::vector<Cue> cues;

  // Needs at least one pose, which ReadTimeline provides by starting from rest.
  float End() const { return poses.back().time; }
};

Timeline ReadTimeline(Rig& rig, const Data& keys) {
  // One reader serves all the keys, so a value set by one key carries into the next and each
  // stored pose is complete.
  PoseReader pose(rig);
  // Stands in for a key at 0, and is thrown out below if the file has its own.
  Timeline timeline{.poses = {{.values = rig.rest}}};
  float latest = -1;
  for (const Data& key : keys.Items()) {
    if (!key["t"]) key.Fail("a key needs its time, \"t\"");
    const float time = key["t"].As<float>();
    if (time < 0 || time <= latest) key["t"].Fail("times must rise from 0");
    latest = time;

    pose.moved = false;
    pose.Apply(key, kKeyFields);
    for (const auto& [field, kind] : kCueFields) {
      for (const Data& name : OneOrMany(key[field]))
        timeline.cues.push_back({time, kind, name.As<std::string>()});
    }
    // A key with nothing but "t" holds the pose reached so far, and so shapes the motion. One with
    // "t" and "event" only fires a cue, and must not pin the curves at that moment.
    const bool holds = key.Members().size() == 1;
    if (time == 0) timeline.poses.clear();
    timeline.poses.push_back({.time = time,
                              .ease = key["ease"] ? key["ease"].As<KeyEase>() : KeyEase::Smooth,
                              .shapesMotion = pose.moved || holds || time == 0,
                              .values = pose.values});
  }
  timeline.mentioned = std::move(pose.mentioned);
  return timeline;
}

std::string OtherSide(std::string_view name) {
  for (const auto& [side, other] : kSides) {
    // "HandFront" gives "HandBack"; a name with neither ending comes back as it is.
    if (name.ends_with(side)) return fmt::format("{}{}", name.substr(0, name.size() - side.size()), other);
  }
  return std::string(name);
}

// For each channel, the same one on the other side of the body, or else itself.
std::vector<int> OppositeChannels(const Rig& rig) {
  std::vector<int> opposite(rig.rest.size());
  // Starting with each channel as its own opposite covers whatever finds no partner below.
  std::iota(opposite.begin(), opposite.end(), 0);
  const auto pair = [&](int own, int other, auto firstUnpaired) {
    using Value = decltype(firstUnpaired);
    // `firstUnpaired` bounds the loop, so values from it onwards stay on their own side. A
    // negative `other` means that the name was not found.
    for (int value = 0; other >= 0 && value < int(firstUnpaired); ++value) {
      opposite[rig.Channel(own, Value(value))] = rig.Channel(other, Value(value));
    }
  };
  for (int i = 0; i < int(rig.bones.size()); ++i) {
    pair(i, rig.FindBone(OtherSide(rig.bones[i].name)), BoneValue::Count);
  }
  for (int i = 0; i < int(rig.slots.size()); ++i) {
    pair(i, rig.FindSlot(OtherSide(rig.slots[i].name)), SlotValue::Part);  // Each hand keeps what it holds.
  }
  for (int i = 0; i < int(rig.limbs.size()); ++i) {
    // Limbs are matched by the name of their target bone.
    pair(i, rig.FindLimb(OtherSide(rig.bones[rig.limbs[i].target].name)), LimbValue::Count);
  }
  return opposite;
}

void AppendOtherSide(const Rig& rig, Timeline& timeline, float half) {
  const std::vector<int> opposite = OppositeChannels(rig);
  // A copy, because the loops below append to the poses and cues they would be reading, and the
  // marks in `mentioned` must not feed back into the swap.
  const Timeline first = timeline;
  for (const KeyedPose& pose : first.poses) {
    KeyedPose& swapped = timeline.poses.emplace_back(pose);
    // With a half of 0.5, keys at 0 and 0.25 come again at 0.5 and 0.75 with the sides exchanged.
    swapped.time += half;
    for (size_t channel = 0; channel < opposite.size(); ++channel) {
      swapped.values[channel] = pose.values[opposite[channel]];
      if (first.mentioned[opposite[channel]]) timeline.mentioned[channel] = true;
    }
  }
  for (const Cue& cue : first.cues) timeline.cues.push_back({cue.time + half, cue.kind, cue.name});
}

// A loop that has its own last key at the very end is left open, so that a wheel can turn from 0 to 360.
void CloseLoop(Timeline& timeline, float length) {
  // Keys that only switch things are passed over, so an event at the very end does not keep the
  // loop open. The search always succeeds, since the pose at time 0 shapes motion.
  const auto last = std::find_if(timeline.poses.rbegin(), timeline.poses.rend(),
                                 [](const KeyedPose& pose) { return pose.shapesMotion; });
  if (last->time >= length) return;
  // The copy brings the first key's ease with it, which therefore governs the way back to the
  // start.
  timeline.poses.push_back(timeline.poses.front());
  timeline.poses.back().time = length;
}

Curve CurveOf(const Rig& rig, const Timeline& timeline, int channel, float period) {
  Curve curve{.channel = channel, .period = period};
  // Bone channels come first, BoneValue::Count to a bone. If that were 5, channel 7 would belong
  // to bone 1. Quotients past the last bone are slots or limbs, which keep a lag of 0.
  if (const size_t bone = channel / int(BoneValue::Count); bone < rig.bones.size())
    curve.lag = rig.bones[bone].lag;
  const bool steps = rig.kinds[channel] == ChannelKind::Switch;
  for (const KeyedPose& pose : timeline.poses) {
    // Switches take their value from every key and jump there; other channels see just the keys
    // that shape motion.
    if (!steps && !pose.shapesMotion) continue;
    curve.keys.push_back({pose.time, pose.values[channel], steps ? KeyEase::Step : pose.ease});
  }
  curve.FitSlopes();
  return curve;
}

// Reads one definition of a move, and only once, since Read moves the result out.
class MoveReader {
 public:
  MoveReader(Rig& rig, std::string_view name, size_t generation, int depth)
      : rig(rig), generation(generation), depth(depth), move{.name = std::string(name), .fade = rig.fade} {}

  Move Read() {
    const Data& source = rig.moveSources.find(move.name)->second[generation];
    // Plain text names another move to take over whole, without changes.
    if (source.IsText()) {
      Inherit(source);
      return std::move(move);
    }
    Fields fields({source});
    for (const Data& base : OneOrMany(fields.Take("from"))) Inherit(base);
    ReadKeys(fields);
    // The order counts: "set" replaces what "add" changed, "lag" reaches only curves that exist by
    // now, and "speed" scales all of it. The fade comes after and stays in real seconds.
    if (const Data pose = fields.Take("add")) Add(pose);
    if (const Data pose = fields.Take("set")) Hold(pose);
    if (const Data lags = fields.Take("lag")) Delay(lags);
    if (const Data speed = fields.Take("speed")) Hasten(speed);
    fields.Optional("fade", move.fade);
    fields.RefuseUnknown();

    // A "length" shorter than that of an inherited move can leave its cues behind the end. A cue
    // exactly at the end stays.
    std::erase_if(move.cues, [&](const Cue& cue) { return cue.time > move.length; });
    std::ranges::sort(move.cues, {}, [](const Cue& cue) { return std::tie(cue.time, cue.kind, cue.name); });
    return std::move(move);
  }

 private:
  void Inherit(const Data& mention) {
    const std::string_view name = mention.Text();
    const auto sources = rig.moveSources.find(name);
    // A move that starts from its own name means the definition before it: generation 2 reads
    // generation 1, and generation 0 has nothing to start from. Any other name means the latest
    // definition.
    const size_t known = name == move.name                  ? generation
                         : sources == rig.moveSources.end() ? 0
                                                            : sources->second.size();
    if (known == 0) mention.Fail(fmt::format("{} has no move \"{}\" to start from", rig.name, name));
    // Two moves that start from each other never run out of definitions, so the depth is what
    // stops them.
    if (depth > kDeepestNesting) mention.Fail("these moves lead round in a circle");

    Move base = MoveReader(rig, name, known - 1, depth + 1).Read();
    // The fade comes from the first base that brings curves; a later base replaces curves on the
    // same channels but not the fade.
    if (move.curves.empty()) move.fade = base.fade;
    move.length = std::max(move.length, base.length);
    for (Curve& curve : base.curves) Drive(curve.channel) = std::move(curve);
    move.cues.insert(move.cues.end(), base.cues.begin(), base.cues.end());
  }

  void ReadKeys(Fields& fields) {
    bool loop = false;
    bool alternate = false;
    fields.Optional("loop", loop);
    fields.Optional("alternate", alternate);
    const Data keys = fields.Take("keys");
    // Without keys, a single pose at time 0 makes End() 0, so an inherited length passes the check
    // below.
    Timeline timeline = keys ? ReadTimeline(rig, keys) : Timeline{.poses = {{}}};

    move.length = std::max(move.length, timeline.End());
    fields.Optional("length", move.length);
    if (move.length < timeline.End()) fields.Fail("length", "it ends before its last key");
    if (!keys) return;

    // The mirrored copy begins at half the length, so a key at or past that point would break the
    // rising order of times.
    if (alternate && timeline.End() >= move.length / 2)
      keys.Fail("to alternate, they must end before half the \"length\"");
    if (alternate) AppendOtherSide(rig, timeline, move.length / 2);
    if (loop || alternate) CloseLoop(timeline, move.length);
    for (int channel = 0; channel < int(rig.rest.size()); ++channel) {
      // Channels that no key mentions keep their inherited curves; mentioned ones are replaced
      // whole.
      if (timeline.mentioned[channel])
        Drive(channel) = CurveOf(rig, timeline, channel, loop || alternate ? move.length : 0);
    }
    move.cues.insert(move.cues.end(), timeline.cues.begin(), timeline.cues.end());
  }

  void Add(const Data& source) {
    ForEachValue(source, [&](int channel, float value) {
      // Drive supplies a curve at rest if the move has none for this channel, so the change then
      // applies to the rest value.
      for (Curve::Key& key : Drive(channel).keys) {
        switch (rig.kinds[channel]) {
          case ChannelKind::Switch: key.value = value; break;
          // Scaling the values scales the slopes alike, whereas the shift below leaves them as
          // they are.
          case ChannelKind::Factor: key.value *= value, key.slope *= value; break;
          default: key.value += value;
        }
      }
    });
  }

  void Hold(const Data& source) {
    // A single key gives the same value at all times, whatever period or lag the curve still has.
    ForEachValue(source, [&](int channel, float value) { Drive(channel).keys = {{.value = value}}; });
  }

  void Delay(const Data& lags) {
    for (const auto& [name, seconds] : lags.Members()) {
      const int bone = rig.FindBone(name);
      if (bone < 0) seconds.Fail(fmt::format("{} has no such bone", rig.name));
      for (Curve& curve : move.curves) {
        // Replaces the lag that CurveOf took from the rig. A bone that the move does not drive has
        // no curves here and is passed over.
        if (curve.channel / int(BoneValue::Count) == bone) curve.lag = seconds.As<float>();
      }
    }
  }

  void Hasten(const Data& source) {
    const float speed = source.As<float>();
    if (speed <= 0) source.Fail("it must be above 0");
    move.length /= speed;
    for (Cue& cue : move.cues) cue.time /= speed;
    for (Curve& curve : move.curves) {
      curve.period /= speed;
      curve.lag /= speed;
      for (Curve::Key& key : curve.keys) {
        key.time /= speed;
        // The same rise in less time is steeper: at speed 2, a key at 0.4 with slope 3 moves to
        // 0.2 with slope 6.
        key.slope *= speed;
      }
    }
  }

  template <class Visit>
  void ForEachValue(const Data& source, Visit visit) {
    PoseReader pose(rig);
    pose.Apply(source);
    for (int channel = 0; channel < int(rig.rest.size()); ++channel) {
      // Passes on only what `source` names, since the reader's values cover all channels.
      if (pose.mentioned[channel]) visit(channel, pose.values[channel]);
    }
  }

  // The move's curve for that channel; a new one stays at rest.
  Curve& Drive(int channel) {
    const auto known = std::ranges::find(move.curves, channel, &Curve::channel);
    if (known != move.curves.end()) return *known;
    // Keeps to one curve a channel. Appending may move the others, so a reference from an earlier
    // call must not be used after this.
    return move.curves.emplace_back(Curve{.channel = channel, .keys = {{.value = rig.rest[channel]}}});
  }

  Rig& rig;
  size_t generation;  // Which of the moves of this name, counting from the first that was inherited.
  int depth;
  Move move;
};

}  // namespace

Move ReadMove(Rig& rig, std::string_view name) {
  // The name must be among the rig's sources. Reading starts from its last definition, which
  // reaches back to earlier ones only through Inherit.
  return MoveReader(rig, name, rig.moveSources.find(name)->second.size() - 1, 0).Read();
}

}  // namespace nine
