/*
 * Shows a press on a control and turns it into a click. Touch events set `down`, OnUpdate moves
 * `depth` towards it in real time, and Restyle turns the two into scale, face and tint whenever
 * the node is drawn.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"

namespace nine {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;
constexpr float kShrink = 0.06f;
constexpr float kFaceTravel = 8;  // How much lower the face of a pressed sprite lies.
constexpr Color kDisabledTint{0.62f, 0.6f, 0.68f};
constexpr Color kFadedTint{1, 1, 1, 0.6f};

Sprite Twin(std::string_view name, std::string_view suffix) {
  const std::string twin = std::string(name).append(suffix);
  return Sprite::Exists(twin) ? Sprite(twin) : Sprite();
}

Sprite DisabledTwin(std::string_view name) {
  const Sprite own = Twin(name, "_disabled");
  // With no underscore, rfind gives npos and substr keeps the whole name, so the same twin is
  // simply looked up again.
  return own ? own : Twin(name.substr(0, name.rfind('_')), "_disabled");
}

}  // namespace

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("sound", sound);
}

void Button::Restyle(WidgetLook& look) {
  // Set ahead of the early return, so that a released button still eases back: at depth 0.5 the
  // scale is 0.97.
  look.scale = 1 - kShrink * depth;
  if (IsInteractable() && !down) return;

  const Ref<Image> image = node->Get<Image>();
  if (const Sprite sprite = image ? image->GetSprite() : Sprite()) {
    look.face = IsInteractable() ? Twin(sprite.Name(), "_pressed") : DisabledTwin(sprite.Name());
  }
  if (IsInteractable()) {
    if (look.face) look.childShift.y = -kFaceTravel;
  } else if (look.face) {
    look.childTint = kFadedTint;
  } else {
    look.tint = look.tint * kDisabledTint;
  }
}

void Button::OnUpdate() {
  depth = MoveTowards(depth, down ? 1 : 0, Time().RealDelta() / (down ? kSinkSeconds : kRiseSeconds));
}

void Button::OnRelease(const Touch&) {
  // A finger that slid off has already cleared `down`, so letting go there neither sounds nor
  // clicks.
  if (!std::exchange(down, false)) return;
  depth = 1;  // Even the quickest tap is seen.
  if (!sound.empty()) PerRun<UiSystem>().clickSound.Emit(sound);
  Click();
}

}  // namespace nine
