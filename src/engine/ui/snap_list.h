// A list that always comes to rest with one item in its middle: pages, or a wheel of choices.
#pragma once

#include "engine/ui/scroll_list.h"

namespace nine {

// Its items are the active children of the content. A tap on one that has no control of its own selects it.
class SnapList final : public ScrollList {
 public:
  void Describe(Fields& fields) override;
  void ScrollIntoView(Node& item) override;

  int Count() const { return int(Items().size()); }
  Node& Item(int index) const { return *Items().at(size_t(index)); }
  // The item that it rests on, or is on its way to.
  int Selected() const { return selected; }
  // An index out of range means the nearer end.
  void Select(int index);
  void SelectAtOnce(int index);

  // Whenever Selected() changes, whoever changed it.
  Signal<int> selectionChanged;

 private:
  Range Limits() override;
  void Fling(float speed) override;
  void OnStart() override { SelectAtOnce(selected); }
  void OnUpdate() override;
  void OnPress(const Touch& touch) override;
  void OnRelease(const Touch& touch) override;
  bool OnWheel(Vec2 notches) override;

  std::vector<Node*> Items() const;
  int NearestTo(float offset);
  void SetSelected(int index);
  void ShowSelection();

  bool paged = false;   // A flick turns one page at most.
  float sideScale = 1;  // Of the items away from the middle.
  Ref<Node> dots;       // Its children stand for the items, and all but the selected one are dimmed.

  int selected = 0;
  int selectedAtPress = 0;
};

}  // namespace nine
