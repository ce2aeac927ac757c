/*
 * Turns one authored state into tracks and poses them at a given time. Describe settles the length
 * that the rest relies on. Begin comes before Show, since there each track notes the value it sets
 * out from.
 */
#include "engine/animator/animator_clip.h"

namespace nine {

void Read(const Data& data, AnimatorClip::Event& out) {
  const auto [time, name] = data.As<std::array<Data, 2>>();
  out = {time.As<float>(), name.As<std::string>()};
}

void AnimatorClip::Describe(Fields& fields) {
  if (const Data keys = fields.Take("keys")) {
    for (const auto& [name, value] : keys.Members()) tracks.push_back(ReadAnimatorTrack(name, value));
  }
  fields.Optional("events", events);
  fields.Optional("length", length);
  fields.Optional("loop", loop);
  fields.Optional("next", next);

  if (!std::ranges::is_sorted(events, {}, &Event::time)) fields.Fail("events", "they go in order of time");
  // An authored length can only grow here: 1, with a last event at 1.5 and keys up to 2, ends as
  // 2.
  if (!events.empty()) length = std::max(length, events.back().time);
  for (const auto& track : tracks) length = std::max(length, track->Length());
  if (loop && length <= 0) fields.Fail("loop", "a state that takes no time cannot loop");
}

void AnimatorClip::Begin() {
  for (const auto& track : tracks) {
    if (track->target) track->Begin();
  }
  Show(0);
}

void AnimatorClip::Show(float time) const {
  for (const auto& track : tracks) {
    if (track->target) track->Show(time);
  }
}

void AnimatorClip::SettleFor(const AnimatorClip& successor) const {
  for (const auto& track : tracks) {
    const auto takesOver = [&](const auto& other) {
      return other->target == track->target && other->property == track->property;
    };
    // A track that the successor keys too is left where it stands, so that a Begin after this sets
    // out from there.
    if (track->target && std::ranges::none_of(successor.tracks, takesOver)) track->Show(length);
  }
}

}  // namespace nine
