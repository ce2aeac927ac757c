// What a mode with a roaming camera asks of it. It sits on the camera's node.
#pragma once

#include "engine/camera/camera_follow.h"
#include "framework/singletons/singleton.h"

namespace nine {

class CameraController final : public SceneSingleton<CameraController> {
 public:
  void Describe(Fields& fields) override {
    fields.Required("mainCamera", mainCamera);
    fields.Required("follow", follow);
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

  void ShakeCamera() { mainCamera->Shake(); }

 private:
  static constexpr float kZoomSeconds = 0.5f;

  Ref<Camera> mainCamera;
  Ref<CameraFollow> follow;
};

}  // namespace nine
