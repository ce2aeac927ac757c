#include "modes/combat/battle/fighter_parts.h"

#include "engine/camera/view.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_manager.h"

namespace nine {
namespace {

constexpr float kUnseenVolume = 0.25f;
constexpr float kCanvasUnitsPerUnit = 108;

// A pointer stays within the screen less one or the other of these, in canvas units. Together they leave out
// the HUD, the banner and the controls in the two lower corners.
struct Margins {
  float sides, top, bottom;
};
constexpr Margins kAboveTheControls{90, 215, 580};
constexpr Margins kBetweenTheControls{590, 215, 160};

// How far one can go from the middle of the canvas.
float Reach(Vec2 direction, const Margins& margins) {
  const Vec2 half = CanvasArea().Extent() / 2.f;
  const float across = (half.x - margins.sides) / std::abs(direction.x);
  const float upright = (half.y - (direction.y > 0 ? margins.top : margins.bottom)) / std::abs(direction.y);
  return std::min(across, upright);
}

}  // namespace

// --- The voice

void CharacterAudioController::PlayClip(std::string_view sound) {
  SetVolumeByDistance();
  audioSource->clip = SoundClip(sound);
  audioSource->Play();
}

void CharacterAudioController::PlayOneShot(std::string_view sound) {
  SetVolumeByDistance();
  audioSource->PlayOneShot(SoundClip(sound));
}

void CharacterAudioController::SetVolumeByDistance() {
  audioSource->volume = VisibleWorld().Contains(node->Position()) ? 1 : kUnseenVolume;
}

// --- The badge

void CharacterCanvasController::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Required("skillIconImage", skillIconImage);
  fields.Required("skillProgressImage", skillProgressImage);
  fields.Optional("diameter", diameter);
}

void CharacterCanvasController::Draw(Painter& painter) {
  if (fill > 0)
    painter.DrawWedge(skillProgressImage, Area(), 90, 360 * fill, node->WorldTransform(), {Faded({})});
}

void CharacterCanvasController::SetupDisplaySkill(Sprite icon) {
  skillIconImage->sprite = icon;
  fill = 0;
}

void CharacterCanvasController::CountdownSkill(float seconds) {
  KillTweens();
  TweenValue(1, 0, seconds, [this](float left) { fill = left; }).Linear().OnComplete(this, [this] {
    skillIconImage->node->ScaleTo(1.2f, 0.4f).With(Ease::InOutQuad).Loop(Tween::Repeat::Yoyo, 2);
  });
}

// --- The pointer

void WaypointIndicator::Describe(Fields& fields) {
  fields.Required("pin", pin);
  fields.Required("arrow", arrow);
  fields.Required("portrait", portrait);
}

void WaypointIndicator::OnLateUpdate() {
  const Rect view = VisibleWorld();
  pin->SetActive(!view.Contains(node->Position()));
  if (!pin->IsActive()) return;

  const Vec2 direction = Normalized(node->Position() - view.Centre());
  const float reach = std::max(Reach(direction, kAboveTheControls), Reach(direction, kBetweenTheControls));
  const float unitsPerCanvasUnit = view.Width() / CanvasArea().Width();
  pin->SetPosition(view.Centre() + direction * reach * unitsPerCanvasUnit);
  // The same size on screen, however far the camera has drawn back and the fighter has grown.
  pin->SetScale(kCanvasUnitsPerUnit * unitsPerCanvasUnit / Length(node->WorldTransform().x));
  arrow->SetRotation(AngleOf(direction));
}

}  // namespace nine
