#include "engine/ui/widget.h"

#include "engine/ui/layout.h"

namespace nine {

void Widget::Describe(Fields& fields) { GetBox().Describe(fields); }

Box& Widget::GetBox() {
  if (box) return *box;
  box = &Box::Of(*node);
  box->widgets.push_back(this);
  if (auto* layout = dynamic_cast<Layout*>(this)) box->layout = layout;
  return *box;
}

// One that comes from a file has its box, and has been laid out with its branch.
void Widget::OnCreate() {
  if (box) return;
  GetBox();
  LayOut(*node);
}

}  // namespace nine
