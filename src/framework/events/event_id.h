// Everything that can be posted on the event bus. An event carries no parameter unless its line names one.
#pragma once

namespace nine {

enum class EventID {
  StartGame,
  PauseGame,
  ContinueGame,
  ChangeSkin,
  SkinClick,  // int: the skin id.
  Win,
  Lose,
  PlayerDead,
  PlayerRevive,
  StartMove,
  StopMove,  // float: seconds to wait.
  StartTimeCountdown,
  EndTimeCountdown,
  UpdateData,  // A currency or an unlock has changed.
  UpdateCoin,
  UpdateSkin,
  WatchAd,
  UpdateInfor,    // The player's number or flag has changed.
  BannerShowing,  // bool: false, when the banner is hidden.
  SetMusic = 21,
  SetSound,
  SetVibrate,
  UpdateTotalPlayer,
  UIAnimCompleted,
  UIAnimClose,
  TugEnd,
  MoveInStartGame,  // The hub has closed over a mode's scene.
  TimeBooster,
  RGLNotice,  // float: seconds to wait.
  RemoveNotice,
  ReachedPeople,
  PeopleSwing,
  CloseOtherPopupOnWin,
  RopeTimeUp,
  CheckDecorItem,
};

}  // namespace nine
