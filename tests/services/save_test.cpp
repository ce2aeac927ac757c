/*
 * Tests how the player's record reaches the disk and comes back, by starting whole games on a test
 * folder and checking the files they leave. A save is JSON text XORed with the device identifier,
 * and the record sits inside that JSON as a string of more JSON. A typical test writes files under
 * the main or backup name, starts a `GameRun`, changes `GameData` through its setters, then reads
 * the files or starts again. Where one process starts the game twice on a folder, the first run
 * ends before the next begins. Faults come from `FaultyFiles` or from killing a child process.
 */
#include <csignal>
#include <random>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "core/data/game_config.h"
#include "framework/save/save_game_manager.h"
#include "framework/save/scramble.h"
#include "game_run.h"
#include "support/faulty_files.h"

namespace nine {
namespace {

using Json = nlohmann::ordered_json;
using testing::AnyOf;
using testing::HasSubstr;

const std::string kMain = "mwovjtpamcjaytifnhyqlbprths";
const std::string kBackup = "_" + kMain;
// In UTF-8 the é takes two bytes, so the key has nine bytes and two of them lie outside ASCII.
const std::string kDevice = "dévice-7";

// The file format, written apart from the game's own code.
std::string Xor(std::string bytes) {
  // The key repeats, so byte 9 meets key byte 0 again. One function both encodes and decodes,
  // because a second XOR undoes the first.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= kDevice[i % kDevice.size()];
  return bytes;
}
std::string FileHolding(const std::string& record) {
  // `dump()` adds quotes and escapes, turning {"Coin":5} into "{\"Coin\":5}". The record itself is
  // not parsed, so a test can wrap a broken one in a sound file.
  return Xor(R"({"_keys":["GameDataSave"],"_values":[)" + Json(record).dump() + "]}");
}
Json RecordIn(const std::optional<std::string>& file) {
  // Parses twice: the file, then the string inside it. A missing file makes `value()` throw, which
  // fails the test.
  return Json::parse(Json::parse(Xor(file.value()))["_values"][0].get<std::string>());
}

class Saves : public testing::Test {
 protected:
  // Starts the game afresh, so the answer comes from the files and not from what an earlier run
  // held in memory.
  int CoinsAtNextStart() {
    GameRun run(folder, {kDevice});
    return GameData::I().Coin();
  }

  TestFolder folder;
};

TEST_F(Saves, AFileMadeByHandLoads) {
  // The record is the second entry here, so a loader that simply took the first value would get
  // "?".
  folder.Write(kMain,
               Xor(R"({"_keys":["Stranger","GameDataSave"],"_values":["?",)"
                   R"("{\"Coin\":1234,\"numberIndexPlayer\":\"7\",\"CurrentLevelTug\":4,\"LoseZombie\":2,)"
                   R"(\"CurrentLevelRopeMax\":9,\"MarblesModeUnlocked\":true,\"MusicVolume\":0.25,)"
                   R"(\"SkillModeBattleSelected\":60,\"listSkinUnlocked\":[0,3]}"]})"));
  GameRun run(folder, {kDevice});
  const GameData& record = GameData::I();
  EXPECT_EQ(record.Coin(), 1234);
  EXPECT_EQ(record.NumberIndexPlayer(), "7");
  EXPECT_EQ(record.Level(ModeGameType::TugOfWar), 4);
  EXPECT_EQ(record.Losses(ModeGameType::ZombieAttack), 2);
  EXPECT_EQ(record.LevelMax(ModeGameType::RopeRescue), 9);
  // The file opens Marbles but does not mention rope rescue, which keeps the open state of a new
  // record. Battle stays locked for the same reason.
  EXPECT_TRUE(record.Unlocked(ModeGameType::Marbles) && record.Unlocked(ModeGameType::RopeRescue));
  EXPECT_FALSE(record.Unlocked(ModeGameType::Battle));
  EXPECT_EQ(record.MusicVolume(), 0.25f);
  EXPECT_EQ(record.SkillModeBattleSelected(), ItemGameType::FlashRunPunch);
  EXPECT_TRUE(record.CheckSkinUnlock(3));
  EXPECT_EQ(record.GetDecorItemName(1), "Ferris Wheel");
}

// Players' files depend on every key, so this is spelt out in full.
TEST_F(Saves, ANewRecordIsWrittenWithTheseKeysInThisOrder) {
  GameRun run(folder, {kDevice});
  GameData::I().Save();
  // Compared as text, because `RecordIn` ignores the key list and would accept extra spaces.
  EXPECT_THAT(Xor(*folder.Read(kMain)), testing::StartsWith(R"({"_keys":["GameDataSave"],"_values":["{)"));
  // Objects of `ordered_json` compare entry by entry in sequence, so a key that moves fails just
  // like one that is renamed. Numbers compare by value, so 1 equals 1.0.
  EXPECT_EQ(RecordIn(folder.Read(kMain)), Json::parse(R"({
    "FirstOpen": false, "FirstPlay": true, "Rated": false, "GotFreeGift": false, "Coin": 0, "CoinPig": 0,
    "Diamond": 0, "numberIndexPlayer": "456", "CurrentLevel": 0, "CurrentLevelGlass": 0,
    "CurrentLevelCandy": 0, "CurrentLevelTug": 0, "CurrentLevelMarbles": 0, "CurrentLevelBattle": 0,
    "CurrentLevelRope": 0, "CurrentLevelZombie": 0, "CurrentLevelRun": 0, "LosedRGL": 0, "LosedGlass": 0,
    "LosedCandy": 0, "LosedTug": 0, "LosedMarbles": 0, "LoseBattle": 0, "LoseRope": 0, "LoseZombie": 0,
    "LoseRun": 0, "CurrentLevelMax": 0, "CurrentLevelGlassMax": 0, "CurrentLevelCandyMax": 0,
    "CurrentLevelTugMax": 0, "CurrentLevelMarblesMax": 0, "CurrentLevelBattleMax": 0,
    "CurrentLevelRopeMax": 0, "CurrentLevelZombieMax": 0, "CurrentLevelRunMax": 0, "LevelUnlocked": 0,
    "ItemInModeGlass": 0, "GameModeSelected": 0, "TypeCandySelected": 0, "CountPlayGame": 0,
    "RedGreenLightModeUnlocked": true, "TugOfWarModeUnlocked": false, "GlassBridgeModeUnlocked": false,
    "DalgonaCandyModeUnlocked": false, "MarblesModeUnlocked": false, "BattleModeUnlocked": false,
    "RopeRescueUnlocked": true, "ZombieModeUnlocked": false, "RunSausageModeUnlocked": false,
    "TutorialTugOfWar": true, "TutorialMarbles": true, "FirtsUseFreeItemGameRedGreen": false,
    "FirtsUseFreeItemGameTugOfWar": false, "FirtsUseFreeItemGameGlass": false,
    "FirtsUseFreeItemGameCandy": false, "FirtsUseFreeItemGameBattle": false,
    "FirtsUseFreeItemGameZombie": false, "ItemGameUseRedGreenLight": 0, "ItemGameUseTugOfWar": 0,
    "ItemGameUseGlass": 0, "ItemGameUseBattle": 0, "ItemGameUseZombie": 0, "ItemGameUseCandy": 0,
    "SkillModeBattleSelected": 0, "ListSkillModeBattleUnlocked": [], "indexOfDayDaily": 0,
    "dayClamReward": 0, "StartAngleSpin": 0, "timeSpinFree": "01-01-2021 01:01:01", "TimeSpin": "",
    "numberSpin": 0, "MuteAll": false, "Music": true, "SoundFX": true, "Vibrate": true, "MasterVolume": 1,
    "MusicVolume": 1, "SoundFXVolume": 1, "skinSelectedID": 0, "listSkinUnlocked": [0], "indexFlag": 0,
    "listSkinProgress": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0], "CountCompleteSkinInLevel": 0,
    "PreviousCountCompleteSkinInLevel": 0, "decorItemNum": 7, "currentDecorItem": -1,
    "listDecorItemUnlock": [0, 0, 0, 0, 0, 0, 0], "listDecorItemUnlockMax": [1, 1, 1, 1, 1, 1, 1],
    "listDecorPrice": [100, 300, 600, 1000, 2000, 3000, 4000],
    "listDecorName": ["Guard", "Ferris Wheel", "Piggy", "Doll Chair", "Carpet", "Swing", "Slide"]
  })"));
}

TEST_F(Saves, EachChangeRotatesTheBackupAndNothingElseWrites) {
  {
    GameRun run(folder, {kDevice});
    GameData& record = GameData::I();
    // Nothing has changed yet, so this must not create a file.
    SaveGameManager::I().Save();
    EXPECT_FALSE(folder.Read(kMain));
    record.SetCoin(1);
    // The first save found no older file to turn into a backup.
    EXPECT_FALSE(folder.Read(kBackup));
    record.SetCoin(2);
    // A new record already has skin 0. Had any of these three calls written, the file with 2 coins
    // would have become the backup, and the check for 1 below would fail.
    record.UnlockSkin(0);
    record.SetDecorItemUnlock(3, 1);
    SaveGameManager::I().Save();
    EXPECT_EQ(RecordIn(folder.Read(kMain))["Coin"], 2);
    EXPECT_EQ(RecordIn(folder.Read(kBackup))["Coin"], 1);
    EXPECT_FALSE(folder.Read(SaveGameManager::kOptionalSaveName));
  }
  // With the main file gone, the start must fall back on the backup, which is one change behind.
  folder.disk.Remove(folder.PathOf(kMain));
  EXPECT_EQ(CoinsAtNextStart(), 1);
}

TEST_F(Saves, ADamagedFileIsKeptAsideAndNeverBecomesTheBackup) {
  const std::string good = FileHolding(R"({"Coin":5})");
  // In order: an empty file, one cut inside the `_values` key, zero bytes, two with JSON of the
  // wrong shape, a sound wrapper around a broken record, and nesting deep enough to exhaust the
  // stack of a recursive reader.
  const std::string damage[] = {"",
                                good.substr(0, 30),
                                std::string(200, '\0'),
                                Xor("[]"),
                                Xor(R"({"_keys":7})"),
                                FileHolding(R"({"Coin":)"),
                                Xor(std::string(100'000, '['))};
  for (int number = 1; const std::string& bytes : damage) {
    SCOPED_TRACE(number);
    folder.Write(kMain, bytes);
    folder.Write(kBackup, good);
    GameRun run(folder, {kDevice});
    // The 5 coins come from the backup, so the main file must now say 6. This save must not
    // rotate, or the damaged bytes would replace the good copy.
    GameData::I().AddCoin(1);
    EXPECT_EQ(RecordIn(folder.Read(kMain))["Coin"], 6);
    EXPECT_EQ(folder.Read(kBackup), good);
    // The folder is shared by all rounds, so the names run from .damaged through .damaged2 to
    // .damaged7.
    EXPECT_EQ(folder.Read(kMain + ".damaged" + (number > 1 ? std::to_string(number) : "")), bytes);
    ++number;
  }
}

TEST_F(Saves, AnotherDevicesFilesGiveANewRecordAndSurviveIt) {
  const std::string file = FileHolding(R"({"Coin":5})");
  folder.Write(kMain, file);
  folder.Write(kBackup, file);
  GameRun run(folder, {"another"});
  EXPECT_EQ(GameData::I().Coin(), 0);
  // By the second save both names are in use again, so the old files can survive only under their
  // new names.
  for (int i = 0; i < 3; ++i) GameData::I().AddCoin(1);
  EXPECT_EQ(folder.Read(kMain + ".damaged"), file);
  EXPECT_EQ(folder.Read(kBackup + ".damaged"), file);
}

// Moving the unreadable file out of the way fails at the start, and works by the time the game saves.
TEST_F(Saves, AnUnreadableFileThatCouldNotBeMovedAsideIsNeverSavedOver) {
  const std::string foreign = FileHolding(R"({"Coin":5})");
  for (const std::string& unreadable : {kMain, kBackup}) {
    SCOPED_TRACE(unreadable);
    // Hides the fixture's folder, so each round starts with just one unreadable file.
    TestFolder folder;
    folder.Write(unreadable, foreign);
    FaultyFiles files;
    files.FailAt(0);
    {
      GameRun run(folder, {.deviceId = "another", .files = &files});
      // Shows that the start did try to change the disk. It must come before `Heal()`, which
      // clears the flag.
      EXPECT_TRUE(files.HasFailed());
      files.Heal();
      for (int i = 0; i < 3; ++i) GameData::I().AddCoin(1);
    }
    EXPECT_EQ(folder.Read(unreadable + ".damaged"), foreign);
    GameRun next(folder, {"another"});
    EXPECT_EQ(GameData::I().Coin(), 3);
  }
}

TEST(SaveFaults, WhicheverStepFailsTheNextStartHasTheStateBeforeOrAfter) {
  for (const bool crash : {false, true}) {
    for (const bool mainIsDamaged : {false, true}) {
      int step = 0;
      // Fails disk change 0, then 1, and so on, each in a new folder, until a run ends before its
      // fault comes up.
      for (bool failed = true; failed; ++step) {
        SCOPED_TRACE(fmt::format("crash {}, damaged {}, step {}", crash, mainIsDamaged, step));
        TestFolder folder;
        // Either way the newest readable state holds 2 coins: in the main file, or in the backup
        // when the main file is junk.
        folder.Write(kMain, mainIsDamaged ? "junk" : FileHolding(R"({"Coin":2})"));
        folder.Write(kBackup, FileHolding(mainIsDamaged ? R"({"Coin":2})" : R"({"Coin":1})"));
        FaultyFiles files;
        files.FailAt(step, crash);
        bool saved = false;
        {
          GameRun run(folder, {.deviceId = kDevice, .files = &files});
          GameData::I().SetCoin(3);
          // `dataChanged` is still set if the change did not reach the disk, so it tells which
          // state the next start must show.
          saved = !GameData::I().dataChanged;
          EXPECT_EQ(run.log.find("Could not save") == std::string::npos, saved);
        }
        failed = files.HasFailed();
        GameRun next(folder, {kDevice});
        EXPECT_EQ(GameData::I().Coin(), saved ? 3 : 2);
        EXPECT_TRUE(saved || failed);
      }
      // With n changes to fail, `step` ends at n + 1, so this demands at least three. Without it
      // the loop could pass having hardly met a fault.
      EXPECT_GT(step, 3);
    }
  }
}

TEST_F(Saves, AChangeThatFailedToSaveIsTriedAgainOnQuitting) {
  FaultyFiles files;
  {
    GameRun run(folder, {.deviceId = kDevice, .files = &files});
    // Set after the start, so that the fault hits the save. Without `crash` the later steps work
    // and a second attempt can succeed.
    files.FailAt(0);
    GameData::I().SetCoin(9);
    run.Step(0.1f);
    run.world.Quit();
  }
  EXPECT_EQ(CoinsAtNextStart(), 9);
}

TEST_F(Saves, AProcessKilledAtAnyMomentLosesAtMostTheChangeUnderWay) {
  // The last balance whose setter has returned in the child.
  auto* const confirmed = static_cast<volatile int*>(
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  // The fixed seed repeats the same delays in every run of the test.
  std::mt19937 dice(1);
  for (int round = 0; round < 60; ++round) {
    const int before = *confirmed;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(20);  // In case the parent dies first.
      GameRun run(folder, {kDevice});
      // The child never leaves this loop, so it cannot return into the test framework. SIGKILL or
      // the alarm ends it without running destructors.
      for (;;) {
        GameData::I().AddCoin(1);
        *confirmed = GameData::I().Coin();
      }
    }
    // Waits up to about ten seconds for one confirmed coin. The random pause of under 3 ms then
    // moves the kill to different points of a save.
    for (int waits = 0; *confirmed == before && waits < 10'000; ++waits) usleep(1000);
    usleep(dice() % 3000);
    kill(child, SIGKILL);
    // The child must be gone before its counter and files are read.
    waitpid(child, nullptr, 0);

    const int last = *confirmed;
    ASSERT_GT(last, before);
    // A kill can fall after the save but before the counter is updated. With 7 confirmed, the disk
    // may therefore hold 7 or 8.
    ASSERT_THAT(CoinsAtNextStart(), AnyOf(last, last + 1));
  }
  EXPECT_FALSE(folder.Read(kMain + ".damaged"));
}

TEST_F(Saves, TheDeviceIdentifierIsMadeOnceAndNoSaveGoesOutWithoutIt) {
  FaultyFiles files;
  // No disk change made during the start can complete, so the identifier is not properly stored
  // until after `Heal()`.
  files.FailAt(0, /*crash=*/true);
  {
    GameRun run(folder, {.files = &files});
    files.Heal();
    GameData::I().SetCoin(4);
  }
  // An identifier that cannot be read today must not cost the save.
  struct Unreadable : platform::FileSystem {
    std::optional<std::string> Read(const std::string& path) override {
      return path.ends_with("device_id") ? std::nullopt : FileSystem::Read(path);
    }
  } unreadable;
  {
    GameRun run(folder, {.files = &unreadable});
    GameData::I().SetCoin(1);
    EXPECT_THAT(run.log, HasSubstr("Could not save"));
  }
  // Reading 4 needs the identifier that the first run saved with. It also shows that the failed
  // save of 1 replaced nothing.
  GameRun run(folder);
  EXPECT_EQ(GameData::I().Coin(), 4);
}

TEST_F(Saves, MangledFieldsTakeSafeValuesAndTheRestIsKept) {
  // Each field is judged alone: "lots" becomes 0 coins while `CoinPig` keeps its 12. Some numbers
  // move to a limit, as 99999999999 does to INT_MAX, and others fall back to the value of a new
  // record. Short lists keep what they have and are filled up, so price 0 is 5 and price 6 is
  // 4000.
  folder.Write(kMain, FileHolding(R"({
    "Coin": "lots", "Music": 0, "numberIndexPlayer": null, "listSkinUnlocked": [0, "x"], "MasterVolume": 1e300,
    "Diamond": 99999999999, "CoinPig": 12, "skinSelectedID": 16, "indexFlag": 99, "GameModeSelected": 9,
    "CurrentLevel": -5, "CurrentLevelRope": 45, "CurrentLevelRun": 2147483647, "SkillModeBattleSelected": 61,
    "indexOfDayDaily": -1, "decorItemNum": 50, "currentDecorItem": 7, "listDecorPrice": [5], "listDecorName": [],
    "listDecorItemUnlock": [1], "listDecorItemUnlockMax": [], "listSkinProgress": [2] })"));
  GameRun run(folder, {kDevice});
  const GameData& record = GameData::I();
  const std::pair<int, int> actualAndExpected[] = {
      {record.Coin(), 0},
      {record.Music(), true},
      {record.CheckSkinUnlock(0), true},
      {record.MasterVolume() == 1, true},
      {record.Diamond(), INT_MAX},
      {record.CoinPig(), 12},
      {record.SkinSelectedID(), 0},
      {record.IndexFlag(), 0},
      {record.GameModeNumber(), 0},
      {record.CurrentLevel(), 0},
      {record.CurrentLevelRope(), 39},
      {record.CurrentLevelRun() < INT_MAX / 100, true},
      {int(record.SkillModeBattleSelected()), 0},
      {record.IndexOfDayDaily(), 0},
      {record.DecorItemNum(), 7},
      {record.CurrentDecorItem(), -1},
      {record.GetDecorItemPrice(0), 5},
      {record.GetDecorItemPrice(6), 4000},
      {record.GetDecorItemUnlock(6), 0},
      {record.GetDecorItemUnlockMax(6), 1},
      {int(record.ListSkinProgress().size()), 24},
  };
  // `row` must be a reference, since its address gives the row number.
  for (const auto& row : actualAndExpected)
    EXPECT_EQ(row.first, row.second) << "row " << &row - actualAndExpected;
  EXPECT_EQ(record.NumberIndexPlayer(), "456");
  EXPECT_EQ(record.GetDecorItemName(6), "Slide");
}

TEST_F(Saves, OnlyAPlayerNumberOfThreeDigitsAtMostIsShown) {
  // The number is text, so "007" keeps its zeros. The longest entry would overflow any integer
  // conversion. Only the first pair names its type, and the others take theirs from it.
  for (const auto& [stored, shown] : {std::pair{"007", "007"},
                                      {"12", "12"},
                                      {"", "456"},
                                      {"45a", "456"},
                                      {"1234", "456"},
                                      {"99999999999999999999999999999999", "456"}}) {
    folder.Write(kMain, FileHolding(fmt::format(R"({{"numberIndexPlayer": "{}"}})", stored)));
    const GameRun run(folder, {kDevice});
    EXPECT_EQ(GameData::I().NumberIndexPlayer(), shown) << stored;
  }
}

TEST_F(Saves, BalancesStopAtTheLimitAndItemsAndDoorsKeepTheirOwnRules) {
  GameRun run(folder, {kDevice});
  GameData& record = GameData::I();
  record.SetCoin(INT_MAX - 1);
  // A plain sum would overflow `int`, so the balance has to stop at the limit.
  record.AddCoin(100);
  EXPECT_EQ(record.Coin(), INT_MAX);
  record.AddDiamond(3);
  EXPECT_FALSE(record.SpendDiamond(4));
  EXPECT_TRUE(record.SpendDiamond(3));
  EXPECT_EQ(RecordIn(folder.Read(kMain))["Diamond"], 0);
  // A damaged remote price gives nothing away.
  record.SetCoin(10);
  // Subtracting a negative price would add to the balance. INT_MIN is the extreme case, as it
  // cannot even be negated in an `int`.
  EXPECT_TRUE(record.SpendDiamond(INT_MIN));
  EXPECT_TRUE(record.SpendCoin(-50));
  EXPECT_EQ(record.Diamond(), 0);
  EXPECT_EQ(record.Coin(), 10);
  // Nor does a damaged balance cost the buyer what is free.
  record.SetCoin(-5);
  // -5 is less than 0, so a bare comparison of balance and price would refuse a free item.
  EXPECT_TRUE(record.SpendCoin(0));
  EXPECT_TRUE(record.SpendCoin(-50));
  EXPECT_FALSE(record.SpendCoin(1));
  EXPECT_EQ(record.Coin(), -5);

  record.SetItemGameUseTugOfWar(ItemGameType::Banana);
  // An item that does not belong to this game is stored as none.
  EXPECT_EQ(record.ItemGameUseTugOfWar(), ItemGameType::None);

  // `IsLockedDoorRoom` turns true once `UnlockDoorRoom` has been called, so callers must read true
  // as opened.
  EXPECT_FALSE(GameConfig::IsLockedDoorRoom("Attic"));
  GameConfig::UnlockDoorRoom("Attic");
  EXPECT_TRUE(GameConfig::IsLockedDoorRoom("Attic"));
}

TEST_F(Saves, ScrambledBase64GoesBothWays) {
  GameRun run(folder, {" "});  // Flips the case of letters.
  // Scrambling comes before the encoding: "FO" becomes "fo", whose Base64 is "Zm8=".
  for (const auto& [plain, coded] : {std::pair{"F", "Zg=="}, {"FO", "Zm8="}, {"FOOBAR", "Zm9vYmFy"}}) {
    EXPECT_EQ(StringToEncryptBase64(plain), coded);
    EXPECT_EQ(EncryptBase64ToString(coded), plain);
  }
  // The asterisk is outside the Base64 alphabet. Bad input gives an empty string and one logged
  // error.
  EXPECT_EQ(EncryptBase64ToString("Zm*v"), "");
  EXPECT_THAT(std::exchange(run.errors, {}), testing::SizeIs(1));
}

}  // namespace
}  // namespace nine
