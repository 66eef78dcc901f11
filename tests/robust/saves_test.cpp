// Kills at random moments and damaged save files: nothing may be lost beyond the damaged file's own progress.

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include <fmt/ranges.h>
#include <fnmatch.h>
#include <gmock/gmock.h>

#include "dev/drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/temporary_folder.h"
#include "engine/storage/json_value.h"
#include "game/game_files.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

/// Runs the whole game on a data folder of its own, which outlives each start of the game.
class SavesTest : public testing::Test {
 protected:
  SavesTest() { options_.data_folder = folder_; }

  void SetUp() override {
    SetLogLevel(LogLevel::kError);
    ResetFaults();
  }
  void TearDown() override {
    driver_.reset();
    EXPECT_EQ(FaultCount(), 0) << "the last fault: " << LastFault();
  }

  void Start() { driver_.emplace(options_); }
  /// An orderly quit, which writes what is pending.
  void Quit() { driver_.reset(); }

  std::string Run(std::string_view script) {
    std::string answer;
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
      try {
        answer = driver_->Run(line);
      } catch (const DriveError& error) {
        ADD_FAILURE() << "`" << line << "` failed: " << error.what();
        throw;
      }
    }
    return answer;
  }
  int GetInt(std::string_view key) { return JsonValue::Parse(Run(fmt::format("get {}", key))).value().AsInt(); }

  /// The bytes of every file in the data folder, by name.
  Files ReadFolder() const {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(file), {}};
    }
    return files;
  }
  void WriteFolder(const Files& files) const {
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }

  /// The features' files: CBOR, whether named .save or .json. The event log and the stand-in server's database are not.
  static bool IsSave(const std::string& name) { return name.ends_with(".save") || name.ends_with(".json"); }
  /// What a save file holds, whether CBOR or JSON text; nothing when it cannot be read.
  static std::optional<JsonValue> Contents(const std::string& bytes) {
    if (auto cbor = JsonValue::ParseCbor(bytes)) return cbor;
    return JsonValue::Parse(bytes);
  }
  /// The progress in a save file. Which room's pictures are cached follows the level, and is no progress of its own.
  static std::string Progress(const std::string& bytes) {
    JsonValue contents = Contents(bytes).value_or(JsonValue());
    if (contents.IsObject()) contents.Erase("cache_room_index");
    return contents.ToText();
  }

  /// Every save file reads, none was put aside as damaged, and the wallet holds nothing below zero.
  void ExpectAllReadable(std::string_view when) {
    SCOPED_TRACE(when);
    for (const auto& [name, bytes] : ReadFolder()) {
      EXPECT_FALSE(name.ends_with(".damaged")) << name;
      if (IsSave(name)) {
        EXPECT_TRUE(Contents(bytes)) << name << " cannot be read";
      }
    }
    for (const char* key : {"coin", "energy", "potion"}) {
      EXPECT_GE(GetInt(fmt::format("GameConfig.walletData.{}", key)), 0) << key;
    }
  }

  TemporaryFolder temporary_{"orvane-saves"};
  fs::path folder_ = temporary_.path();
  DriverOptions options_;
  std::optional<Driver> driver_;
};

TEST_F(SavesTest, KillsAtRandomMomentsLoseNoSave) {
  Random random(options_.seed);
  Start();
  Run("set GameConfig.walletData.curLevel 12\nhome quiet");
  for (int kill = 0; kill < 30; ++kill) {
    Run(fmt::format("monkey {}", random.Float(0.5f, 20)));
    Run("kill");
    ExpectAllReadable(fmt::format("after kill {}", kill));
    if (HasFailure()) return;
  }
}

TEST_F(SavesTest, ADamagedSaveFileCostsOnlyItsOwnProgress) {
  Start();
  Run("set GameConfig.walletData.curLevel 40\nhome quiet\nmonkey 90");
  Quit();
  const Files played = ReadFolder();

  // The same start on undamaged files, to compare with.
  const auto start_again = [&] {
    Start();
    Run("home quiet\nwait 5");
    Quit();
    return ReadFolder();
  };
  WriteFolder(played);
  const Files untouched = start_again();

  const std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>> damages = {
      {"emptied", [](const std::string&) { return std::string(); }},
      {"truncated", [](const std::string& good) { return good.substr(0, good.size() * 2 / 3); }},
      {"random bytes",
       [](const std::string& good) {
         std::string bad = good;
         Random random(bad.size());
         for (char& byte : bad) {
           if (random.Chance(0.2f)) byte = static_cast<char>(random.Int(0, 255));
         }
         return bad;
       }},
      {"only unknown fields",
       [](const std::string& good) {
         const JsonValue strangers = JsonValue::Object({{"campaign", 40}, {"wallet", JsonValue::Object()}});
         return JsonValue::ParseCbor(good) ? strangers.ToCbor() : strangers.ToText();
       }},
  };
  // Key-value files have no fields of their own, so any keys are theirs.
  const std::set<std::string> maps = {"Preferences.save"};
  int damaged_files = 0;
  for (const auto& [name, bytes] : played) {
    if (!IsSave(name)) continue;
    ++damaged_files;
    for (const auto& [how, damage] : damages) {
      SCOPED_TRACE(fmt::format("{} {}", name, how));
      Files files = played;
      files[name] = damage(bytes);
      WriteFolder(files);
      const Files after = start_again();
      if (std::string_view(how) == "only unknown fields" && !maps.contains(name)) {
        EXPECT_TRUE(after.contains(name + ".damaged")) << "not set aside";
      }
      for (const auto& [other, good] : untouched) {
        if (!IsSave(other) || (other == name && !after.contains(other))) continue;
        ASSERT_TRUE(after.contains(other)) << other << " is gone";
        const std::optional<JsonValue> contents = Contents(after.at(other));
        ASSERT_TRUE(contents) << other << " cannot be read";
        if (other != name) {
          EXPECT_EQ(Progress(after.at(other)), Progress(good)) << other << " changed";
        }
      }
    }
  }
  EXPECT_GE(damaged_files, 5);
}

// No play makes these negative, so a file that holds one is read as holding none, wherever it is kept.
TEST_F(SavesTest, NegativeCountsOfCurrenciesBoostersAndLivesAreReadAsZero) {
  const std::vector<std::string> counts = {
      "GameConfig.walletData.coin",   "GameConfig.walletData.potion",
      "GameConfig.walletData.energy", "GameConfig.walletData.tool_game_4.num",
      "pack-data.piggy_coin",         "pack-data.icecream_milk_count",
      "PasterConfigs.totalStar",      "MergeConfigs.mergeBoxNum",
  };
  Start();
  for (const std::string& key : counts) Run(fmt::format("set {} -5", key));
  Run("set GameConfig.walletData.tool_bring_1.num 3");
  Quit();
  Start();
  for (const std::string& key : counts) EXPECT_EQ(GetInt(key), 0) << key;
  EXPECT_EQ(GetInt("GameConfig.walletData.tool_bring_1.num"), 3);
}

// The folder may be the user's own, given with --data: of the files that end in .tmp, the start removes the drafts of
// the game's own files alone. Every save the game writes must be one of them, or a draft of it would stay.
TEST_F(SavesTest, TheStartRemovesTheDraftsOfTheGamesOwnFilesAlone) {
  const auto ours = [](const std::string& name) {
    return std::ranges::any_of(GameFiles(), [&](std::string_view file) {
      return ::fnmatch(std::string(file).c_str(), name.c_str(), FNM_PATHNAME | FNM_PERIOD) == 0;
    });
  };
  const auto draft = [&](const std::string& name) {
    fs::create_directories((folder_ / name).parent_path());
    std::ofstream(folder_ / name) << "draft";
    fs::permissions(folder_ / name, fs::perms::owner_read | fs::perms::owner_write);
  };
  const std::vector<std::string> gone = {"Pass-data.json.tmp", "IceCreamBoard.save.tmp", "Resources/maps/map7.txt.tmp"};
  const std::vector<std::string> kept = {"notes.tmp", "photo.json.tmp", "Resources/maps/notes.txt.tmp"};
  for (const auto& name : gone) draft(name);
  for (const auto& name : kept) draft(name);
  Start();
  for (const auto& name : gone) EXPECT_FALSE(fs::exists(folder_ / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder_ / name)) << name;

  Run("set GameConfig.walletData.curLevel 40\nhome quiet\nmonkey 60");
  Quit();
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    const std::string name = fs::relative(entry.path(), folder_).string();
    if (entry.is_regular_file() && IsSave(name)) {
      EXPECT_TRUE(ours(name)) << name << " is not among the game's files";
    }
  }
}

TEST_F(SavesTest, EveryFileInTheDataFolderIsThePlayersAlone) {
  // As an earlier version left them: the event log open to all, in a folder open to all. The folder was there before
  // the game, so it keeps its mode; what the game writes in it is the player's alone.
  fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  std::ofstream(folder_ / "events.jsonl") << "{}\n";
  fs::permissions(folder_ / "events.jsonl",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  std::ofstream(folder_ / "UserConfig.save") << "not a save";
  Start();
  Run("set GameConfig.walletData.curLevel 40\nhome quiet\nmonkey 30");
  Quit();

  const auto mode = [](const fs::path& path) {
    return fmt::format("{:o}", static_cast<int>(fs::status(path).permissions() & fs::perms::all));
  };
  EXPECT_EQ(mode(folder_), "755");
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
    const std::string name = fs::relative(entry.path(), folder_).string();
    names.insert(name);
    EXPECT_EQ(mode(entry.path()), entry.is_directory() ? "700" : "600") << name;
  }
  for (const char* name : {"GameConfig.save", "UserConfig.save.damaged", "events.jsonl", "team-server.db"}) {
    EXPECT_TRUE(names.contains(name)) << name << " is missing from " << fmt::format("{}", fmt::join(names, " "));
  }
}

}  // namespace
}  // namespace orvane
