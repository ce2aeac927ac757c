// Keeps a trap quiet unless it is on screen.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"

namespace nine {

class ItemAudio final : public Component {
 public:
  void Describe(Fields& fields) override;

  // False while the hub lies over the track.
  static bool CanPlaySFX();
  void PlaySFX(std::string_view name);

 private:
  void OnUpdate() override;
  bool IsAudible() const { return renderer->IsVisible() && CanPlaySFX(); }

  Ref<Renderer> renderer;
  bool useLoopSFX = false;
  Ref<AudioSource> audioSource;
};

// On a hitbox that a trap's move switches on by itself: sounds as it does.
class StrikeSound final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("sound", sound); }

 private:
  void OnEnable() override { node->GetAbove<ItemAudio>()->PlaySFX(sound); }

  std::string sound;
};

}  // namespace nine
