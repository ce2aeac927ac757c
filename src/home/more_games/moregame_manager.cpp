/*
 * Picks which other games to promote, fetches their pictures and puts up the full-screen card or
 * the row of cells. OnCreate hooks into the remote configuration and the splash, and LoadMoregame
 * waits for the configuration, chooses the games and downloads the featured picture. That picture
 * gates the card: until it has arrived, ShowMoregameFull has nothing to show. Icons are fetched on
 * demand, as the cells ask for them, and kept by package id.
 */
#include "home/more_games/moregame_manager.h"

#include <nlohmann/json.hpp>

#include "core/flow/splash_scene_manager.h"
#include "engine/device/device.h"
#include "engine/ui/box.h"
#include "framework/ads/api.h"
#include "framework/analytics/tracking_manager.h"
#include "framework/remote_config/remote_config_holder.h"
#include "framework/utils/json_record.h"
#include "framework/utils/utils.h"
#include "home/more_games/more_game_views.h"
#include "platform/image.h"
#include "platform/log.h"

namespace nine {
namespace {

constexpr char kFirstOpenKey[] = "FirstOpenMoreGame";
// 4 << 20 is 4,194,304 bytes, a bound on the download. The pixel limit below bounds the decoded
// picture separately, since a small file can unpack into a very large image.
constexpr platform::HttpLimits kPictureLimits{.bytes = 4 << 20};
constexpr int64_t kPicturePixelLimit = 2048 * 2048;
constexpr Vec2 kCellSize{135, 150};

bool HasFullLink(const MoregameInfor& game) { return !APIExtention::CorrectString(game.fullLink).empty(); }

// A default list is written as the remote record is.
void ReadList(const Data& data, MoregameInfors& list) {
  // A list that is absent stays empty without complaint; one that is present but unreadable fails
  // the description.
  if (data && !FromJson(data.Json().dump(), list)) data.Fail("expected an object with \"Moregames\"");
}

void Track(std::string_view event, const MoregameInfor& game) {
  TrackingManager::Instance().TrackEvent(event, {{"GameName", game.gameName}});
}

}  // namespace

void MoregameManager::Describe(Fields& fields) {
  fields.Required("MoregameFullPrefab", moregameFullPrefab);
  fields.Required("MoregameItemPrefab", moregameItemPrefab);
  fields.Optional("sheetAddress", sheetAddress);
  fields.Optional("AndroidSheetId", android.sheetId);
  fields.Optional("AndroidGridId", android.gridId);
  fields.Optional("IOSSheetId", ios.sheetId);
  fields.Optional("IOSGridId", ios.gridId);
  ReadList(fields.Take("AndroidMoregameInfors"), android.defaults);
  ReadList(fields.Take("IosMoregameInfors"), ios.defaults);
}

void MoregameManager::OnCreate() {
  // A second instance leaves before it touches the preferences or connects to anything.
  if (!CheckInstance()) return node->Destroy();

  // Read before the key is written, or no launch would ever count as the first.
  openFirstTime = Preferences().GetInt(kFirstOpenKey) == 0;
  Preferences().SetInt(kFirstOpenKey, 1);
  RemoteConfigHolder::OnSetDefault().Connect(this, [this](auto& defaults) { InitDefaultMoregame(defaults); });
  SplashSceneManager::OnCrossPromotion().Connect(this, [this] { ShowMoregameFull(nullptr, false); });
  LoadMoregame();
}

void MoregameManager::InitDefaultMoregame(std::map<std::string, std::string>& defaults) const {
  // Published under the same key that LoadMoregame reads. Any platform but Android gets the iOS
  // list.
  defaults[GetKey()] = ToJson((API::IsAndroid() ? android : ios).defaults);
}

Routine MoregameManager::LoadMoregame() {
  // Nothing is chosen until the configuration exists and is ready, however early this object is
  // created.
  co_await Until([] { return RemoteConfigHolder::Exists() && RemoteConfigHolder::Instance().IsReady(); });

  MoregameInfors listed;
  if (!FromJson(RemoteConfigHolder::ReadKey(GetKey()), listed)) {
    LogWarning("The remote record {} is malformed and is ignored", GetKey());
  }
  if (listed.moregames.empty()) co_return;

  ChooseGames(listed.moregames);
  // Set before the picture is fetched, so a loaded list does not mean that the card can be shown.
  isMoregameLoaded = true;
  if (!featureItem || !HasFullLink(*featureItem)) co_return;
  co_await Download(featureItem->portrait ? featureItem->fullPortraitLink : featureItem->fullLink,
                    featureImage);
}

// Splits the list into one featured game and a shuffled row of the rest. From A, B (marked as
// featured) and C, with A installed, B becomes the featured game and the row holds C.
void MoregameManager::ChooseGames(const std::vector<MoregameInfor>& listed) {
  moregameCanUse = listed;
  std::erase_if(moregameCanUse,
                [](const MoregameInfor& game) { return API::IsAppInstalled(GetPackage(game.gameLink)); });
  // With every game installed, the whole list is promoted rather than none.
  if (moregameCanUse.empty()) moregameCanUse = listed;

  auto featured = std::ranges::find_if(moregameCanUse, &MoregameInfor::feature);
  // Without a marked game, the first one with a full-screen picture is taken. If there is none
  // either, no game is featured and all stay in the row.
  if (featured == moregameCanUse.end()) featured = std::ranges::find_if(moregameCanUse, HasFullLink);
  if (featured != moregameCanUse.end()) {
    // Copied before the erase, which destroys the element and invalidates the iterator.
    featureItem = *featured;
    moregameCanUse.erase(featured);
  }
  APIExtention::Shuffle(moregameCanUse);
}

// The address is taken by value because it must outlive the wait. `picture` is a reference, so its
// owner must keep it in place until the routine ends.
Routine MoregameManager::Download(std::string address, Sprite& picture) {
  const platform::HttpRequest request = Fetch(APIExtention::CorrectString(address), kPictureLimits);
  co_await Until([&] { return request.Done(); });

  const platform::HttpResponse& response = request.Response();
  if (!response.Ok())
    co_return LogWarning("A promoted game's picture was not downloaded: {}", response.error);
  std::optional<platform::Image> image = platform::DecodeImage(response.body, kPicturePixelLimit);
  if (!image) co_return LogWarning("A promoted game's picture is broken or too large");
  picture = Sprite::FromImage("downloaded/" + address, std::move(*image));
}

void MoregameManager::ShowMoregameFull(Callback<bool> callBack, bool forceFirstTime) {
  // Returns without calling back. This test comes before the picture's, so an unforced call on the
  // first launch hears nothing either way.
  if (!forceFirstTime && (fullMoregameShowed || openFirstTime)) return;
  // The card's turn is not used up here, so a later call can still show it. Past this line
  // featureItem is set, because the picture is downloaded only after a game has been chosen.
  if (!featureImage) return callBack(false);

  const Ref<MoreGameFullManager> card = Instantiate(moregameFullPrefab, node).Get<MoreGameFullManager>();
  // The download button reads this copy, so it must be filled before the player can tap.
  card->infor = *featureItem;
  card->ShowMoregame(featureImage, std::move(callBack), forceFirstTime, featureItem->portrait);
  fullMoregameShowed = true;
  Track("Moregame_Impression", *featureItem);
}

void MoregameManager::OnClick(const MoregameInfor& game) {
  OpenLink(game.attributionLink.empty() ? StorePage(game.gameLink) : game.attributionLink);
  Track("Moregame_Click", game);
}

// Places the cells side by side and widens the box with each: three games stand at x 0, 135 and
// 270 in a box of 405 by 150. With no games the box keeps its size.
void MoregameManager::LoadMoreGameItem(Box& parent) {
  float width = 0;
  for (const MoregameInfor& game : moregameCanUse) {
    Node& cell = Instantiate(moregameItemPrefab, parent.node);
    cell.SetLocalPosition({width, 0});
    cell.Get<MoregameItemUi>()->Show(game);
    width += kCellSize.x;
    parent.SetSize({width, kCellSize.y});
  }
}

Routine MoregameManager::GetGame(MoregameInfor game, Callback<Sprite> onIcon) {
  // Creates an empty entry on first request. The reference survives the wait because a std::map
  // does not move its entries when others are added.
  Sprite& icon = moregameLoaded[GetPackage(game.gameLink)];
  if (!icon) co_await Download(game.iconLink, icon);
  // After a failed download the entry stays empty and the callback is not called; the next request
  // for this game tries again.
  if (icon) onIcon(icon);
}

Routine MoregameManager::LoadMoregameFromGoogleSheet(bool isAndroid) {
  Source& source = isAndroid ? android : ios;
  // Cleared before the request, so a failed download leaves the platform with an empty default
  // list, not with its old one.
  source.defaults = {};
  const platform::HttpRequest request =
      Fetch(fmt::format("{}{}/export?format=csv&gid={}", sheetAddress, source.sheetId, source.gridId));
  co_await Until([&] { return request.Done(); });

  const platform::HttpResponse& response = request.Response();
  if (!response.Ok()) co_return LogWarning("The sheet of games was not downloaded: {}", response.error);
  source.defaults = MoregameInfors::FromSheet(response.body);
}

}  // namespace nine
