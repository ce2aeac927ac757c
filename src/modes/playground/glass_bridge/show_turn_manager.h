// The turn strip: everybody's portrait in the order of jumping, whose call it is, and how each has fared.
#pragma once

#include <vector>

#include "core/characters/skin_sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/singletons/singleton.h"

namespace nine {

class TurnItemUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Before SetData, which then shows the player's hero.
  void SetIsPlayer();
  void SetData(int skinId);
  void SetCurrent(bool current) { curent->SetActive(current); }
  void SetWin();
  void SetLose();

 private:
  Ref<GetIconSkinById> getIconSkinById;
  Ref<Node> medallion;  // All but the player's tag.
  Ref<Image> bg;
  Ref<Image> iconSkin;
  Ref<Node> curent;
  Ref<Node> tagPlayer;
  Ref<Label> tagTextPlayer;
  Ref<Node> tagWin;
  Ref<Node> tagLose;
  Sprite playerBg;
  Color fallenTint;

  bool isPlayer = false;
};

class ShowTurnManager final : public SceneSingleton<ShowTurnManager> {
 public:
  void Describe(Fields&) override { lisTurn = node->GetAllBelow<TurnItemUI>(); }

  // One for each jumper of the level; the rest are hidden.
  void ShowSlots(int count);
  void ShowCurrent(int turn);
  void SetPlayer(int index) { Slot(index).SetIsPlayer(); }
  void SetSkin(int skinId, int index) { Slot(index).SetData(skinId); }
  void SetWin(int index) { Slot(index).SetWin(); }
  void SetLose(int index) { Slot(index).SetLose(); }

 private:
  TurnItemUI& Slot(int index) const { return *lisTurn.at(size_t(index)); }

  std::vector<Ref<TurnItemUI>> lisTurn;
};

}  // namespace nine
