// The game on a data folder that is damaged, or that takes no writing.
#include <climits>

#include <nlohmann/json.hpp>

#include "core/flow/global_ui_info.h"
#include "core/level/mode_table.h"
#include "framework/save/scramble.h"
#include "framework/ui/canvas_manager.h"
#include "platform/folders.h"
#include "playtest/monkey.h"
#include "playtest/record.h"
#include "playtest/shortcuts.h"
#include "support/faulty_files.h"
#include "whole_game/whole_game.h"

namespace nine {
namespace {

using namespace playtest;
using nlohmann::json;

// Prepare writes this name and the game started afterwards reads it, so it has to match the name
// under which the game looks for its save.
constexpr const char* kSaveFile = "mwovjtpamcjaytifnhyqlbprths";
constexpr const char* kDeviceId = "a-device";

enum class Damage { Truncated, FlippedBytes, WrongTypes, Largest, Smallest, OddValues, ShortLists };
// Indexed by the value of a Damage, so the names must follow the order of the enum. The length
// also sets how many kinds of damage the suite runs: 7 names give the parameters 0 to 6.
constexpr std::array kDamageNames{"Truncated", "FlippedBytes", "WrongTypes", "Largest",
                                  "Smallest",  "OddValues",    "ShortLists"};

// Of the type it had, so that it gets past the reader.
json OddValueLike(const json& value, Generator& dice) {
  // The order of these tests matters: is_number is true of a float as well, so floats have to be
  // caught before it.
  if (value.is_boolean()) return dice.Chance(0.5f);
  // 3e38 still fits a float, whereas 1e300 fits only a double and is out of range for code that
  // narrows it.
  if (value.is_number_float()) return AnyOf(json{0.0, -1.0, 1e-30, 3e38, -3e38, 1e300}, dice);
  if (value.is_number()) return AnyOf(json{0, -1, 1, 7, 11, 24, 1000, INT_MAX, INT_MIN, INT_MAX - 1}, dice);
  return AnyOf(json{"", "{}%s\n", "31-12-9999 23:59:59", "01-01-0001 00:00:00", std::string(3000, '9')},
               dice);
}

// Walks the document depth first and changes it in place. Truncated and FlippedBytes match no
// branch here, since they work on the finished bytes in DamageBytes.
void DamageValues(json& value, Damage damage, Generator& dice) {
  if (value.is_structured()) {
    for (json& member : value) {
      // The inside of a member is damaged before the member itself may be replaced, so a
      // replacement is never walked into. The root is never replaced, only what it holds.
      DamageValues(member, damage, dice);
      if (damage == Damage::WrongTypes && dice.Chance(0.15f))
        member = AnyOf(json{nullptr, true, "text", 1.5, 7, 1LL << 40, json::array(), json::object()}, dice);
    }
    // Range leaves out its upper end, so a list always loses at least one entry: one of 5 keeps 0
    // to 4. Objects keep all their keys.
    if (damage == Damage::ShortLists && value.is_array() && !value.empty())
      value.erase(value.begin() + dice.Range(0, int(value.size())), value.end());
  } else if (damage == Damage::OddValues) {
    if (dice.Chance(0.6f)) value = OddValueLike(value, dice);
  } else if (value.is_number() && damage == Damage::Largest) {
    // A float stays a float and an integer an integer, so that the value is extreme but not of the
    // wrong type.
    value = value.is_number_float() ? json(3e38) : json(INT_MAX);
  } else if (value.is_number() && damage == Damage::Smallest) {
    value = value.is_number_float() ? json(-3e38) : json(INT_MIN);
  }
}

std::string Damaged(json document, Damage damage, Generator& dice) {
  DamageValues(document, damage, dice);
  return document.dump();
}

// Runs after the text is complete, and for the save after it is scrambled. The bytes may not be
// empty, because a position is drawn from 0 to size - 1.
void DamageBytes(std::string& bytes, Damage damage, Generator& dice) {
  const auto anywhere = [&] { return size_t(dice.Range(0, int(bytes.size()))); };
  // At least the last byte goes, and a draw of 0 leaves an empty file.
  if (damage == Damage::Truncated) bytes.resize(anywhere());
  if (damage != Damage::FlippedBytes) return;
  // One to three flips, each of a single bit from 0 to 7. Two may fall on the same bit and cancel
  // out.
  for (int flips = dice.Range(1, 4); flips > 0; --flips) bytes[anywhere()] ^= char(1 << dice.Range(0, 8));
}

// Each gives the text of one file. A game is running meanwhile.
std::string SaveFile(Damage damage, Generator& dice) {
  // Only the record inside is damaged by value. It then goes as text into an outer document that
  // stays whole, so the damage gets past the outer layer and reaches the code that reads the
  // record.
  const std::string record = Damaged(json::parse(RecordText()), damage, dice);
  std::string bytes = json{{"_keys", {"GameDataSave"}}, {"_values", {record}}}.dump();
  SimpleEncrypt(bytes);
  return bytes;
}

// There are no lists in it, so ShortLists leaves its values as they are.
std::string PreferencesFile(Damage damage, Generator& dice) {
  return Damaged(json::parse(R"({
    "first_open": 0, "FirstOpenMoreGame": 1, "ShowedATT": 1, "IsRated": 0, "RateUs": 0, "WinCount": 4,
    "PlayedDay": 2, "StartDay": "0", "StartVersion": 1, "SpinOwedSector": 3, "SpinOwedFree": 1,
    "SkinProgress0": 1, "SkinProgress1": 1, "levelIndex": 2, "WinLevel_3": 1, "RGLTimePlay": 61.5 })"),
                 damage, dice);
}

std::string RemoteFile(Damage damage, Generator& dice) {
  const auto shipped = platform::ReadFile(platform::ProgramFolder() + "/assets/config/remote_defaults.json");
  // The shipped file may hold comments, which plain JSON forbids; dump writes none back. The two
  // arguments before are the parser's defaults: no callback, and throw on an error.
  return Damaged(json::parse(shipped.value(), nullptr, true, /*ignore_comments=*/true), damage, dice);
}

struct DataFile {
  const char* title;
  const char* name;
  std::string (*make)(Damage, Generator&);
};

constexpr DataFile kDataFiles[] = {{"Save", kSaveFile, SaveFile},
                                   {"Preferences", "preferences.json", PreferencesFile},
                                   {"Remote", "remote_config.json", RemoteFile}};

// Leaves the record of a player who has come far enough for the item wheel, and damages one file.
void Prepare(const platform::TemporaryFolder& folder, const DataFile& file, Damage damage, uint64_t seed) {
  // Outlives the driver below, because the file is written only once the driver is gone. Otherwise
  // a save by the driver could replace the damaged file.
  std::string bytes;
  {
    Driver driver({.scene = "Empty", .seed = seed, .dataFolder = folder.Path(), .deviceId = kDeviceId});
    GameData::I().SetCoin(5000);
    GameData::I().SetDiamond(30);
    for (const ModeGameType mode : kAllModes) {
      GameData::I().SetLevel(mode, 3);
      GameData::I().SetLevelMax(mode, 3);
    }
    // Made while the driver lives, since the save is taken from its running game. All damage is
    // drawn from the driver's dice, so a seed brings back the same file.
    bytes = file.make(damage, driver.Dice());
    DamageBytes(bytes, damage, driver.Dice());
  }
  ASSERT_FALSE(platform::FileSystem(/*waitsForDisk=*/false).Write(folder.PathOf(file.name), bytes));
}

void OpenTheHubsScreens(Driver& driver) {
  using namespace GlobalUIInfo;
  // Each screen starts from the hub again, so whatever the monkey opened on the last one does not
  // cover the next.
  for (const std::string_view screen :
       {SettingPopup, SkinPopup, SpinPopup, PiggyPopup, DecorPopup, DecorShopPopup, NotEnoughCoinPopup,
        FreeGiftPopup, DailyRewardPopup, NewSkinPopup}) {
    SCOPED_TRACE(screen);
    GoToHub(driver);
    EXPECT_TRUE(CanvasManager::Push(screen));
    driver.Step(0.5f);
    driver.Picture();
    // The monkey may close the screen itself, and then its remaining turns are dropped.
    for (int antics = 0; antics < 8 && IsOpen(screen); ++antics) Monkey(driver, 1);
  }
  GoToHub(driver);
}

void OpenEveryMode(Driver& driver) {
  for (const ModeGameType mode : kAllModes) {
    SCOPED_TRACE(InfoOf(mode).title);
    LoadMode(driver, mode);
    // FlyFor swallows the Failure of a pilot who runs out of time, so a level left unfinished
    // after 6 seconds is fine here.
    FlyFor(driver, 6);
  }
}

void WinAndLose(Driver& driver) {
  for (const Outcome goal : {Outcome::Win, Outcome::Lose}) {
    LoadMode(driver, ModeGameType::RedGreenLight);
    // Unlike FlyFor, Fly lets a Failure through to the EXPECT_NO_THROW of the test, so here the
    // pilot has to finish the level.
    Fly(driver, {.goal = goal});
    Monkey(driver, 8);
    GoToHub(driver);
  }
}

// The int is a Damage, kept as a number because testing::Range counts it up.
class DamagedFile : public testing::TestWithParam<std::tuple<DataFile, int>> {};

TEST_P(DamagedFile, TheGameStartsAndEveryScreenOpens) {
  for (const uint64_t seed : Seeds()) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const platform::TemporaryFolder folder;
    Prepare(folder, std::get<DataFile>(GetParam()), Damage(std::get<int>(GetParam())), seed);

    // Declared before the game, which holds a pointer to it, so that it is destroyed after the
    // game.
    platform::FileSystem disk(/*waitsForDisk=*/false);
    // The destructor of SoundGame adds a check of its own: the damage may not lead to a logged
    // error either.
    SoundGame game({.seed = seed,
                    .size = {640, 360},
                    .dataFolder = folder.Path(),
                    .deviceId = kDeviceId,
                    .files = &disk});
    EXPECT_NO_THROW({
      OpenTheHubsScreens(game.driver);
      OpenEveryMode(game.driver);
      WinAndLose(game.driver);
    });
  }
}

// Three files by seven kinds of damage make 21 tests, with names such as SaveTruncated.
INSTANTIATE_TEST_SUITE_P(Every, DamagedFile,
                         testing::Combine(testing::ValuesIn(kDataFiles),
                                          testing::Range(0, int(kDamageNames.size()))),
                         [](const auto& row) {
                           return std::string(std::get<DataFile>(row.param).title) +
                                  kDamageNames.at(size_t(std::get<int>(row.param)));
                         });

TEST(UnwritableFolder, TheGamePlaysOnSaysSoAndSavesOnceItCan) {
  for (const bool isFullFromTheStart : {true, false}) {
    SCOPED_TRACE(isFullFromTheStart ? "from the start" : "from the hub on");
    const platform::TemporaryFolder folder;
    FaultyFiles disk;
    const playtest::Setup setup{.dataFolder = folder.Path(), .files = &disk};
    std::string log;
    const LogListener listener([&](LogLevel, std::string_view message) { log += message; });
    {
      // Set before the game is made, so that in the first round even its start meets the failing
      // disk.
      if (isFullFromTheStart) disk.FailAt(0, /*crash=*/true);
      SoundGame game(setup);
      game.driver.Hub();
      disk.FailAt(0, /*crash=*/true);
      game.driver.Enter(int(ModeGameType::RedGreenLight));
      Autoplay(game.driver, Outcome::Win);
      OpenTheHubsScreens(game.driver);
      OpenEveryMode(game.driver);
      EXPECT_THAT(log, testing::HasSubstr("Could not save"));
      // Healed while the game still lives, so that it has a chance to write what it could not save
      // before.
      disk.Heal();
    }
    const SoundGame nextTime(setup);
    // The win came while the disk was failing. A level of 1 in a new game on the same folder shows
    // that it was kept in memory and written after the disk healed.
    EXPECT_EQ(GameData::I().Level(ModeGameType::RedGreenLight), 1);
  }
}

}  // namespace
}  // namespace nine
