// Closes in as the player crosses, so that the far rows and the far stage are not seen in miniature.
#pragma once

#include "engine/camera/camera.h"

namespace nine {

class BridgeCamera final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Required("camera", camera);
    fields.Required("player", player);
    fields.Required("startPos", startPos);
    fields.Required("endPos", endPos);
    fields.Required("closeY", closeY);
    fields.Required("closeSize", closeSize);
  }

 private:
  static constexpr float kEagerness = 4;  // The gap shrinks by this power of e each second.

  void OnStart() override {
    wideY = node->Position().y;
    wideSize = camera->OrthographicSize();
  }

  void OnLateUpdate() override {
    const float across = InverseLerp(startPos->Position().y, endPos->Position().y, player->Position().y);
    // Squared, as the rows shrink: the first few are best seen with the queue still in view.
    closeness = Lerp(across * across, closeness, std::exp(-kEagerness * Time().Delta()));
    node->SetPosition({0, Lerp(wideY, closeY, closeness)});
    camera->SetOrthographicSize(Lerp(wideSize, closeSize, closeness));
  }

  Ref<Camera> camera;
  Ref<Node> player;
  Ref<Node> startPos;
  Ref<Node> endPos;
  float closeY = 0;
  float closeSize = 0;

  float wideY = 0;
  float wideSize = 0;
  float closeness = 0;
};

}  // namespace nine
