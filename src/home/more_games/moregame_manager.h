// Promotes our other games. It lasts for the run, reads their list from the remote configuration and shows
// the featured one as the splash ends, once a run and never on the first launch.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/singletons/singleton.h"
#include "home/more_games/moregame_infor.h"

namespace nine {

class Box;

class MoregameManager final : public SceneSingleton<MoregameManager> {
 public:
  void Describe(Fields& fields) override;

  static std::string GetKey() { return "moregameInfor_2"; }
  bool IsMoregameLoaded() const { return isMoregameLoaded; }
  // Whether the featured game's picture has arrived.
  bool HasFeatureImage() const { return bool(featureImage); }

  // `callBack` gets true when the card is closed, or false at once if there is no picture. It is not called
  // when the card has had its turn, which `forceFirstTime` overrules.
  void ShowMoregameFull(Callback<bool> callBack, bool forceFirstTime);
  // The card's download button.
  static void OnClick(const MoregameInfor& game);

  // Fills `parent` with a row of all but the featured game.
  void LoadMoreGameItem(Box& parent);
  // Hands over a game's icon, which is downloaded once.
  Routine GetGame(MoregameInfor game, Callback<Sprite> onIcon);

  // Replaces a platform's default list with the one in its spreadsheet.
  Routine LoadMoregameFromGoogleSheet(bool isAndroid);

 private:
  struct Source {
    std::string sheetId;  // The spreadsheet's document key.
    std::string gridId;   // The sheet within it.
    MoregameInfors defaults;
  };

  void OnCreate() override;

  void InitDefaultMoregame(std::map<std::string, std::string>& defaults) const;
  Routine LoadMoregame();
  void ChooseGames(const std::vector<MoregameInfor>& listed);
  // Leaves `picture` alone if the download fails or is no picture.
  Routine Download(std::string address, Sprite& picture);

  Prefab moregameFullPrefab;
  Prefab moregameItemPrefab;
  std::string sheetAddress;  // Of a CSV export, up to the document key.
  Source android;
  Source ios;

  std::vector<MoregameInfor> moregameCanUse;
  std::optional<MoregameInfor> featureItem;
  Sprite featureImage;
  std::map<std::string, Sprite> moregameLoaded;  // Icons by package id.
  bool isMoregameLoaded = false;
  bool fullMoregameShowed = false;
  bool openFirstTime = false;
};

}  // namespace nine
