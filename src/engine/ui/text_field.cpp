/*
 * Edits the label's text in place: the label holds the only copy, and the field adds just the
 * selection flag. A press asks the UiSystem for the keyboard, after which OnType and OnKey bring
 * the input, and both go through Change. Losing the keyboard, for whatever reason, ends the
 * editing in OnKeyboardLost.
 */
#include "engine/ui/text_field.h"

#include "engine/data/palette.h"
#include "engine/render/painter.h"
#include "engine/ui/ui_system.h"

namespace nine {
namespace {

constexpr float kCaretWidth = 5;
constexpr float kCaretGap = 10;
constexpr double kBlinkSeconds = 1;

// In UTF-8, as against a later byte of the letter before.
bool StartsLetter(char byte) { return (byte & 0xc0) != 0x80; }

std::string WithoutLastLetter(std::string text) {
  while (!text.empty() && !StartsLetter(text.back())) text.pop_back();
  // The loop has removed the later bytes, and this removes the first one. For a letter of two
  // bytes, each takes one.
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

void TextField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Required("label", label);
  fields.Optional("placeholder", placeholder);
  fields.Optional("maxLength", maxLength);
  fields.Optional("digitsOnly", digitsOnly);
  if (maxLength < 1) fields.Fail("maxLength", "must be 1 or more");
}

void TextField::Draw(Painter& painter, const WidgetLook& look) {
  if (!IsEditing()) return;
  const Transform& place = label->node->WorldTransform();
  const Rect text = label->TextBounds();
  const float height = label->Style().size;
  if (allSelected && !Text().empty()) {
    const Rect selection = Rect::Around(text.Centre(), {text.Width() + 2 * kCaretGap, height * 1.1f});
    painter.Fill(selection, place, {palette::kSky * look.tint});
  } else if (std::fmod(Time().RealNow(), kBlinkSeconds) < kBlinkSeconds / 2) {
    const Rect caret =
        Rect::Around({text.max.x + kCaretGap, label->Area().Centre().y}, {kCaretWidth, height});
    painter.Fill(caret, place, {palette::kInk * look.tint});
  }
}

void TextField::SetText(std::string text) {
  // Has to come before the text is moved away. Callers also pass the present text just to bring
  // the placeholder up to date.
  if (placeholder) placeholder->SetActive(text.empty() && !IsEditing());
  label->SetText(std::move(text));
}

bool TextField::IsEditing() const { return PerRun<UiSystem>().HasKeyboard(*this); }

void TextField::OnPress(const Touch&) {
  // Read before the keyboard is given: the first press selects everything, a second one while
  // editing drops the selection.
  allSelected = !IsEditing();
  PerRun<UiSystem>().GiveKeyboardTo(this);
  SetText(Text());
}

void TextField::OnType(std::string_view typed) {
  std::string accepted(typed);
  if (digitsOnly) std::erase_if(accepted, [](char byte) { return byte < '0' || byte > '9'; });
  // Without this, a letter typed into a digits-only field would replace a selected "42" by
  // nothing.
  if (accepted.empty()) return;

  std::string text = allSelected ? accepted : Text() + accepted;
  while (std::ranges::count_if(text, StartsLetter) > maxLength) text = WithoutLastLetter(text);
  Change(std::move(text));
}

void TextField::OnKey(Key pressed) {
  if (pressed == Key::Backspace) Change(allSelected ? "" : WithoutLastLetter(Text()));
  // Escape keeps what was typed, just like Enter.
  if (pressed == Key::Enter || pressed == Key::Escape) PerRun<UiSystem>().GiveKeyboardTo(nullptr);
}

void TextField::OnKeyboardLost() {
  // The UiSystem has already replaced its typist by now, so an empty field can show its
  // placeholder again.
  SetText(Text());
  edited.Emit(Text());
}

void TextField::Change(std::string text) {
  // Dropped even if the text stays the same, as when the selected text is typed anew.
  allSelected = false;
  if (text == Text()) return;
  SetText(std::move(text));
  changed.Emit(Text());
}

}  // namespace nine
