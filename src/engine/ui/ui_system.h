// Carries pointers and keys to the widgets of every canvas, and lays the canvases out at the end of each
// frame.
#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace nine {

// One per run: PerRun<UiSystem>().
class UiSystem final : public System {
 public:
  UiSystem();

  void Add(Canvas& canvas) { canvases.emplace_back(&canvas); }
  // Those that are running, bottom to top.
  std::vector<Canvas*> Canvases() const;

  // The top widget that stops a pointer at this canvas point.
  Ref<Widget> WidgetAt(Vec2 point) const;

  // Gives the control a press that lies on it and whose own control has just gone, if there is one.
  void OfferOrphanedPress(Control& heir);

  // Typing goes to this control, or to none, until something else is pressed.
  void GiveKeyboardTo(Ref<Control> control);
  bool HasKeyboard(const Control& control) const { return typist.Get() == &control; }

  // With the sound's name, as a button clicks. Whoever plays sounds listens here.
  Signal<const std::string&> clickSound;

  void OnFrameBegin() override;
  void OnFrameEnd() override;

 private:
  struct Press {
    int id;  // A pointer's, or below zero a key's.
    Touch touch;
    Ref<Widget> surface;   // What it landed on.
    Ref<Control> control;  // What it holds, if anything.
  };

  void LayOutArrival(Node& branch);

  void Handle(const PointerEvent& event);
  void Handle(const WheelEvent& event);
  void Handle(const KeyEvent& event);
  void Handle(const TextEvent& event);
  void Handle(const auto&) {}

  void Begin(int id, Vec2 point, Ref<Widget> surface);
  void Move(Press& press, Vec2 point);
  void End(int id);
  void OfferDrag(Press& press);
  void Grab(Press& press, Control& control);
  void Cancel(Press& press);
  void DropWhatIsGone();
  void MarkPointers() const;
  Press* FindPress(int id);
  Ref<Control> ControlFor(Key key) const;

  std::vector<Ref<Canvas>> canvases;
  std::vector<Press> presses;
  Ref<Control> typist;
  Vec2 mouse;  // In window pixels.
};

// Active, and neither faded out nor scaled to nothing.
bool IsShown(const Node& node);

// For the primary pointer, Input().PointerOverWidget() knows already.
inline bool IsOverWidget(Vec2 windowPixel) {
  return bool(PerRun<UiSystem>().WidgetAt(WindowToCanvas(windowPixel)));
}

}  // namespace nine
