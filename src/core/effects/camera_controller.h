// What a mode with a roaming camera asks of it. It sits on the camera's node.
#pragma once

#include <algorithm>
#include <utility>

#include "engine/camera/camera_follow.h"
#include "framework/singletons/singleton.h"

namespace nine {

class CameraController final : public SceneSingleton<CameraController> {
 public:
  void Describe(Fields& fields) override {
    fields.Required("mainCamera", mainCamera);
    fields.Required("follow", follow);
    fields.Optional("openingSize", openingSize);
    fields.Optional("openingField", openingField);
    fields.Optional("openingRise", openingRise);
  }

  void SetFollowPlayer(Ref<Node> player) {
    follow->target = player;
    follow->influence = {1, 1};
  }

  // `size` is half the height that it shows.
  void ChangeSizeCamera(float size) {
    mainCamera->KillTweens();
    mainCamera->ZoomTo(size, kZoomSeconds).Linear();
  }

  // At the first press of a level: a cut from the opening's close-up to the size that play is framed for.
  // A cut, not a zoom, as what is in view is part of play: a squad fires only at what the camera shows.
  void EndOpening() {
    if (!std::exchange(inOpening, false)) return;
    mainCamera->KillTweens();
    mainCamera->SetOrthographicSize(playSize);
    Rise(-openingRise);
  }

  void ShakeCamera() { mainCamera->Shake(); }

 private:
  // The close-up is only for the picture before play, while nothing moves.
  void OnStart() override {
    if (openingSize <= 0) return;
    playSize = mainCamera->OrthographicSize();
    Rise(openingRise);
    inOpening = true;
    mainCamera->SetOrthographicSize(OpeningSize());
  }

  // The window may change its shape before the press.
  void OnUpdate() override {
    if (inOpening) mainCamera->SetOrthographicSize(OpeningSize());
  }

  // `openingSize`, or as far back as a narrow window needs to show `openingField` whole, but never further
  // back than play.
  float OpeningSize() const {
    const Vec2 atPlay = mainCamera->ViewSize() * playSize / mainCamera->OrthographicSize();
    const float needed = playSize * std::max(openingField.x / atPlay.x, openingField.y / atPlay.y);
    return std::min(std::max(openingSize, needed), playSize);
  }

  // Moves the view and the point it follows together, so that the follow has nothing to catch up on.
  // Nothing moves before play, so the way back down is exactly where play is framed.
  void Rise(float units) {
    follow->offset.y += units;
    node->SetPosition(node->Position() + Vec2{0, units});
  }

  static constexpr float kZoomSeconds = 0.5f;

  Ref<Camera> mainCamera;
  Ref<CameraFollow> follow;
  float openingSize = 0;  // Half the height shown before play; 0 keeps the camera as it is.
  Vec2 openingField{};    // [width, height] that the opening shows whole in any window.
  float openingRise = 0;  // How far above the play framing's centre the close-up looks.
  float playSize = 0;
  bool inOpening = false;
};

}  // namespace nine
