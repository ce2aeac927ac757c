#include "engine/ui/widget.h"

#include "engine/ui/layout.h"

namespace nine {

void Widget::Describe(Fields& fields) { GetBox().Describe(fields); }

Box& Widget::GetBox() {
  if (box) return *box;
  box = &Box::Of(*node);
  box->widgets.push_back(this);
  if (auto* layout = dynamic_cast<Layout*>(this)) box->layout = layout;
  box->placed = false;
  return *box;
}

// The box usually comes last on its node, too late for the components between to read it as they are created.
void Widget::OnCreate() {
  if (!GetBox().placed) LayOut(*node);
}

}  // namespace nine
