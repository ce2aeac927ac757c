/*
 * Keeps a room behind a door until the player opens it through a popup. OnStart finds the labels
 * and connects the buttons, then CheckLockedDoor either switches off a door opened earlier or
 * fills in the room's name and price. The trigger shows and hides the popup, and both buttons lead
 * to Open.
 */
#include "modes/rope_and_run/building/building_door.h"

#include "core/data/game_config.h"
#include "core/data/game_data.h"
#include "engine/ui/button.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/event_dispatcher.h"
#include "framework/pool/content_mgr.h"

namespace nine {
namespace {

constexpr float kPuffSeconds = 1.6f;

}  // namespace

void BuildingDoor::Describe(Fields& fields) {
  fields.Required("roomName", roomName);
  fields.Required("requestPopup", requestPopup);
  fields.Required("collider2D", collider2D);
  fields.Required("spriteRenderer", spriteRenderer);
}

void BuildingDoor::OnStart() {
  roomText = requestPopup->FindBelow("roomText")->Get<Label>();
  diamondText = requestPopup->Find("payBtn/Caption")->Get<Label>();
  requestPopup->FindBelow("freeBtn")->Get<Button>()->OnClick(this, &BuildingDoor::UnlockRoomWithAds);
  requestPopup->FindBelow("payBtn")->Get<Button>()->OnClick(this, &BuildingDoor::UnlockRoomWithDiamond);
  CheckLockedDoor();
}

void BuildingDoor::CheckLockedDoor() {
  if (IsOpen()) return node->SetActive(false);
  roomText->SetText("Unlock " + roomName);
  diamondText->SetText(std::to_string(GameConfig::DiamondUnlockRoom));
}

void BuildingDoor::OnTriggerEnter(Collider& other) {
  if (other.HasTag("Player") && !IsOpen()) requestPopup->SetActive(true);
}

void BuildingDoor::OnTriggerExit(Collider& other) {
  if (other.HasTag("Player")) requestPopup->SetActive(false);
}

void BuildingDoor::UnlockRoomWithAds() { Open(); }

void BuildingDoor::UnlockRoomWithDiamond() {
  // IsOpen is asked first, so a second press on an opened door spends nothing.
  if (IsOpen() || !GameData::I().SpendDiamond(GameConfig::DiamondUnlockRoom)) return;
  PostEvent(this, EventID::UpdateData);
  Open();
}

// A true answer from IsLockedDoorRoom counts as open throughout this class.
bool BuildingDoor::IsOpen() const { return GameConfig::IsLockedDoorRoom(roomName); }

void BuildingDoor::Open() {
  // The node itself stays active here, with its sprite and collider off; on a later start
  // CheckLockedDoor switches off the whole node.
  GameConfig::UnlockDoorRoom(roomName);
  requestPopup->SetActive(false);
  spriteRenderer->SetEnabled(false);
  collider2D->SetEnabled(false);
  ContentMgr::Show("DecorEff", spriteRenderer->Bounds().Centre(), kPuffSeconds);
  Shot("SuccessReward");
}

}  // namespace nine
