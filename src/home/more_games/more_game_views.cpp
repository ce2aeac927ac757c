/*
 * Shows promoted games and sends taps on them to the store. The full-screen card must have its
 * infor set by whoever creates it, then ShowMoregame fills the layout that fits, and closing
 * reports back and destroys the card. The row cell copies its game in Show and asks
 * MoregameManager for the icon, while the plain button needs only a package id.
 */
#include "home/more_games/more_game_views.h"

#include "engine/camera/view.h"
#include "engine/device/device.h"
#include "home/more_games/moregame_manager.h"

namespace nine {
namespace {

constexpr float kCloseAfterSeconds = 3;

}  // namespace

void MoreGameFullManager::Describe(Fields& fields) {
  fields.Required("landscapeContent", landscapeContent);
  fields.Required("portraitContent", portraitContent);
  fields.Required("ImgLandscape", imgLandscape);
  fields.Required("ImgPortrait", imgPortrait);
  fields.Required("downloadBtn", downloadBtn);
  fields.Required("closeBtn", closeBtn);
}

void MoreGameFullManager::OnCreate() {
  downloadBtn->OnClick(this, &MoreGameFullManager::ButtonDownloadClick);
  closeBtn->OnClick(this, &MoreGameFullManager::ButtonCloseClick);
}

void MoreGameFullManager::ShowMoregame(Sprite picture, Callback<bool> callBack, bool forceFirstTime,
                                       bool isPortrait) {
  if (forceFirstTime) Time().SetScale(1);  // Or a paused game would never show the close button.
  moreGameCallBack = std::move(callBack);

  // The upright layout needs both a portrait picture and a window no wider than it is high. A
  // portrait picture in a 1920 by 1080 window uses the landscape layout; a square window counts as
  // upright.
  const bool upright = isPortrait && WindowSize().x <= WindowSize().y;
  (upright ? portraitContent : landscapeContent)->SetActive(true);
  (upright ? imgPortrait : imgLandscape)->SetSprite(picture);
}

// Started on each enabling: the card cannot be closed for its first three seconds of game time.
Routine MoreGameFullManager::ActiveCloseBtn() {
  closeBtn->node->SetActive(false);
  co_await Seconds(kCloseAfterSeconds);
  closeBtn->node->SetActive(true);
}

void MoreGameFullManager::ButtonCloseClick() {
  // The member is emptied before the call, so a callback that leads back here cannot be run a
  // second time. The node goes last, after the callback has returned.
  std::exchange(moreGameCallBack, nullptr)(true);
  node->Destroy();
}

void MoreGameFullManager::ButtonDownloadClick() { MoregameManager::OnClick(infor); }

void MoregameItemUi::Describe(Fields& fields) {
  fields.Required("IconView", iconView);
  fields.Required("gameNameText", gameNameText);
  fields.Required("button", button);
}

void MoregameItemUi::OnCreate() {
  // The link is read at the tap, not here, because Show fills infor later.
  button->OnClick(this, [this] { OpenLink(StorePage(infor.gameLink)); });
}

void MoregameItemUi::Show(const MoregameInfor& game) {
  infor = game;
  gameNameText->SetText(game.gameName);
  // The name appears at once; the icon follows when it is there, and if its download fails the
  // image stays as it was.
  MoregameManager::Instance().GetGame(game, {this, [this](Sprite icon) { iconView->SetSprite(icon); }});
}

void UpdateGames::Describe(Fields& fields) {
  fields.Required("androidPackage", androidPackage);
  fields.Required("button", button);
}

void UpdateGames::OnPressMoreGameButton() { OpenLink("appstream://" + androidPackage); }

}  // namespace nine
