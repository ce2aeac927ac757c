/*
 * Turns input events into calls on controls. Each pointer or key that goes down on something
 * becomes a Press, which remembers where it started, the surface it hit and the control that holds
 * it, if any. A press can change hands when a control further up wants the drag, and it ends with
 * either OnRelease or OnCancel for its holder. Controls that can no longer be pressed are let go
 * before the first event of a frame and after each one.
 */
#include "engine/ui/ui_system.h"

#include "engine/base/guard.h"
#include "engine/input/input.h"
#include "engine/scene/arrivals.h"

namespace nine {
namespace {

// Keys share the list of presses with pointers, under negative ids: key 0 becomes -1, key 1
// becomes -2.
int PressIdOf(Key key) { return -1 - int(key); }

bool CanBePressed(const Control& control) {
  return control.IsRunning() && control.IsInteractable() && !control.node->IsDoomed();
}

bool LosesFocus(const Event& event) {
  const auto* focus = std::get_if<FocusEvent>(&event);
  return focus && !focus->focused;
}

// A control comes before the picture that it shares a node with.
Widget* OwnWidgetAt(const Box& box, Vec2 point) {
  Widget* blocker = nullptr;
  for (Widget* widget : box.Widgets()) {
    if (!widget->IsRunning() || !widget->BlocksPointer()) continue;
    auto* control = dynamic_cast<Control*>(widget);
    if (control && control->Covers(point)) return control;
    if (box.Area().Contains(box.node->ToLocal(point))) blocker = widget;
  }
  return blocker;
}

Widget* TopWidgetIn(const Node& node, Vec2 point) {
  const Ref<Box> box = node.Get<Box>();
  // A point outside a clipping box rules out the whole branch, whereas other boxes do not limit
  // their children.
  if (box && box->Clips() && !box->CanvasArea().Contains(point)) return nullptr;

  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    const Node& child = node.Child(i);
    // A canvas further down has its own place in the stack of canvases, so it is not searched as
    // part of this one.
    if (!child.IsActive() || child.Get<Canvas>()) continue;
    if (Widget* found = TopWidgetIn(child, point)) return found;
  }
  Widget* own = box ? OwnWidgetAt(*box, point) : nullptr;
  return own && IsShown(node) ? own : nullptr;
}

// On the node and above it, nearest first.
Control* FirstControlAround(const Node* node, const std::function<bool(Control&)>& accepts) {
  for (; node; node = node->Parent()) {
    Control* control = node->Get<Control>().Get();
    // `accepts` may act as well as judge: the wheel is offered this way, and the first control to
    // return true ends the search.
    if (control && CanBePressed(*control) && accepts(*control)) return control;
  }
  return nullptr;
}

}  // namespace

bool IsShown(const Node& node) {
  const Transform& place = node.WorldTransform();
  // The cross product is the area that a unit square takes up. A popup scaled to 0.005 both ways
  // has 0.000025 and does not count as shown.
  return node.IsActiveInTree() && node.WorldOpacity() > 0.01f && std::abs(Cross(place.x, place.y)) > 1e-4f;
}

UiSystem::UiSystem() { PerRun<Arrivals>().branchArrived.Connect(this, &UiSystem::LayOutArrival); }

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<Canvas*> running;
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas && canvas->IsRunning()) {
      // The upper bound places a canvas after those of equal order, so among equals the later one
      // in the list is on top.
      running.insert(std::ranges::upper_bound(running, canvas->sortingOrder, {}, &Canvas::sortingOrder),
                     canvas.Get());
    }
  }
  return running;
}

Ref<Widget> UiSystem::WidgetAt(Vec2 point) const {
  const std::vector<Canvas*> stack = Canvases();
  for (auto canvas = stack.rbegin(); canvas != stack.rend(); ++canvas) {
    if (Widget* found = TopWidgetIn(*(*canvas)->node, point)) return found;
  }
  return nullptr;
}

void UiSystem::GiveKeyboardTo(Ref<Control> control) {
  // Swapped before the previous control is told, so that it no longer counts as the typist in
  // OnKeyboardLost.
  const Ref<Control> previous = std::exchange(typist, control);
  if (previous && previous != control) Guarded(previous.Get(), [&] { previous->OnKeyboardLost(); });
}

void UiSystem::OnFrameBegin() {
  // The releases that come with a loss of focus are not the player's, and must not click.
  if (std::ranges::any_of(Input().Events(), LosesFocus)) {
    for (Press& press : presses) Cancel(press);
  }
  DropWhatIsGone();
  for (const Event& event : Input().Events()) {
    std::visit([this](const auto& happening) { Handle(happening); }, event);
    // A handler may have hidden or doomed a control, which must be let go before the next event
    // reaches it.
    DropWhatIsGone();
  }
  MarkPointers();
}

void UiSystem::OnFrameEnd() {
  std::erase(canvases, nullptr);
  for (Canvas* canvas : Canvases()) canvas->Refresh();
}

void UiSystem::LayOutArrival(Node& branch) {
  // Inside a canvas only the branch is laid out. A branch that brings canvases of its own has each
  // of them laid out instead.
  if (branch.GetAbove<Canvas>()) return LayOut(branch);
  for (const Ref<Canvas>& canvas : canvases) {
    if (canvas && canvas->node->IsWithin(branch)) LayOut(*canvas->node);
  }
}

void UiSystem::Handle(const PointerEvent& event) {
  // Kept for the wheel, whose handler takes its position from here.
  if (event.id == kMousePointer) mouse = event.position;
  const Vec2 point = WindowToCanvas(event.position);
  if (event.action == PointerAction::Down) {
    const Ref<Widget> surface = WidgetAt(point);
    // Comes before Begin, so that the old field finishes its editing before the new control hears
    // of the press.
    if (surface.Get() != typist.Get()) GiveKeyboardTo(nullptr);
    if (surface) Begin(event.id, point, surface);
  }

  Press* press = FindPress(event.id);
  // A pointer that went down on no widget has no press and is left to the world.
  if (!press) return;
  Input().MarkOverWidget(event.id);
  // The last movement is delivered before the release, so that OnRelease gets the final position.
  if (point != press->touch.position) Move(*press, point);
  if (event.action == PointerAction::Up) End(event.id);
}

void UiSystem::Handle(const WheelEvent& event) {
  const Ref<Widget> surface = WidgetAt(WindowToCanvas(mouse));
  if (surface)
    FirstControlAround(surface->node, [&](Control& control) { return control.OnWheel(event.notches); });
}

void UiSystem::Handle(const KeyEvent& event) {
  const int id = PressIdOf(event.key);
  // Releases are handled even while a field has the keyboard, since the key may have gone down
  // before that.
  if (!event.down) return End(id);
  if (typist) {
    Guarded(typist.Get(), [&] { typist->OnKey(event.key); });
  } else if (!FindPress(id)) {
    // A key that found nothing is remembered too, so that its repeats press nothing that appears later.
    const Ref<Control> control = ControlFor(event.key);
    Begin(id, control ? control->GetBox().CanvasArea().Centre() : Vec2(), control);
  }
}

void UiSystem::Handle(const TextEvent& event) {
  if (typist) Guarded(typist.Get(), [&] { typist->OnType(event.text); });
}

void UiSystem::Begin(int id, Vec2 point, Ref<Widget> surface) {
  if (FindPress(id)) return;
  Press& press = presses.emplace_back(Press{id, {point, point}, surface});
  auto* control = dynamic_cast<Control*>(surface.Get());
  // A second finger on a held control still gets a press, but one that holds nothing, so the
  // control deals with one touch at a time.
  if (control && CanBePressed(*control) && !control->held) Grab(press, *control);
}

void UiSystem::Move(Press& press, Vec2 point) {
  press.touch.step = point - press.touch.position;
  press.touch.position = point;
  // Offered before OnDrag, so that a control which takes over receives this very step.
  if (Distance(press.touch.start, point) > kDragThreshold) OfferDrag(press);
  if (Control* control = press.control.Get()) Guarded(control, [&] { control->OnDrag(press.touch); });
}

void UiSystem::End(int id) {
  const Press* press = FindPress(id);
  if (!press) return;
  // Copied out because the press is erased before the control is told. By the time of OnRelease
  // the control is no longer held.
  const Touch touch = press->touch;
  Control* control = press->control.Get();
  std::erase_if(presses, [id](const Press& each) { return each.id == id; });
  if (!control) return;
  control->held = false;
  Guarded(control, [&] { control->OnRelease(touch); });
}

void UiSystem::OfferDrag(Press& press) {
  const Vec2 travel = press.touch.position - press.touch.start;
  if (!press.surface || (press.control && press.control->KeepsDrag())) return;
  // The search starts above the surface, which may be a mere picture, so a list can be dragged by
  // content that is no control.
  Control* taker = FirstControlAround(press.surface->node->Parent(), [&](Control& control) {
    return !control.held && control.WantsDrag(travel);
  });
  if (!taker) return;
  Cancel(press);
  // From now on only controls above the taker can claim the press, and none once the taker's
  // KeepsDrag is true.
  press.surface = taker;
  Grab(press, *taker);
}

void UiSystem::OfferOrphanedPress(Control& heir) {
  const auto orphan = std::ranges::find_if(presses, [&](const Press& press) {
    // Finds a press whose control has just been hidden or disabled under the finger. It has to
    // happen before DropWhatIsGone, which cancels such a press and clears its control.
    return press.control && !CanBePressed(*press.control) && heir.Covers(press.touch.position);
  });
  if (orphan == presses.end() || heir.held || !CanBePressed(heir)) return;
  Cancel(*orphan);
  orphan->surface = &heir;
  Grab(*orphan, heir);
}

void UiSystem::Grab(Press& press, Control& control) {
  press.control = &control;
  // Set before OnPress, so that the control already counts as held there.
  control.held = true;
  Guarded(&control, [&] { control.OnPress(press.touch); });
}

// The press itself goes on to its release, holding nothing, so that it does not fall through to the world.
void UiSystem::Cancel(Press& press) {
  // Without a surface, OfferDrag ignores the press from now on, unless the caller hands it to
  // another control.
  press.surface = nullptr;
  // Cleared before OnCancel is called, so that cancelling the same press again does nothing.
  Control* control = std::exchange(press.control, nullptr).Get();
  if (!control) return;
  control->held = false;
  Guarded(control, [&] { control->OnCancel(press.touch); });
}

void UiSystem::DropWhatIsGone() {
  for (Press& press : presses) {
    if (press.control && !CanBePressed(*press.control)) Cancel(press);
  }
  if (typist && !CanBePressed(*typist)) GiveKeyboardTo(nullptr);
}

void UiSystem::MarkPointers() const {
  // A press keeps its mark even after the pointer has left the widget or the control has let go.
  for (const Press& press : presses) Input().MarkOverWidget(press.id);
  const auto markIfOver = [](const Pointer& pointer) {
    if (!pointer.overWidget && IsOverWidget(pointer.position)) Input().MarkOverWidget(pointer.id);
  };
  markIfOver(Input().Primary());
  std::ranges::for_each(Input().Pointers(), markIfOver);
}

UiSystem::Press* UiSystem::FindPress(int id) {
  const auto found = std::ranges::find(presses, id, &Press::id);
  return found == presses.end() ? nullptr : &*found;
}

Ref<Control> UiSystem::ControlFor(Key key) const {
  for (const Canvas* canvas : Canvases()) {
    for (const Ref<Control>& control : canvas->node->GetAllBelow<Control>()) {
      if (control->key != key || !CanBePressed(*control)) continue;
      // The centre must hit the control itself, so a button covered by a popup does not answer to
      // its key. If several qualify, the first on the lowest canvas is taken.
      if (WidgetAt(control->GetBox().CanvasArea().Centre()).Get() == control.Get()) return control;
    }
  }
  return nullptr;
}

}  // namespace nine
