/*
 * Replaces free scrolling by a choice among the items: every way of letting go ends in Select,
 * which glides to the offset that centres one item. The base class still does the moving, with
 * limits that run from the first item centred to the last. `selected` changes as soon as a glide
 * starts, and also during a drag as other items come nearest.
 */
#include "engine/ui/snap_list.h"

namespace nine {
namespace {

// A flick lands where its speed would carry the list in this time.
constexpr float kCarrySeconds = 0.22f;
constexpr float kPageTurningSpeed = 400;
constexpr float kDimDot = 0.35f;

}  // namespace

void SnapList::Describe(Fields& fields) {
  ScrollList::Describe(fields);
  fields.Optional("selected", selected);
  fields.Optional("paged", paged);
  fields.Optional("sideScale", sideScale);
  fields.Optional("dots", dots);
}

void SnapList::ScrollIntoView(Node& item) {
  const std::vector<Node*> items = Items();
  const auto holder = std::ranges::find_if(items, [&](const Node* each) { return item.IsWithin(*each); });
  if (holder != items.end()) SelectAtOnce(int(holder - items.begin()));
}

void SnapList::Select(int index) {
  if (Count() == 0) return;
  index = std::clamp(index, 0, Count() - 1);
  // Set before the signal goes out, so that a handler which selects another item has the last
  // word.
  GlideTo(CentringOffset(Item(index)));
  SetSelected(index);
}

void SnapList::SelectAtOnce(int index) {
  if (Count() == 0) return;
  LayOut(*node);
  index = std::clamp(index, 0, Count() - 1);
  JumpTo(CentringOffset(Item(index)));
  SetSelected(index);
  ShowSelection();
}

ScrollList::Range SnapList::Limits() {
  const std::vector<Node*> items = Items();
  if (items.empty()) return {};
  const float first = CentringOffset(*items.front());
  // The max keeps the range in order, as std::clamp in the base class requires.
  return {first, std::max(first, CentringOffset(*items.back()))};
}

void SnapList::Fling(float speed) {
  // At a speed of 1000 it aims 220 further on and takes the item nearest to that.
  if (!paged) return Select(NearestTo(Offset() + speed * kCarrySeconds));
  // OnUpdate may have changed `selected` during the drag. If so, the page has already turned and
  // the flick adds no second one.
  const bool turns = selected == selectedAtPress && std::abs(speed) > kPageTurningSpeed;
  Select(turns ? selected + (speed > 0 ? 1 : -1) : selected);
}

void SnapList::OnUpdate() {
  if (IsDragging()) SetSelected(NearestTo(Offset()));
  // The window may have changed shape, or the items their number.
  if (!IsMoving() && Count() > 0) JumpTo(CentringOffset(Item(std::clamp(selected, 0, Count() - 1))));
  ScrollList::OnUpdate();
  ShowSelection();
}

void SnapList::OnPress(const Touch& touch) {
  ScrollList::OnPress(touch);
  selectedAtPress = selected;
}

void SnapList::OnRelease(const Touch& touch) {
  // Read first, because the base class clears the dragging state and then flings. The Select for a
  // tap comes last and replaces that goal.
  const bool tapped = !IsDragging() && !paged;
  ScrollList::OnRelease(touch);
  if (tapped) Select(NearestTo(Offset() + Along(Area().Centre() - node->ToLocal(touch.position))));
}

bool SnapList::OnWheel(Vec2 notches) {
  const float turn = notches.x - notches.y;
  // One item per event, however many notches. `selected` is already the destination, so events
  // during a glide add up.
  if (!IsHeld() && turn != 0) Select(selected + (turn > 0 ? 1 : -1));
  return true;
}

std::vector<Node*> SnapList::Items() const {
  std::vector<Node*> items;
  for (int i = 0; i < Content().ChildCount(); ++i) {
    if (Content().Child(i).IsActive()) items.push_back(&Content().Child(i));
  }
  return items;
}

int SnapList::NearestTo(float offset) {
  const std::vector<Node*> items = Items();
  const auto distance = [&](const Node* item) { return std::abs(CentringOffset(*item) - offset); };
  // A tie goes to the earlier item, and an empty list gives 0.
  return int(std::ranges::min_element(items, {}, distance) - items.begin());
}

void SnapList::SetSelected(int index) {
  if (std::exchange(selected, index) != index) selectionChanged.Emit(index);
}

void SnapList::ShowSelection() {
  for (int i = 0; dots && i < dots->ChildCount(); ++i) dots->Child(i).SetOpacity(i == selected ? 1 : kDimDot);
  if (sideScale == 1 || Count() < 2) return;

  const auto [first, last] = Limits();
  // The average distance between neighbouring items. With a sideScale of 0.8, an item half of this
  // from the middle is scaled to 0.9.
  const float pitch = (last - first) / float(Count() - 1);
  for (Node* item : Items()) {
    item->SetScale(Lerp(1, sideScale, InverseLerp(0, pitch, std::abs(CentringOffset(*item) - Offset()))));
  }
}

}  // namespace nine
