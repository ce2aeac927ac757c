/*
 * Turns a stream of platform events into button states that hold still for a whole frame. Feed
 * queues events as they come and notes what is physically held; BeginFrame clears the last frame's
 * edges, takes the queue and applies it to the primary pointer, the pointer list and the keys. The
 * physical record is kept apart from the visible states, so a loss of focus can release even
 * presses that were hidden from game code.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"
#include "platform/log.h"

namespace nine {
namespace {

void Press(ButtonState& button) {
  // A second Down while held is no new press. The |= keeps an earlier press of the same frame, so
  // press, release, press still shows `down`.
  button.down |= !button.held;
  button.held = true;
}

void Release(ButtonState& button) {
  // A release counts only after a press that was seen, which is why one begun while hidden ends
  // without an `up`.
  button.up |= button.held;
  button.held = false;
}

void Settle(ButtonState& button) { button.down = button.up = false; }

}  // namespace

InputState& Input() { return PerRun<InputState>(); }

float InputState::Axis(std::string_view name) const {
  // Arrow and letter together still count as 1, and opposite directions cancel to 0.
  const auto either = [this](Key arrow, Key letter) { return float(KeyHeld(arrow) || KeyHeld(letter)); };
  if (name == "Horizontal") return either(Key::Right, Key::D) - either(Key::Left, Key::A);
  if (name == "Vertical") return either(Key::Up, Key::W) - either(Key::Down, Key::S);
  LogError(R"(There is no input axis "{}": use "Horizontal" or "Vertical")", name);
  return 0;
}

void InputState::MarkOverWidget(int pointerId) {
  // The primary pointer is a copy beside the list, so both need the mark.
  if (primary.id == pointerId) primary.overWidget = true;
  for (Pointer& pointer : pointers) pointer.overWidget |= pointer.id == pointerId;
}

void InputState::Feed(Event event) {
  if (const auto* pointer = std::get_if<PointerEvent>(&event)) Track(*pointer);
  if (const auto* key = std::get_if<KeyEvent>(&event)) reallyHeldKeys[int(key->key)] = key->down;
  // Runs before the focus event itself is queued, so the releases stand ahead of it.
  if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->focused) FeedReleases();
  waiting.push_back(std::move(event));
}

void InputState::Track(const PointerEvent& event) {
  const auto held = std::ranges::find(reallyHeldPointers, event.id, &PointerEvent::id);
  if (held == reallyHeldPointers.end()) {
    if (event.action == PointerAction::Down) reallyHeldPointers.push_back(event);
  } else if (event.action == PointerAction::Up) {
    reallyHeldPointers.erase(held);
  } else {
    *held = event;
  }
}

// The real releases will go to whichever window has the focus by then.
void InputState::FeedReleases() {
  // Each Feed leads back into Track, which changes reallyHeldPointers, so the loop walks a list
  // that has been moved out.
  for (const PointerEvent& last : std::exchange(reallyHeldPointers, {})) {
    Feed(PointerEvent{PointerAction::Up, last.position, last.id});
  }
  for (int key = 0; key < kKeyCount; ++key) {
    if (reallyHeldKeys[key]) Feed(KeyEvent{Key(key), false});
  }
}

void InputState::BeginFrame() {
  ForgetLastFrame();
  events = std::exchange(waiting, {});
  // Comes after ForgetLastFrame, so the first hidden frame shows `up` for what was held. Later
  // hidden frames find nothing held and show nothing.
  if (hidden) LetGo();
  for (const Event& event : events) {
    if (const auto* focus = std::get_if<FocusEvent>(&event)) focused = focus->focused;
    if (!hidden) std::visit([this](const auto& happening) { Apply(happening); }, event);
  }
}

void InputState::ForgetLastFrame() {
  const auto settle = [](Pointer& pointer) {
    Settle(pointer);
    pointer.overWidget = false;
  };
  // A released pointer stays for the frame that shows its `up` and is dropped here at the next.
  std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.held; });
  std::ranges::for_each(pointers, settle);
  settle(primary);
  std::ranges::for_each(keys, Settle);
  typedText.clear();
}

void InputState::LetGo() {
  Release(primary);
  std::ranges::for_each(pointers, Release);
  std::ranges::for_each(keys, Release);
}

void InputState::Apply(const PointerEvent& event) {
  const auto follow = [&event](Pointer& pointer) {
    pointer.id = event.id;
    pointer.position = event.position;
    if (event.action == PointerAction::Down) Press(pointer);
    if (event.action == PointerAction::Up) Release(pointer);
  };
  const bool pressing = event.action == PointerAction::Down;
  const bool anyHeld = std::ranges::any_of(pointers, &Pointer::held);
  // Hovering must not move the place of a release that game code has yet to see.
  const bool hovering = event.id == kMousePointer && !primary.up;
  // Decided before the list below changes, or a press would count itself in anyHeld. If finger 1
  // is primary and lifts while finger 2 is held, no pointer takes over until finger 2 lifts too.
  if (primary.held ? primary.id == event.id : !anyHeld && (pressing || hovering)) follow(primary);

  const auto known = std::ranges::find(pointers, event.id, &Pointer::id);
  if (known == pointers.end()) {
    if (pressing) follow(pointers.emplace_back());
  } else if (known->held || pressing) {
    follow(*known);
  }
}

void InputState::Apply(const KeyEvent& event) {
  ButtonState& key = keys[int(event.key)];
  event.down ? Press(key) : Release(key);
}

}  // namespace nine
