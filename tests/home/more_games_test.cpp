/*
 * Checks the promotion of other games, from the downloaded feed to the card on the splash and the
 * row of icons. Feed and pictures come over real connections from a server inside the test, so
 * Launch writes the feed's address into the data folder before the game starts and Await then lets
 * real time pass between frames. The folder belongs to the fixture and outlasts each game, which
 * lets a second Launch act as the same player returning. Opened links are read back from the
 * driver.
 */
#include <thread>

#include "engine/device/device.h"
#include "engine/ui/box.h"
#include "framework/utils/json_record.h"
#include "home/more_games/more_game_views.h"
#include "home/more_games/moregame_manager.h"
#include "hub_game.h"
#include "services/host_service.h"
#include "support/loopback_server.h"

namespace nine {
namespace {

using playtest::FindButton;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MoreGames : public testing::Test {
 protected:
  void TearDown() override {
    // A test may end before anything was launched, and then there is no game to ask.
    if (game) EXPECT_THAT(game->Errors(), IsEmpty());
  }

  // Returns the address of a plain red PNG of the given size. The file is only a step on the way
  // to the bytes and is overwritten by the next call.
  std::string ServePicture(Size size = {64, 36}) {
    const std::string file = folder.Path() + "/picture.png";
    platform::SavePng(platform::Image(size, {255, 0, 0, 255}), file);
    return server.Serve(platform::ReadFile(file).value());
  }

  // Starts the game on a feed of those games, and waits until its picture has arrived or been given up.
  void Launch(std::vector<MoregameInfor> games, std::set<std::string> installed = {}) {
    const std::string feed = server.Serve(R"({"moregameInfor_2": )" + ToJson(MoregameInfors{games}) + "}");
    platform::FileSystem().Replace(folder.Path() + "/services.json",
                                   R"({"remoteConfigAddress": ")" + feed + "\"}");
    game.reset();
    game.emplace(playtest::Setup{.scene = "", .dataFolder = folder.Path()});
    // Set before Await runs the frames in which the feed arrives, because the choice of the
    // featured game depends on what is installed.
    PerRun<DesktopHost>().installedApps = std::move(installed);

    // A download that fails is noticed here only through a logged warning, so any warning ends the
    // wait. Without this, the tests with bad pictures would run into the time limit.
    bool gaveUp = false;
    const LogListener listener(
        [&](LogLevel level, std::string_view) { gaveUp |= level == LogLevel::Warning; });
    Await([&] { return gaveUp || Manager().HasFeatureImage(); });
  }

  // Downloads take real time, however fast the frames go.
  void Await(const std::function<bool()>& done) {
    // 2000 tries of 5 ms give a download at least ten seconds before the wait fails.
    for (int tries = 0; tries < 2000 && !done(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      game->Frame();
    }
    // A failed ASSERT leaves this function only; the test that called it goes on.
    ASSERT_TRUE(done());
  }

  // Goes back to the splash in the running game and waits until the hub is open, then reports
  // whether the card's button can be found.
  bool SplashShowsCard() {
    World::Current().LoadSceneNow("Spl");
    game->Until(GlobalUIInfo::SelectModePopup, 20);
    game->Step(1);
    return bool(FindButton("downloadBtn"));
  }

  static MoregameManager& Manager() { return MoregameManager::Instance(); }

  platform::TemporaryFolder folder;
  LoopbackServer server;
  std::optional<playtest::Driver> game;
};

TEST_F(MoreGames, TheCardShowsOnceOnASecondLaunch) {
  const MoregameInfor kites{.gameName = "Kites", .gameLink = "toys.kites", .fullLink = ServePicture()};
  Launch({kites});
  // The picture has arrived, yet a first launch shows no card. The second launch on the same
  // folder does, and later in that run the card stays away again.
  EXPECT_FALSE(SplashShowsCard());

  Launch({kites});
  ASSERT_TRUE(SplashShowsCard());
  EXPECT_FALSE(FindButton("closeBtn"));
  game->Tap("downloadBtn");
  // The feed held just an id, toys.kites, which is expanded to a store page before it is opened.
  EXPECT_THAT(game->OpenedLinks(), ElementsAre("https://store.example/details?id=toys.kites"));
  EXPECT_THAT(game->Events(), testing::IsSupersetOf({"Moregame_Impression", "Moregame_Click"}));

  game->Hub();
  EXPECT_FALSE(SplashShowsCard());
}

TEST_F(MoreGames, FeaturesTheRightGameAndOpensOnlySafeLinks) {
  const std::string picture = ServePicture();
  const MoregameInfor bare{.gameLink = "bare"};
  const MoregameInfor plain{.gameLink = "plain", .fullLink = picture};
  const MoregameInfor star{.gameLink = StorePage("star"), .fullLink = picture, .feature = true};
  const struct {
    std::vector<MoregameInfor> games;
    std::set<std::string> installed;
    // The feature flag beats the order in the feed; a game without a picture or already installed
    // is passed over, unless all are installed. The star is recognised as installed by its id
    // although its link is a full store page. An attribution link is opened as it stands if it is
    // a web address, while a file address opens nothing.
    std::vector<std::string> opened;
  } cases[] = {
      {{plain, star}, {}, {StorePage("star")}},
      {{bare, star, plain}, {"star"}, {StorePage("plain")}},
      {{plain, star}, {"plain", "star"}, {StorePage("star")}},
      {{{.fullLink = picture, .attributionLink = "https://count.example/1"}},
       {},
       {"https://count.example/1"}},
      {{{.fullLink = picture, .attributionLink = "file:///etc/passwd"}}, {}, {}},
  };
  for (const auto& [games, installed, opened] : cases) {
    Launch(games, installed);
    Manager().ShowMoregameFull(nullptr, true);
    game->TapWhenReady("downloadBtn");
    EXPECT_EQ(game->OpenedLinks(), opened);
  }
}

TEST_F(MoreGames, ABadPictureIsSkipped) {
  // The four are bytes that are no image, a 404, an answer that never ends, and a picture one
  // column wider than 2048 by 2048.
  for (const std::string& address :
       {server.Serve("no picture"), server.Serve("", 404), server.Endless(), ServePicture({2049, 2048})}) {
    Launch({{.fullLink = address}});
    // Empty until the callback runs, so the check below fails both for an answer of true and for
    // no answer at all.
    std::optional<bool> answer;
    Manager().ShowMoregameFull({&*game, [&](bool shown) { answer = shown; }}, true);
    EXPECT_EQ(answer, false);
  }
}

TEST_F(MoreGames, TheRowHasEveryGameButTheFeaturedOne) {
  // Kites alone has a full picture and so becomes the featured game, which leaves Tops for the
  // row.
  Launch({{.gameName = "Kites", .fullLink = ServePicture()},
          {.gameName = "Tops", .iconLink = ServePicture(), .gameLink = "toys.tops"}});
  Node& canvas = Instantiate("ui/screen_stack");
  const Ref<Box> row = Instantiate("ui/bar", &canvas).Get<Box>();
  Manager().LoadMoreGameItem(*row);
  const Ref<Image> icon = row->node->FindBelow("IconView")->Get<Image>();
  // Launch waited for the featured picture only; the icon is a download of its own that starts
  // with the row.
  Await([&] { return icon->GetSprite().Name().starts_with("downloaded/"); });

  EXPECT_EQ(row->Width(), 135);
  EXPECT_THAT(VisibleTexts(), Contains("Tops"));
  game->Tap("cell");
  EXPECT_THAT(game->OpenedLinks(), ElementsAre(StorePage("toys.tops")));
}

TEST(MoreGamesSheet, IsReadUpToItsFirstNamelessLine) {
  // The header is skipped, both kinds of line end are accepted and short lines leave the remaining
  // fields empty. An icon named "k" becomes "k.png" while "t.png" is kept. The line with just a
  // comma has no name, so reading stops there and Lost is not included.
  const MoregameInfors read = MoregameInfors::FromSheet(
      "Name,Link\r\nKites,toys.kites,k,TRUE,big.jpg\r\nTops,toys.tops,t.png\r\n,\nLost,x");
  const MoregameInfors expected{{
      {.gameName = "Kites",
       .iconLink = "k.png",
       .gameLink = "toys.kites",
       .fullLink = "big.jpg",
       .feature = true},
      {.gameName = "Tops", .iconLink = "t.png", .gameLink = "toys.tops"},
  }};
  // Comparing the JSON covers all the fields it writes and makes a difference readable in the
  // failure message.
  EXPECT_EQ(ToJson(read), ToJson(expected));
}

}  // namespace
}  // namespace nine
