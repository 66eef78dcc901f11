#include "engine/storage/storage.h"

#include <csignal>
#include <map>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/live_state.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "engine/storage/settings.h"
#include "engine/storage/table.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

struct Jar {
  int coins = 0;
  std::vector<int> marks{0, 0};
  ORVANE_FIELDS(coins, marks)
};

// A record that has no fields yet.
struct Nothing {
  ORVANE_FIELDS()
};

class StorageTest : public EngineTest {
 protected:
  static Storage& storage() { return Storage::Instance(); }
  static int StoredCoins(const std::string& name) { return SaveFile<Jar>(name)->coins; }
  static void SaveCoins(const std::string& name, int coins) {
    SaveFile<Jar> file(name);
    file->coins = coins;
    file.Save();
  }
};

TEST_F(StorageTest, KillingTheProcessMidWriteLeavesAWholeFile) {
  constexpr std::size_t kSize = 1 << 20;
  const fs::path folder = data_folder() / "killed";
  Storage(folder).WriteNow("file", std::string(kSize, 'a'));

  for (int round = 0; round < 30; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      Storage files(folder);
      files.SetSync(round % 2 == 0);
      for (int i = 0;; ++i) files.WriteNow("file", std::string(kSize, static_cast<char>('a' + i % 26)));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(1000 + 370 * round));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const std::string bytes = Storage(folder).Read("file").value();
    ASSERT_EQ(bytes.size(), kSize);
    ASSERT_EQ(bytes.find_first_not_of(bytes.front()), std::string::npos);
  }
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(storage().WriteNow("file", "old"));
  fs::create_directory(data_folder() / "file.tmp");
  EXPECT_FALSE(storage().WriteNow("file", "new"));
  EXPECT_EQ(storage().Read("/file"), "old");
}

TEST_F(StorageTest, RefusesASecondGameAndNamesOutsideTheFolder) {
  Storage inner(data_folder() / "inner");
  EXPECT_THROW(Storage(data_folder() / "inner"), DataFolderError);
  EXPECT_FALSE(inner.WriteNow("a/../../escaped", "x"));
  EXPECT_FALSE(fs::exists(data_folder() / "escaped"));
}

TEST_F(StorageTest, TheWritesOfAStepBecomeOneAndTakeWaitingFilesAlong) {
  SaveFile<Jar> waiting("waiting");
  waiting->coins = 1;
  waiting.SaveWithNext();
  Frame();
  EXPECT_EQ(storage().files_written(), 0);

  SaveCoins("jar", 2);
  SaveCoins("jar", 3);
  Frame();
  EXPECT_EQ(storage().files_written(), 2);
  Kill();
  EXPECT_EQ(StoredCoins("waiting"), 1);
  EXPECT_EQ(StoredCoins("jar"), 3);
}

TEST_F(StorageTest, PendingWritesRunOnQuitAndLossOfFocusButNotWhenKilled) {
  SaveCoins("jar", 1);
  Restart();
  EXPECT_EQ(StoredCoins("jar"), 1);

  SaveCoins("jar", 2);
  Kill();
  EXPECT_EQ(StoredCoins("jar"), 1);

  SaveCoins("jar", 3);
  app().on_focus().Emit(false);
  Kill();
  EXPECT_EQ(StoredCoins("jar"), 3);
}

TEST_F(StorageTest, AnUnreadableFileIsMovedAsideAndCountsAsMissing) {
  const std::string whole = ToJson(Jar{.coins = 5}).ToCbor();
  const std::string wrongly_typed = JsonValue::Object({{"coins", "five"}}).ToCbor();
  for (const std::string& bytes : {std::string(), whole.substr(0, 9), std::string("\x9b\xff\x01junk"), wrongly_typed}) {
    storage().WriteNow("jar", bytes);
    SaveFile<Jar> file("jar", [] { return Jar{.coins = 1000}; });
    EXPECT_EQ(file->coins, 1000);
    EXPECT_FALSE(file.Exists());
    EXPECT_EQ(storage().Read("jar.damaged"), bytes);
  }
}

TEST_F(StorageTest, AFileThatHoldsNoneOfItsRecordsFieldsIsDamaged) {
  const std::string unknown_only = JsonValue::Object({{"coin", 5}, {"marks2", 1}}).ToCbor();
  for (const std::string& bytes : {unknown_only, JsonValue::Object().ToCbor(), JsonValue::Array().ToCbor()}) {
    storage().WriteNow("jar", bytes);
    SaveFile<Jar> file("jar", [] { return Jar{.coins = 1000}; });
    EXPECT_EQ(file->coins, 1000);
    EXPECT_EQ(storage().Read("jar.damaged"), bytes);
  }
  // One known field is enough, and a record without fields, or a map, is whole when empty, as the game writes them.
  storage().WriteNow("jar", JsonValue::Object({{"coins", 5}, {"coin", 6}}).ToCbor());
  EXPECT_EQ(SaveFile<Jar>("jar")->coins, 5);
  const std::string empty = JsonValue::Object().ToCbor();
  storage().WriteNow("nothing", empty);
  storage().WriteNow("map", empty);
  EXPECT_TRUE(SaveFile<Nothing>("nothing").Load());
  EXPECT_TRUE((SaveFile<std::map<std::string, int>>("map").Load()));
  SaveFile<Nothing> written("written");
  written.Save();
  Frame();
  EXPECT_EQ(storage().Read("written"), empty);
  EXPECT_TRUE(SaveFile<Nothing>("written").Load());
  for (const char* name : {"nothing.damaged", "map.damaged", "written.damaged"}) EXPECT_FALSE(storage().Exists(name));
}

TEST_F(StorageTest, TheFilesAndFoldersItMakesAreThePlayersAlone) {
  ASSERT_TRUE(storage().WriteNow("Resources/levels/level1.txt", "1"));
  storage().WriteNow("jar", "unreadable");
  EXPECT_FALSE(SaveFile<Jar>("jar").Load());
  const auto mode = [&](const char* name) {
    return static_cast<int>(fs::status(data_folder() / name).permissions() & fs::perms::all);
  };
  for (const char* folder : {"", "Resources", "Resources/levels"}) EXPECT_EQ(mode(folder), 0700) << folder;
  for (const char* file : {"Resources/levels/level1.txt", "jar.damaged"}) EXPECT_EQ(mode(file), 0600) << file;
}

TEST_F(StorageTest, PreferencesSurviveARestartAndKeepTheirKinds) {
  Preferences::SetInt("count", 0);
  Preferences::SetFloat("rate", 0.1f);
  Preferences::SetString("name", "Ada");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Restart();
  EXPECT_EQ(Preferences::GetInt("count", 9), 0);
  EXPECT_EQ(Preferences::GetFloat("rate"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "Ada");
  EXPECT_EQ(Preferences::GetInt("name", 9), 9);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StorageTest, TheDataFolderOverridesSettingsKeyByKey) {
  storage().WriteNow("settings.json", R"({"privacy_url": "https://here"})");
  EXPECT_EQ(Settings::Get("privacy_url"), "https://here");
  EXPECT_EQ(Settings::Get("level_cipher_key").size(), 16);
  EXPECT_THROW(Settings::Get("no_such_setting"), Fault);

  storage().WriteNow("settings.json", R"({"privacy_url": 7})");
  Restart();
  EXPECT_EQ(Settings::Get("privacy_url"), "https://orvane.example/privacy");
}

TEST_F(StorageTest, ATableIsOneObjectAndABadOneIsAFault) {
  storage().WriteNow("Resources/Configs/Jar.json", R"({"coins": 4})");
  storage().WriteNow("Resources/Configs/Cracked.json", R"({"coins": []})");
  EXPECT_EQ(Table<Jar>("Configs/Jar").coins, 4);
  EXPECT_EQ(&Table<Jar>("Configs/Jar"), &Table<Jar>("configs/jar"));
  EXPECT_THROW(Table<Jar>("Configs/Cracked"), Fault);
  EXPECT_THROW(Table<Jar>("Configs/Absent"), Fault);
}

TEST_F(StorageTest, LiveStateReadsWritesAndSavesByKey) {
  SaveFile<Jar> file("jar");
  LiveState::ExposeSave("jar", [&] { return &file; });
  Preferences::Expose();
  EXPECT_FALSE(file.loaded());

  EXPECT_TRUE(LiveState::Set("jar.marks.1", 8));
  EXPECT_TRUE(LiveState::Set("pref.fresh", 2));
  EXPECT_EQ(LiveState::Get("jar.marks").value().ToText(), "[0,8]");
  for (const char* key : {"jar.unknown", "jar.marks.2", "jar.coins.deeper", "pot.coins"}) {
    EXPECT_FALSE(LiveState::Set(key, 1)) << key;
    EXPECT_FALSE(LiveState::Get(key)) << key;
  }
  EXPECT_FALSE(LiveState::Set("jar.coins", "many"));

  Restart();
  EXPECT_EQ(SaveFile<Jar>("jar")->marks[1], 8);
  EXPECT_EQ(Preferences::GetInt("fresh"), 2);
}

}  // namespace
}  // namespace orvane
