// One line that the player types. A press starts the editing; Enter, Escape or a press elsewhere ends it.
#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace nine {

// Editing starts with the whole text selected, so that typing replaces it.
class TextField final : public Control {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter, const WidgetLook& look) override;

  const std::string& Text() const { return label->Text(); }
  // Tells nobody.
  void SetText(std::string text);
  bool IsEditing() const;

  Signal<std::string> changed;
  Signal<std::string> edited;  // When the editing ends, changed or not. The text may be empty.
  int maxLength = 24;          // In letters.
  bool digitsOnly = false;

 private:
  void OnEnable() override { SetText(Text()); }
  void OnPress(const Touch&) override;
  void OnType(std::string_view typed) override;
  void OnKey(Key pressed) override;
  void OnKeyboardLost() override;
  void Change(std::string text);

  Ref<Label> label;
  Ref<Node> placeholder;  // Shown while it is empty.
  bool allSelected = false;
};

}  // namespace nine
