// The door of a room. It offers to open when the figure stands at it, and once opened it is gone for good.
#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"

namespace nine {

class BuildingDoor final : public Component {
 public:
  void Describe(Fields& fields) override;

  void CheckLockedDoor();
  // Free of charge.
  void UnlockRoomWithAds();
  // Does nothing if the player has too few.
  void UnlockRoomWithDiamond();

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  bool IsOpen() const;
  void Open();

  std::string roomName;
  Ref<Node> requestPopup;  // A copy of building/request.
  Ref<Label> roomText;
  Ref<Label> diamondText;
  Ref<Collider> collider2D;
  Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace nine
