// What hangs off a fighter: its voice, the badge of its skill, and the pointer that gives it away.
#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"

namespace nine {

// Quieter while the fighter is out of sight.
class CharacterAudioController final : public Component {
 public:
  // Takes the sound source on its own node.
  void SetupComponent() { audioSource = node->Get<AudioSource>(); }

  // In place of the clip that was playing.
  void PlayClip(std::string_view sound);
  void PlayOneShot(std::string_view sound);
  void StopAll() { audioSource->Stop(); }

 private:
  void SetVolumeByDistance();

  Ref<AudioSource> audioSource;
};

// A bot's skill, shown over its head. What it draws itself is the shade of the cooldown.
class CharacterCanvasController final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override { return node->WorldTransform().Bounds(Area()); }
  void Draw(Painter& painter) override;

  void SetOrderLayer(int order) { sortingOrder = order; }
  void SetupDisplaySkill(Sprite icon);
  void ActiveSkillIcon(bool active) { skillIconImage->node->SetActive(active); }
  void CountdownSkill(float seconds);

 private:
  Rect Area() const { return Rect::Around({}, Vec2(diameter)); }

  Ref<SpriteRenderer> skillIconImage;
  Sprite skillProgressImage;
  float diameter = 0.6f;
  float fill = 0;
};

// Stands at the edge of the screen, on the line to its parent, while that is out of sight.
class WaypointIndicator final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetPortrait(Sprite face) { portrait->sprite = face; }

 private:
  void OnLateUpdate() override;

  Ref<Node> pin;
  Ref<Node> arrow;
  Ref<SpriteRenderer> portrait;
};

}  // namespace nine
