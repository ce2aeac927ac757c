// A WorldTest with a canvas, and a hand that presses it in canvas points.
#pragma once

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "support/world_test.h"

namespace nine {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return Distance(arg, Vec2(x, y)) < 0.6f;
}

class UiTest : public WorldTest {
 protected:
  // `children` is the JSON of the nodes below the canvas, without the brackets.
  void Show(std::string_view children) {
    canvas = &Make(fmt::format(R"({{ "components": {{ "Canvas": {{}} }}, "children": [{}] }})", children));
  }

  Node& At(std::string_view path) { return *canvas->Find(path); }
  template <class T>
  T& The(std::string_view path) {
    return *At(path).Get<T>();
  }

  void Step(float seconds = kFrame) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
      Input().BeginFrame();
      world.Step(kFrame);
    }
  }

  // Each of these runs a frame.
  void Send(const Event& event) {
    Input().Feed(event);
    Step();
  }
  void Down(Vec2 point, int id = kMousePointer) {
    Send(PointerEvent{PointerAction::Down, CanvasToWindow(point), id});
  }
  void Move(Vec2 point, int id = kMousePointer) {
    Send(PointerEvent{PointerAction::Move, CanvasToWindow(point), id});
  }
  void Up(Vec2 point, int id = kMousePointer) {
    Send(PointerEvent{PointerAction::Up, CanvasToWindow(point), id});
  }

  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }

  void Press(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
  }

  // Leaves the pointer down.
  void Drag(Vec2 from, Vec2 to, int frames) {
    Down(from);
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, float(frame) / float(frames)));
  }

  // Notes `what` in `heard` whenever the signal is sent.
  template <class... Args>
  void Hear(Signal<Args...>& signal, std::string what) {
    signal.Connect(&world.Root(), [this, what](Args...) { heard.push_back(what); });
  }
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  Ref<Node> canvas;
  std::vector<std::string> heard;
};

}  // namespace nine
