#include "core/effects/labels_apart.h"

#include <algorithm>

namespace nine {

void LabelsApart::Describe(Fields& fields) {
  fields.Required("under", under);
  fields.Optional("first", first);
  fields.Optional("keepClear", keepClear);
  fields.Optional("label", label);
  fields.Optional("seconds", seconds);
  fields.Optional("room", room);
}

void LabelsApart::OnStart() {
  for (const Ref<Node>& branch : under) {
    for (const Ref<WorldText>& text : branch->GetAllBelow<WorldText>()) {
      if (text->node->name == label) labels.push_back({text});
    }
  }
}

bool LabelsApart::IsFirst(const Label& label) const { return first && label.text->node->IsWithin(*first); }

void LabelsApart::OnLateUpdate() {
  std::vector<Label*> showing;
  for (Label& each : labels) {
    if (each.text && each.text->node->IsActiveInTree() && !each.text->Text().empty())
      showing.push_back(&each);
  }
  // Ties go by the order in which they were found, as their drawing does.
  std::ranges::sort(showing, [this](const Label* a, const Label* b) {
    if (IsFirst(*a) != IsFirst(*b)) return IsFirst(*a);
    if (a->text->sortingOrder != b->text->sortingOrder) return a->text->sortingOrder > b->text->sortingOrder;
    return a < b;
  });

  // A label that is out keeps out until it is clear by `room`, so that two at the same height do not flicker.
  std::vector<Rect> taken;
  for (const Ref<Renderer>& renderer : keepClear) {
    if (renderer && renderer->node->IsActiveInTree()) taken.push_back(renderer->Bounds());
  }
  const float step = seconds > 0 ? Time().Delta() / seconds : 1;
  for (Label* each : showing) {
    Rect box = each->text->Bounds();
    if (each->shown < 1) box = {box.min - Vec2(room), box.max + Vec2(room)};
    const bool isClear =
        IsFirst(*each) || std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(box); });
    if (isClear) taken.push_back(each->text->Bounds());
    each->shown = MoveTowards(each->shown, isClear ? 1.f : 0.f, step);
    each->text->node->SetOpacity(each->shown);
  }
}

}  // namespace nine
