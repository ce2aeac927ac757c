// The ways in which another game is shown: a full-screen card, a cell in a row, and a plain store button.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/more_games/moregame_infor.h"

namespace nine {

class MoreGameFullManager final : public Component {
 public:
  void Describe(Fields& fields) override;

  // `callBack` gets true when the card is closed.
  void ShowMoregame(Sprite picture, Callback<bool> callBack, bool forceFirstTime, bool isPortrait);

  MoregameInfor infor;

 private:
  void OnCreate() override;
  void OnEnable() override { ActiveCloseBtn(); }

  Routine ActiveCloseBtn();
  void ButtonCloseClick();
  void ButtonDownloadClick();

  Ref<Node> landscapeContent;
  Ref<Node> portraitContent;
  Ref<Image> imgLandscape;
  Ref<Image> imgPortrait;
  Ref<Button> downloadBtn;
  Ref<Button> closeBtn;

  Callback<bool> moreGameCallBack;
};

class MoregameItemUi final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(const MoregameInfor& game);

 private:
  void OnCreate() override;

  Ref<Image> iconView;
  Ref<Label> gameNameText;
  Ref<Button> button;

  MoregameInfor infor;
};

// On a button that opens one game in the store.
class UpdateGames final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { button->OnClick(this, &UpdateGames::OnPressMoreGameButton); }

  void OnPressMoreGameButton();

  std::string androidPackage;
  Ref<Button> button;
};

}  // namespace nine
