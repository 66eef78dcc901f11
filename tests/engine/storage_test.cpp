#include "engine/storage/storage.h"

#include <algorithm>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/catalog/catalog.h"
#include "engine/storage/cipher.h"
#include "engine/storage/live_state.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "engine/storage/settings.h"
#include "engine/storage/table.h"
#include "tests/support/engine_test.h"
#include "tests/support/hostile_files.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

/// While set, a sync of a file or folder whose path ends so fails with `sync_error`, as on a failing disk.
std::string failing_syncs;
int sync_error = EIO;
/// While set, a rename to this name fails with EIO.
std::string failing_renames;
/// While set, an open of a file or folder of this name fails with `open_error`, as when no descriptor is left.
std::string failing_opens;
int open_error = EMFILE;
/// While above zero, counts the renames down, and the process ends at once after the last, as when it is killed.
int renames_before_kill = 0;
/// The same for every step that changes a file or a folder: a write, a sync, a rename, a removal, a creation.
int steps_before_kill = 0;
/// While set, what lies below this folder and was changed since it was last synced, as a power cut would lose it: a
/// file written, a folder where a name was made or removed.
std::string tracked_disk;
std::set<std::string> off_the_disk;
/// How many syncs succeeded.
int synced_count = 0;
/// What was not on the disk at each rename of a draft below the tracked folder.
std::vector<std::string> off_the_disk_at_renames;

std::string PathOf(int file) {
  std::error_code error;
  return fs::read_symlink(fmt::format("/proc/self/fd/{}", file), error).string();
}

void Changed(const std::string& path) {
  if (!tracked_disk.empty() && path.starts_with(tracked_disk)) off_the_disk.insert(path);
}

void Stepped() {
  if (steps_before_kill > 0 && --steps_before_kill == 0) ::_exit(0);
}

struct Jar {
  int coins = 0;
  std::vector<int> marks{0, 0};
  ORVANE_FIELDS(coins, marks)
};

// A record that has no fields yet.
struct Nothing {
  ORVANE_FIELDS()
};

/// The files of a batch written together, in a folder of their own: `own` are the game's own names, `names` the files
/// that the batch writes.
struct BatchFiles {
  fs::path folder;
  std::vector<std::string_view> own;
  std::vector<std::string> names;
};

/// The storage of a batch's folder as a start of the game opens it, which completes what a kill left of a batch.
class BatchStorage : public Storage {
 public:
  explicit BatchStorage(const BatchFiles& batch) : Storage(batch.folder), batch_(batch) { SetOwnFiles(batch.own); }

  /// Writes every file of the batch with `bytes`, together.
  void WriteAll(const std::string& bytes) {
    for (const std::string& name : batch_.names) Write(name, [bytes] { return bytes; });
    Flush();
  }
  /// Expects every file of the batch to hold `bytes`.
  void ExpectAll(const std::string& bytes) const {
    for (const std::string& name : batch_.names) EXPECT_EQ(Read(name), bytes) << name;
  }

 private:
  const BatchFiles& batch_;
};

class StorageTest : public EngineTest {
 protected:
  // The errors that a test gave to the failing calls are not the next test's.
  ~StorageTest() override {
    sync_error = EIO;
    open_error = EMFILE;
  }

  /// Runs `run` in a child process, which ends with 1 after it, and gives how it ended: its exit status, or -1 when it
  /// was not started or did not exit.
  static int InChild(const std::function<void()>& run) {
    const pid_t child = fork();
    if (child == 0) {
      run();
      ::_exit(1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  /// Leaves the batch half written: all "old", then "new" from a game killed after its first `renames` renames.
  static void KillAmongRenames(const BatchFiles& batch, int renames = 1) {
    BatchStorage(batch).WriteAll("old");
    ASSERT_EQ(InChild([&] {
                BatchStorage files(batch);
                renames_before_kill = renames;
                files.WriteAll("new");
              }),
              0)
        << "killed among the renames";
  }

  /// Coins, goods and a level of the player's, written together in `folder`.
  static BatchFiles CoinsGoodsAndAMap(const fs::path& folder) {
    return {folder, {"coins", "goods", "Resources/maps/map*.txt"}, {"coins", "goods", "Resources/maps/map1.txt"}};
  }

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
  // A name so long that its draft's name is too long to be made, which holds for root too.
  const std::string name(NAME_MAX - 2, 'f');
  std::ofstream(data_folder() / name) << "old";
  EXPECT_FALSE(storage().WriteNow(name, "new"));
  EXPECT_EQ(storage().Read("/" + name), "old");
}

// The drafts of a batch are all written and then synced: one that cannot be synced may not be on the disk whole, so it
// is removed, its file keeps what it had, and the failure is told; the others of the batch are written all the same.
TEST_F(StorageTest, ADraftThatCannotBeSyncedIsRemovedAndTheOthersOfItsBatchAreWritten) {
  SaveCoins("first", 1);
  SaveCoins("failing", 1);
  SaveCoins("last", 1);
  Frame();
  failing_syncs = "/failing.tmp";
  SaveCoins("first", 2);
  SaveCoins("failing", 2);
  SaveCoins("last", 2);
  testing::internal::CaptureStderr();
  Frame();
  const std::string log = testing::internal::GetCapturedStderr();
  failing_syncs.clear();
  EXPECT_THAT(log,
              testing::HasSubstr("Cannot write " + (data_folder() / "failing").string() + ": " + std::strerror(EIO)));
  EXPECT_TRUE(storage().cannot_write());
  EXPECT_EQ(storage().files_written(), 5);
  EXPECT_FALSE(fs::exists(data_folder() / "failing.tmp"));
  Kill();
  EXPECT_EQ(StoredCoins("first"), 2);
  EXPECT_EQ(StoredCoins("failing"), 1);
  EXPECT_EQ(StoredCoins("last"), 2);
}

// Until the folder is synced the renames may not be on the disk: a file counts as written only once it is, and one that
// is not is written again with the next file that is.
TEST_F(StorageTest, AFolderThatCannotBeSyncedAfterTheRenamesLeavesItsFilesToBeWrittenAgain) {
  SetLogLevel(LogLevel::kInfo);
  const fs::path jar = fs::canonical(data_folder()) / "jar";
  const auto save = [](const std::string& name, int coins, std::string_view line) {
    SaveFile<Jar> file(name);
    file->coins = coins;
    file.Save(line);
  };
  const struct {
    int error;
    bool written;
  } cases[] = {{EIO, false}, {ENOSPC, false}, {EROFS, false}, {EDQUOT, false}, {EINVAL, true}};
  for (const auto& [error, at_once] : cases) {
    SCOPED_TRACE(std::strerror(error));
    Kill();
    failing_syncs = jar.parent_path().string();
    sync_error = error;
    save("jar", error, "The jar is saved");
    testing::internal::CaptureStderr();
    Frame();
    std::string log = testing::internal::GetCapturedStderr();
    failing_syncs.clear();
    EXPECT_EQ(log.find("The jar is saved") != std::string::npos, at_once) << log;
    EXPECT_EQ(log.find("Cannot write " + jar.string() + ": " + std::strerror(error)) != std::string::npos, !at_once)
        << log;
    EXPECT_EQ(storage().files_written(), at_once ? 1 : 0);
    if (at_once) continue;
    EXPECT_TRUE(storage().cannot_write());
    Frame();
    EXPECT_EQ(storage().files_written(), 0) << "written again only at the next save";
    testing::internal::CaptureStderr();
    save("other", error, {});
    Frame();
    log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(storage().files_written(), 2);
    EXPECT_THAT(log, testing::HasSubstr("The jar is saved"));
    Kill();
    EXPECT_EQ(StoredCoins("jar"), error);
  }
}

// Files written together, such as coins spent and what they bought, are renamed one by one. A game killed among the
// renames leaves a note of the batch, and the next start completes it from the drafts that are left.
TEST_F(StorageTest, AKillAmongTheRenamesOfFilesWrittenTogetherIsCompletedAtTheNextStart) {
  const BatchFiles batch = CoinsGoodsAndAMap(data_folder() / "batch");
  for (int renames = 1; renames <= std::ssize(batch.names); ++renames) {
    SCOPED_TRACE(renames);
    ASSERT_NO_FATAL_FAILURE(KillAmongRenames(batch, renames));

    BatchStorage files(batch);
    files.ExpectAll("new");
    EXPECT_FALSE(fs::exists(batch.folder / "saves.batch"));
    EXPECT_FALSE(fs::exists(batch.folder / "goods.tmp"));
  }
}

// A power cut keeps only what was synced, and may fall among the renames of a batch when the system has put some of
// them on the disk and not the others. The next start can complete the batch only when its note and its drafts, with
// their names, were on the disk before the first rename: the note was not synced, nor the folders that the drafts were
// made in.
TEST_F(StorageTest, TheNoteAndTheDraftsOfABatchAreOnTheDiskBeforeItsFirstRename) {
  const BatchFiles batch = CoinsGoodsAndAMap(data_folder() / "cut");
  BatchStorage files(batch);
  tracked_disk = fs::canonical(batch.folder).string();
  files.WriteAll("old");  // Into folders made for it.
  files.WriteAll("new");  // The note is made afresh, after the one of the first batch was emptied.
  fs::remove(batch.folder / "saves.batch");
  files.WriteAll("newer");  // And made where there was none.
  tracked_disk.clear();
  off_the_disk.clear();
  EXPECT_THAT(off_the_disk_at_renames, testing::IsEmpty());
  off_the_disk_at_renames.clear();
  files.ExpectAll("newer");

  // A folder that cannot be synced before the renames keeps the whole batch from being renamed, to be written again.
  failing_syncs = "/Resources/maps";
  files.WriteAll("cut");
  failing_syncs.clear();
  EXPECT_TRUE(files.cannot_write());
  for (const std::string& name : batch.names) {
    EXPECT_EQ(ReadRegularFile(batch.folder / name, 100), "newer") << name;
    EXPECT_FALSE(fs::exists(batch.folder / DraftName(name))) << name;
  }
  files.Flush();
  for (const std::string& name : batch.names) EXPECT_EQ(ReadRegularFile(batch.folder / name, 100), "cut") << name;
}

// A file written alone into folders made for it counts as written once their names are on the disk too, as a power
// cut would take the folders, and the file with them; it was synced in its own folder alone. A file written alone into
// folders that were there already pays for no more syncs than its draft and its folder.
TEST_F(StorageTest, AFileWrittenAloneIntoFoldersMadeForItIsOnTheDiskWithThem) {
  const fs::path folder = data_folder() / "alone";
  Storage files(folder);
  tracked_disk = fs::canonical(folder).string();
  const int syncs = synced_count;
  ASSERT_TRUE(files.WriteNow("Resources/maps/map1.txt", "level"));
  const int made = synced_count - syncs;
  EXPECT_THAT(off_the_disk, testing::IsEmpty());
  ASSERT_TRUE(files.WriteNow("Resources/maps/map2.txt", "level"));
  tracked_disk.clear();
  off_the_disk.clear();
  off_the_disk_at_renames.clear();
  EXPECT_EQ(synced_count - syncs - made, 2) << "the draft and its folder";
  EXPECT_EQ(made, 4) << "the draft, its folder and the two that hold the folders made for it";

  // So does the data folder itself, when the first start makes it.
  tracked_disk = fs::canonical(data_folder()).string();
  {
    const Storage first(data_folder() / "first" / "start");
  }
  tracked_disk.clear();
  EXPECT_THAT(off_the_disk, testing::IsEmpty());
  off_the_disk.clear();

  // One whose folder's name cannot be synced is not written, and its next write syncs that name, although the folder
  // is there by then.
  tracked_disk = fs::canonical(folder).string();
  failing_syncs = "/alone/Resources";
  EXPECT_FALSE(files.WriteNow("Resources/levels/level1.txt", "level"));
  failing_syncs.clear();
  EXPECT_FALSE(fs::exists(folder / "Resources/levels/level1.txt"));
  ASSERT_TRUE(files.WriteNow("Resources/levels/level1.txt", "level"));
  tracked_disk.clear();
  EXPECT_THAT(off_the_disk, testing::IsEmpty());
  off_the_disk.clear();
  off_the_disk_at_renames.clear();
}

// A start killed while it completes a batch, after any of its renames, syncs or the removal of the note, leaves the
// rest to the start after.
TEST_F(StorageTest, AStartKilledWhileItCompletesABatchLeavesItToTheNext) {
  const BatchFiles batch = CoinsGoodsAndAMap(data_folder() / "twice");
  for (int steps = 1;; ++steps) {
    SCOPED_TRACE(steps);
    ASSERT_NO_FATAL_FAILURE(KillAmongRenames(batch));
    const int start = InChild([&] {
      steps_before_kill = steps;
      const BatchStorage files(batch);
    });
    BatchStorage files(batch);
    files.ExpectAll("new");
    EXPECT_FALSE(fs::exists(batch.folder / "saves.batch"));
    if (start == 1) {  // No step was left to kill it at.
      EXPECT_GT(steps, 6) << "two renames, their syncs, the removal of the note and its sync";
      break;
    }
  }
}

// A draft that the start cannot rename keeps the note, and the drafts are not removed, so that the start after
// completes the batch.
TEST_F(StorageTest, ABatchThatTheStartCannotCompleteIsCompletedByTheNext) {
  const BatchFiles batch{data_folder() / "late", {"coins", "goods"}, {"coins", "goods"}};
  ASSERT_NO_FATAL_FAILURE(KillAmongRenames(batch));
  failing_renames = "goods";
  {
    const BatchStorage files(batch);
    failing_renames.clear();
    EXPECT_EQ(files.Read("goods"), "old");
    EXPECT_TRUE(fs::exists(batch.folder / "goods.tmp"));
  }
  BatchStorage files(batch);
  files.ExpectAll("new");
  EXPECT_FALSE(fs::exists(batch.folder / "goods.tmp"));
}

// What the start cannot read now (no descriptor is left, the player may not open it) says nothing of the batch: the
// note, the map that was renamed first, a draft, the folder on the way. The note and the drafts stay, and the start
// after completes the batch. It was taken for a note that does not fit, and its drafts were removed, which left the
// batch half renamed for good.
TEST_F(StorageTest, ABatchWhoseNoteOrFilesCannotBeReadNowIsCompletedByTheNextStart) {
  const BatchFiles batch = CoinsGoodsAndAMap(data_folder() / "unread");
  for (const int error : {EMFILE, EACCES}) {
    for (const char* unread : {"saves.batch", "map1.txt", "goods.tmp", "maps"}) {
      SCOPED_TRACE(fmt::format("{}: {}", unread, std::strerror(error)));
      ASSERT_NO_FATAL_FAILURE(KillAmongRenames(batch));
      {
        failing_opens = unread;
        open_error = error;
        const BatchStorage files(batch);
        failing_opens.clear();
        EXPECT_TRUE(fs::exists(batch.folder / "saves.batch"));
        EXPECT_TRUE(fs::exists(batch.folder / "goods.tmp"));
      }
      BatchStorage files(batch);
      files.ExpectAll("new");
      EXPECT_FALSE(fs::exists(batch.folder / "saves.batch"));
      EXPECT_FALSE(fs::exists(batch.folder / "goods.tmp"));
    }
  }
}

// A note that a start could not check stays for the start after, and the run keeps it beside the note of its first
// batch. It was written over by that note, and the start after removed its drafts, which left its batch half renamed
// for good. A file of it that the run writes itself holds what the run wrote, and the rest of the batch stays as it
// was.
TEST_F(StorageTest, ANoteThatAStartCouldNotCheckOutlivesTheBatchesOfTheRun) {
  BatchFiles batch = CoinsGoodsAndAMap(data_folder() / "kept");
  batch.own.push_back("jar");
  batch.own.push_back("pot");
  const struct {
    std::vector<std::string> written;
    std::map<std::string, std::string> found;
  } cases[] = {
      {{"jar", "pot"}, {{"coins", "new"}, {"goods", "new"}, {"Resources/maps/map1.txt", "new"}}},
      {{"coins", "jar"}, {{"coins", "run"}, {"goods", "old"}, {"Resources/maps/map1.txt", "new"}}},
  };
  for (const auto& [written, found] : cases) {
    SCOPED_TRACE(written.front());
    ASSERT_NO_FATAL_FAILURE(KillAmongRenames(batch));
    {
      failing_opens = "goods.tmp";
      BatchStorage files(batch);
      failing_opens.clear();
      for (int times = 0; times < 2; ++times) {
        for (const std::string& name : written) files.Write(name, [times] { return fmt::format("run{}", times); });
        files.Flush();
      }
      for (const std::string& name : written) files.WriteNow(name, "run");
    }
    BatchStorage files(batch);
    for (const auto& [name, bytes] : found) EXPECT_EQ(files.Read(name), bytes) << name;
    EXPECT_EQ(files.Read(written.back()), "run");
    for (const char* left : {"goods.tmp", "coins.tmp", "saves.batch.kept"}) {
      EXPECT_FALSE(fs::exists(batch.folder / left)) << left;
    }
    for (const char* name : {"jar", "pot"}) fs::remove(batch.folder / name);
  }
}

// A note that a start could not check is kept beside the run's own whatever it holds, as the start could not tell: one
// that tells of no batch, emptied once its batch was renamed, cut short or larger than any note, goes at the start
// after. It stayed, and the next run whose start could not check its note found no room to keep it beside its own, so
// that its batches were written without a note and a kill among their renames left them half renamed.
TEST_F(StorageTest, AKeptNoteThatTellsOfNoBatchGoesAndLeavesRoomForTheNext) {
  const BatchFiles batch = CoinsGoodsAndAMap(data_folder() / "settled");
  const struct {
    const char* what;
    std::optional<std::string> kept;  // What the note that the run keeps holds, when not the emptied one.
  } cases[] = {{"emptied", std::nullopt},
               {"garbage", "orvane batch 1\ngarbage\n"},
               {"larger than any note", std::string(1 << 20, 'x')}};
  for (const auto& [what, kept] : cases) {
    SCOPED_TRACE(what);
    BatchStorage(batch).WriteAll("old");
    if (kept) {
      std::ofstream(batch.folder / "saves.batch") << *kept;
      fs::permissions(batch.folder / "saves.batch", fs::perms::owner_read | fs::perms::owner_write);
    }
    {
      failing_opens = "saves.batch";
      BatchStorage files(batch);
      failing_opens.clear();
      files.WriteAll("new");
    }
    ASSERT_TRUE(fs::exists(batch.folder / "saves.batch.kept"));
    BatchStorage(batch).ExpectAll("new");
    EXPECT_FALSE(fs::exists(batch.folder / "saves.batch.kept"));

    ASSERT_EQ(InChild([&] {
                failing_opens = "saves.batch";
                BatchStorage files(batch);
                failing_opens.clear();
                renames_before_kill = 1;
                files.WriteAll("newer");
              }),
              0)
        << "killed among the renames";
    BatchStorage(batch).ExpectAll("newer");
    EXPECT_FALSE(fs::exists(batch.folder / "saves.batch.kept"));
  }
}

// While saves.batch.kept holds a note that a start could not check, and the start cannot check the run's note either,
// both stay for the start after, and the run's batches are written without a note, with one warning. The start after
// takes the kept note first, as the older: here the run's note renames a file over one that the kept note renamed
// first, and taken first it would leave the rest of the kept batch old for good.
TEST_F(StorageTest, WhileTwoNotesWaitForAStartTheBatchesOfTheRunAreWrittenWithoutANote) {
  BatchFiles batch = CoinsGoodsAndAMap(data_folder() / "two");
  for (const char* name : {"jar", "pot", "lid"}) batch.own.push_back(name);
  // The map that the kill left renamed, with one before it, which the run's batch renames first.
  const std::string maps[] = {"Resources/maps/map0.txt", "Resources/maps/map1.txt"};
  ASSERT_NO_FATAL_FAILURE(KillAmongRenames(batch));
  ASSERT_EQ(InChild([&] {
              failing_opens = "maps";
              BatchStorage files(batch);
              failing_opens.clear();
              for (const char* name : {"jar", "lid"}) files.Write(name, [] { return std::string("first"); });
              files.Flush();
              renames_before_kill = 1;
              for (const std::string& name : maps) files.Write(name, [] { return std::string("run"); });
              files.Flush();
            }),
            0)
      << "killed among the renames of its second batch";
  ASSERT_TRUE(fs::exists(batch.folder / "saves.batch.kept"));
  const std::optional<std::string> note = ReadRegularFile(batch.folder / "saves.batch", 1 << 16);
  ASSERT_THAT(note, testing::Optional(testing::HasSubstr("map0.txt")));
  {
    failing_opens = "maps";
    BatchStorage files(batch);
    failing_opens.clear();
    testing::internal::CaptureStderr();
    for (int times = 0; times < 3; ++times) {
      files.Write("pot", [times] { return fmt::format("pot{}", times); });
      files.Write("lid", [times] { return fmt::format("lid{}", times); });
      files.Flush();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string warning = fmt::format("Cannot note the files written together in {} ({})",
                                            (batch.folder / "saves.batch.kept").string(), std::strerror(EEXIST));
    EXPECT_THAT(log, testing::HasSubstr(warning));
    EXPECT_EQ(log.find(warning), log.rfind(warning)) << "once";
    EXPECT_EQ(files.Read("pot"), "pot2");
    EXPECT_EQ(files.Read("lid"), "lid2");
    EXPECT_EQ(ReadRegularFile(batch.folder / "saves.batch", 1 << 16), note)
        << "the run's note waits for the next start";
    EXPECT_TRUE(fs::exists(batch.folder / "saves.batch.kept"));
  }
  BatchStorage files(batch);
  const std::map<std::string, std::string> found = {{"coins", "new"}, {"goods", "new"}, {maps[0], "run"},
                                                    {maps[1], "run"}, {"jar", "first"}, {"pot", "pot2"}};
  for (const auto& [name, bytes] : found) EXPECT_EQ(files.Read(name), bytes) << name;
  for (const char* left : {"saves.batch.kept", "coins.tmp", "goods.tmp", "Resources/maps/map1.txt.tmp"}) {
    EXPECT_FALSE(fs::exists(batch.folder / left)) << left;
  }
}

// A note that does not fit the files, as a later batch was cut short before its own note, or one cut short itself,
// completes nothing: a draft that it does not name is a batch's that never began to be renamed.
TEST_F(StorageTest, ANoteThatDoesNotFitTheFilesCompletesNothing) {
  const std::string_view own[] = {"coins", "goods"};
  const fs::path folder = data_folder() / "stale";
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);
  const auto line = [](std::string_view bytes, std::string_view name) {
    return fmt::format("{} {} {}\n", Sha256Hex(bytes), bytes.size(), name);
  };
  const auto ended = [](const std::string& body) { return body + "end " + Sha256Hex(body) + "\n"; };
  const struct {
    const char* what;
    std::string note;
  } cases[] = {
      {"a draft of other bytes", ended("orvane batch 1\n" + line("new", "coins") + line("other", "goods"))},
      {"cut short", "orvane batch 1\n" + line("new", "coins") + line("new", "goods") + "end "},
      {"written over a longer one", ended("orvane batch 1\n" + line("new", "coins")) + line("old", "goods") + "end\n"},
      {"a file not the game's", ended("orvane batch 1\n" + line("new", "coins") + line("new", "goods.tmp"))},
      {"no note", "garbage"},
  };
  for (const auto& [what, note] : cases) {
    SCOPED_TRACE(what);
    for (const char* name : {"coins", "goods"}) std::ofstream(folder / name) << "old";
    for (const char* draft : {"coins.tmp", "goods.tmp"}) {
      std::ofstream(folder / draft) << "new";
      fs::permissions(folder / draft, fs::perms::owner_read | fs::perms::owner_write);  // As drafts are made.
    }
    std::ofstream(folder / "saves.batch") << note;
    Storage files(folder);
    files.SetOwnFiles(own);
    EXPECT_EQ(files.Read("coins"), "old");
    EXPECT_EQ(files.Read("goods"), "old");
    EXPECT_FALSE(fs::exists(folder / "coins.tmp"));
  }
}

// Whichever step of a batch is the last before a kill, a write, a sync, a rename or a change of the note, the next
// start finds its files all as they were before it or all as it wrote them. The game writes two batches, so that a note
// that outlived the first could show in the second.
TEST_F(StorageTest, AKillAfterAnyStepOfFilesWrittenTogetherLeavesThemAllOldOrAllNew) {
  const BatchFiles batch = CoinsGoodsAndAMap(data_folder() / "steps");
  BatchStorage(batch).WriteAll("old");
  std::set<std::string> seen;
  for (int steps = 1;; ++steps) {
    SCOPED_TRACE(steps);
    const int writer = InChild([&] {
      BatchStorage files(batch);
      steps_before_kill = steps;
      files.WriteAll("mid");
      files.WriteAll("new");
    });
    ASSERT_GE(writer, 0);

    BatchStorage files(batch);
    const std::optional<std::string> first = files.Read(batch.names[0]);
    ASSERT_TRUE(first == "old" || first == "mid" || first == "new") << first.value_or("nothing");
    files.ExpectAll(*first);
    for (const std::string& name : batch.names) EXPECT_FALSE(fs::exists(batch.folder / DraftName(name))) << name;
    seen.insert(*first);
    if (writer == 1) break;  // No step was left to kill it at.
    files.WriteAll("old");
  }
  EXPECT_EQ(seen, (std::set<std::string>{"old", "mid", "new"}));
}

// The note of a batch whose rename failed went on naming it, and a later batch cut short before its own note, whose
// draft happened to hold the same bytes, was completed from it by half, over a newer file.
TEST_F(StorageTest, ANoteDoesNotOutliveItsBatchWhenARenameFails) {
  const std::string_view own[] = {"coins", "goods", "jar"};
  const fs::path folder = data_folder() / "outlived";
  {
    Storage files(folder);
    files.SetOwnFiles(own);
    for (const char* name : {"coins", "goods", "jar"}) files.WriteNow(name, "old");
    files.Write("coins", [] { return std::string("first"); });
    files.Write("goods", [] { return std::string("first"); });
    failing_renames = "goods";
    files.Flush();
    failing_renames.clear();
    EXPECT_EQ(files.Read("goods"), "first") << "to be written again";
    files.Flush();
    files.WriteNow("goods", "second");
  }
  // What a kill leaves of a batch of goods and the jar once their drafts are written, before their note is.
  for (const char* draft : {"goods.tmp", "jar.tmp"}) {
    std::ofstream(folder / draft) << "first";
    fs::permissions(folder / draft, fs::perms::owner_read | fs::perms::owner_write);
  }
  Storage next(folder);
  next.SetOwnFiles(own);
  EXPECT_EQ(next.Read("coins"), "first");
  EXPECT_EQ(next.Read("goods"), "second");
  EXPECT_EQ(next.Read("jar"), "old");
}

TEST_F(StorageTest, TheFirstFileThatCannotBeWrittenIsToldOnceAndALateListenerAtOnce) {
  int told = 0;
  storage().OnCannotWrite([&] { ++told; });
  ASSERT_TRUE(storage().WriteNow("kept", "x"));
  EXPECT_FALSE(storage().cannot_write());
  BlockWritesOf(data_folder(), "blocked");
  EXPECT_FALSE(storage().WriteNow("blocked", "x"));
  EXPECT_FALSE(storage().WriteNow("blocked", "x"));
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(storage().cannot_write());
  storage().OnCannotWrite([&] { told += 10; });
  EXPECT_EQ(told, 11);
}

// The start removes the drafts of the game's own files alone, so a file written but not listed among them would keep a
// draft that a kill left for ever.
TEST_F(StorageTest, WritingAFileThatIsNotAmongTheOwnFilesIsAFault) {
  const std::string_view own[] = {"jar", "Resources/maps/map*.txt"};
  const struct {
    const char* name;
    bool own;
  } cases[] = {{"jar", true},
               {"/jar", true},
               {"Resources/maps/map12.txt", true},
               {"pot", false},
               {"jar.txt", false},
               {"Resources/maps/sub/map1.txt", false},
               {"Resources/jar", false},
               {"Resources/maps/.map1.txt", false}};
  Storage files(data_folder() / "own");
  EXPECT_TRUE(files.WriteNow("pot", "x"));
  EXPECT_EQ(TakeFaults(), 0) << "no list, no check";
  files.SetOwnFiles(own);
  for (const auto& [name, listed] : cases) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(files.WriteNow(name, "x"));
    EXPECT_EQ(TakeFaults(), listed ? 0 : 1);
  }
}

TEST_F(StorageTest, RefusesASecondGameAndNamesOutsideTheFolder) {
  Storage inner(data_folder() / "inner");
  EXPECT_THROW(Storage(data_folder() / "inner"), DataFolderError);
  EXPECT_FALSE(inner.WriteNow("a/../../escaped", "x"));
  EXPECT_FALSE(fs::exists(data_folder() / "escaped"));
}

// The game is played all the same from a folder that cannot be opened, with nothing kept, and the player is told.
TEST_F(StorageTest, ADataFolderThatCannotBeOpenedHoldsNothingAndIsToldAtOnce) {
  std::ofstream(data_folder() / "file") << "a file";
  const fs::path cases[] = {data_folder() / "file", data_folder() / "file" / "below"};
  for (const fs::path& folder : cases) {
    SCOPED_TRACE(folder.string());
    std::optional<Storage> files;
    testing::internal::CaptureStderr();
    ASSERT_NO_THROW(files.emplace(folder));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("Cannot open the data folder " + folder.string() + " (Not a directory)"));
    EXPECT_TRUE(files->cannot_write());
    int told = 0;
    files->OnCannotWrite([&] { ++told; });
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(files->Exists("jar"));
    EXPECT_FALSE(files->Load("jar", [](std::string_view) { return true; }));
    EXPECT_FALSE(files->WriteNow("jar", "x"));
    files->Write("jar", [] { return std::string("x"); });
    EXPECT_EQ(files->Read("jar"), "x") << "what is pending is read until it is dropped";
    files->Flush();
    EXPECT_EQ(files->Read("jar"), std::nullopt);
  }
  EXPECT_EQ(ReadRegularFile(data_folder() / "file", 100), "a file");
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

// The frames right after a scene loads are under its loading cover: what the change saved waits for the first of them
// to be drawn, and for a few steps at most. A flush, quitting and the loss of focus write it at once; a kill before it
// is written leaves what a kill before the end of that step would.
TEST_F(StorageTest, WhatASceneChangeSavesIsWrittenOnceItsFirstFrameIsDrawn) {
  enum class Then { kDrawn, kNotDrawn, kFlush, kFocusLost, kQuit, kKill };
  const struct {
    Then then;
    int stored;
  } cases[] = {{Then::kDrawn, 2},     {Then::kNotDrawn, 2}, {Then::kFlush, 2},
               {Then::kFocusLost, 2}, {Then::kQuit, 2},     {Then::kKill, 1}};
  for (const auto& [then, stored] : cases) {
    SCOPED_TRACE(static_cast<int>(then));
    Kill();
    Catalog::Instance().AddScene("next", [](Node&) {});
    SaveCoins("jar", 1);
    Frame();
    ASSERT_EQ(storage().files_written(), 1) << "a step without a change of scene writes at its end";
    SaveCoins("jar", 2);
    LoadScene("next");
    Frame();
    EXPECT_EQ(storage().files_written(), 1);
    switch (then) {
      case Then::kDrawn:
        app().PrepareToDraw();
        Frame();
        EXPECT_EQ(storage().files_written(), 2) << "written at the end of the step after the first drawn frame";
        break;
      case Then::kNotDrawn:
        for (int step = 1; step < Storage::kMaxHeldSteps; ++step) {
          EXPECT_EQ(storage().files_written(), 1);
          Frame();
        }
        EXPECT_EQ(storage().files_written(), 2);
        break;
      case Then::kFlush:
        storage().Flush();
        break;
      case Then::kFocusLost:
        app().on_focus().Emit(false);
        break;
      case Then::kQuit:
        Restart();
        break;
      case Then::kKill:
        break;
    }
    Kill();
    EXPECT_EQ(StoredCoins("jar"), stored);
  }
}

// Scenes that load in step after step, drawn or not, keep what they save from the disk no longer than the first did.
TEST_F(StorageTest, ScenesThatChangeInEveryStepHoldTheirWritesNoLongerThanOne) {
  Catalog::Instance().AddScene("one", [](Node&) {});
  Catalog::Instance().AddScene("two", [](Node&) {});
  for (const bool drawn : {true, false}) {
    SCOPED_TRACE(drawn);
    const int written = storage().files_written();
    SaveCoins("jar", written + 10);
    for (int step = 0; step < Storage::kMaxHeldSteps; ++step) {
      LoadScene(step % 2 == 0 ? "one" : "two");
      Frame();
      if (drawn) app().PrepareToDraw();
    }
    EXPECT_EQ(storage().files_written(), written + 1);
  }
}

// Bytes that a file holds already, as it was last written or read, are not written again; a file that was changed or
// replaced since, even within one tick of a coarse clock, is written.
TEST_F(StorageTest, TheBytesThatAFileHoldsAreNotWrittenAgain) {
  const auto write = [&](std::string bytes) {
    storage().Write("file", [bytes] { return bytes; });
    Frame();
  };
  write("same");
  write("same");
  EXPECT_EQ(storage().files_written(), 1);
  SaveCoins("jar", 3);
  SaveCoins("other", 4);
  Frame();
  Restart();
  StoredCoins("jar");
  SaveCoins("jar", 3);
  SaveCoins("other", 5);
  Frame();
  EXPECT_EQ(storage().files_written(), 1) << "the jar holds what was read";

  const fs::path file = data_folder() / "file";
  const std::function<void()> changes[] = {
      [&] { std::ofstream(file) << "diff"; },
      [&] {
        struct stat before{};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        std::ofstream(file) << "diff";
        const timespec times[] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
      },
      [&] { fs::create_hard_link(file, data_folder() / "second name"); },
      [&] {
        fs::remove(file);
        fs::create_symlink(data_folder() / "elsewhere", file);
      },
  };
  for (const auto& change : changes) {
    write("same");
    change();
    const int written = storage().files_written();
    write("same");
    EXPECT_EQ(storage().files_written(), written + 1);
    EXPECT_EQ(ReadRegularFile(file, 100), "same");
  }
  fs::permissions(file, fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
  write("same");
  EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
      << "what the game writes is the player's alone";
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

// Each damaged copy takes a name of its own: an older one may be the player's progress that a later fault set aside.
TEST_F(StorageTest, AnUnreadableFileIsMovedAsideBesideTheOlderCopiesAndCountsAsMissing) {
  const std::string whole = ToJson(Jar{.coins = 5}).ToCbor();
  const std::string wrongly_typed = JsonValue::Object({{"coins", "five"}}).ToCbor();
  // Lengths that claim far more than the file holds, of an array, a map and a text, are not taken on trust.
  const std::string damaged[] = {std::string(),
                                 whole.substr(0, 9),
                                 std::string("\x9b\xff\x01junk"),
                                 std::string("\xbb\xff\xff\xff\xff\xff\xff\xff\xff\x60", 10),
                                 std::string("\x7b\x7f\xff\xff\xff\xff\xff\xff\xff"
                                             "ab",
                                             11),
                                 wrongly_typed};
  const auto aside = [](int number) {
    return number == 0 ? std::string("jar.damaged") : fmt::format("jar.damaged.{}", number);
  };
  for (int number = 0; number < std::ssize(damaged); ++number) {
    storage().WriteNow("jar", damaged[number]);
    SaveFile<Jar> file("jar", [] { return Jar{.coins = 1000}; });
    EXPECT_EQ(file->coins, 1000);
    EXPECT_FALSE(file.Exists());
    for (int older = 0; older <= number; ++older) EXPECT_EQ(storage().Read(aside(older)), damaged[older]) << older;
  }
}

// A file larger than the game reads is not decoded: a save is moved aside unread and counts as missing, and a file
// written by hand, which the game never moves, is not read. One at the bound is read.
TEST_F(StorageTest, AFileLargerThanTheGameReadsIsMovedAsideOrLeftUnread) {
  const auto save_of = [](std::size_t pad) {
    return JsonValue::Object({{"coins", 5}, {"pad", std::string(pad, ' ')}}).ToCbor();
  };
  constexpr std::size_t kSome = 100'000;  // So that the pad's head is as long as at the bound.
  const std::size_t fitting = kSome + kMaxStoredBytes - save_of(kSome).size();
  ASSERT_EQ(save_of(fitting).size(), kMaxStoredBytes);
  storage().WriteNow("jar", save_of(fitting));
  EXPECT_EQ(SaveFile<Jar>("jar")->coins, 5);

  const std::string larger = save_of(fitting + 1);
  storage().WriteNow("jar", larger);
  testing::internal::CaptureStderr();
  EXPECT_EQ((SaveFile<Jar>("jar", [] { return Jar{.coins = 1000}; })->coins), 1000);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr(fmt::format("jar is larger than {} bytes", kMaxStoredBytes)));
  EXPECT_EQ(fs::file_size(data_folder() / "jar.damaged"), larger.size());
  EXPECT_FALSE(storage().Exists("jar"));

  const std::string setting = R"({"privacy_url": "https://here"})";
  for (const std::size_t size : {kMaxStoredBytes + 1, kMaxStoredBytes}) {
    Restart();
    storage().WriteNow("settings.json", setting + std::string(size - setting.size(), ' '));
    EXPECT_EQ(Settings::Get("privacy_url") == "https://here", size == kMaxStoredBytes) << size;
    EXPECT_EQ(fs::file_size(data_folder() / "settings.json"), size);
  }
}

// A file that the game only reads, such as the settings, and that cannot be read right now is left as it is, and the
// log says why it is not read, as for one that is no regular file of the player's.
TEST_F(StorageTest, AFileThatIsOnlyReadAndCannotBeReadNowIsNamedInAWarning) {
  if (!kDescriptorsMayRunOut) GTEST_SKIP() << "no descriptors can be used up under the sanitizers";
  storage().WriteNow("settings.json", R"({"privacy_url": "https://here"})");
  testing::internal::CaptureStderr();
  {
    const DescriptorsLeft descriptors(0);
    EXPECT_FALSE(storage().Read("settings.json"));
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("settings.json cannot be read now (Too many open files); it is not read"));
  EXPECT_EQ(storage().Read("settings.json"), R"({"privacy_url": "https://here"})");
}

// A file may grow while it is read, or have no size at all, as a pipe: the bytes read are what is bounded.
TEST(ReadRestTest, ReadsAtMostOneByteBeyondItsBound) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const Descriptor reader(ends[0]);
  Descriptor writer(ends[1]);
  ASSERT_TRUE(WriteAll(writer.get(), "abcdefghij"));
  errno = 0;
  EXPECT_EQ(ReadRest(reader.get(), 5), std::nullopt);
  EXPECT_EQ(errno, EFBIG);
  ASSERT_TRUE(WriteAll(writer.get(), "klmno"));
  writer = Descriptor();
  EXPECT_EQ(ReadRest(reader.get(), 9), "ghijklmno");
}

TEST_F(StorageTest, AFileThatHoldsNoneOfItsRecordsFieldsIsDamaged) {
  const std::string unknown_only = JsonValue::Object({{"coin", 5}, {"marks2", 1}}).ToCbor();
  for (const std::string& bytes : {unknown_only, JsonValue::Object().ToCbor(), JsonValue::Array().ToCbor()}) {
    fs::remove(data_folder() / "jar.damaged");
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

// The shipped shop table, as far as these tests read it.
struct Shelf {
  std::vector<JsonValue> configs;
  ORVANE_FIELDS(configs)
};

// A file under Resources is often written by hand: one that its reader cannot use gives way to the shipped text, with
// a line that names it, and the game starts as if it were not there.
TEST_F(StorageTest, AnOverrideThatCannotBeUsedGivesWayToTheShippedText) {
  const std::string shipped_url = Settings::Get("privacy_url");
  const std::size_t shipped_shelf = Table<Shelf>("Configs/ShopConfigs").configs.size();
  ASSERT_GT(shipped_shelf, 0u);
  const struct {
    const char* file;
    const char* text;
  } cases[] = {
      {"Resources/settings.json", "garbage{"},
      {"Resources/settings.json", R"({"privacy_url": 7})"},
      {"Resources/Configs/ShopConfigs.json", "garbage{"},
      {"Resources/Configs/ShopConfigs.json", R"({"configs": 3})"},
  };
  for (const auto& [file, text] : cases) {
    SCOPED_TRACE(fmt::format("{} holding {}", file, text));
    storage().WriteNow(file, text);
    Restart();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Settings::Get("privacy_url"), shipped_url);
    EXPECT_EQ(Table<Shelf>("Configs/ShopConfigs").configs.size(), shipped_shelf);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(fmt::format("{} cannot be used in place of", (data_folder() / file).string())));
    storage().Remove(file);
  }
  // One that can be used is read in the shipped one's place.
  storage().WriteNow("Resources/Configs/ShopConfigs.json", R"({"configs": [1]})");
  storage().WriteNow("Resources/settings.json", R"({"privacy_url": "https://here"})");
  Restart();
  EXPECT_EQ(Table<Shelf>("Configs/ShopConfigs").configs.size(), 1u);
  EXPECT_EQ(Settings::Get("privacy_url"), "https://here");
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

// What the game finds in its folder may be anything: a link to a file of the player's elsewhere, a second name of one,
// a FIFO. It is neither used nor changed, and what lies outside stays as it was.
class HostileFolderTest : public StorageTest {
 protected:
  fs::file_type TypeOf(const std::string& name) const { return fs::symlink_status(data_folder() / name).type(); }
  void Link(const std::string& name) const { fs::create_symlink(decoy.file(), data_folder() / name); }
  void Fifo(const std::string& name) const { ::mkfifo((data_folder() / name).c_str(), 0644); }

  Decoy decoy;
  /// What a case puts in a place of the data folder.
  using Make = std::function<void(const std::string&)>;
  const Make link = [this](const std::string& name) { Link(name); };
  const Make fifo = [this](const std::string& name) { Fifo(name); };
};

TEST_F(HostileFolderTest, ALinkOrASecondNameInASavesPlaceIsMovedAsideAndWhatItLeadsToStays) {
  const auto hard_link = [&](const std::string& name) { fs::create_hard_link(decoy.file(), data_folder() / name); };
  const struct {
    const char* what;
    Make make;
    fs::file_type aside;
  } cases[] = {{"a link", link, fs::file_type::symlink},
               {"a file with other names", hard_link, fs::file_type::regular},
               {"a FIFO", fifo, fs::file_type::fifo}};
  for (const auto& [what, make, aside] : cases) {
    SCOPED_TRACE(what);
    make("jar");
    testing::internal::CaptureStderr();
    {
      const HangGuard guard;
      EXPECT_EQ(StoredCoins("jar"), 0);
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(fmt::format("jar is {} and counts as missing; it is kept as jar.damaged", what)));
    EXPECT_EQ(TypeOf("jar.damaged"), aside);
    SaveCoins("jar", 7);
    Frame();
    EXPECT_EQ(TypeOf("jar"), fs::file_type::regular);
    EXPECT_EQ(StoredCoins("jar"), 7);
    EXPECT_EQ(decoy.Changes(), "");
    fs::remove(data_folder() / "jar.damaged");
    fs::remove(data_folder() / "jar");
  }
}

TEST_F(HostileFolderTest, NothingIsWrittenReadOrRemovedThroughALink) {
  Link("jar.tmp");  // A draft that a killed game left, or someone else put there.
  SaveCoins("jar", 7);
  Frame();
  EXPECT_EQ(StoredCoins("jar"), 7);
  EXPECT_FALSE(storage().Exists("jar.tmp"));

  Link("settings.json");
  EXPECT_EQ(storage().Read("settings.json"), std::nullopt);
  storage().Remove("settings.json");
  EXPECT_FALSE(storage().Exists("settings.json"));

  // A folder on the way that is a link is not entered.
  fs::create_directory_symlink(decoy.folder(), data_folder() / "Resources");
  EXPECT_FALSE(storage().WriteNow("Resources/levels/level1.txt", "1"));
  EXPECT_FALSE(storage().WriteNow("Resources/file", "1"));
  EXPECT_EQ(storage().Read("Resources/file"), std::nullopt);
  storage().Remove("Resources/file");
  EXPECT_EQ(decoy.Changes(), "");
}

// A folder cannot be removed as a stale draft is, and in the draft's place it would keep the save from ever being
// written.
TEST_F(HostileFolderTest, AFolderInADraftsPlaceIsMovedAsideAndTheSaveIsWritten) {
  fs::create_directory(data_folder() / "jar.tmp");
  std::ofstream(data_folder() / "jar.tmp/inside") << "kept";
  testing::internal::CaptureStderr();
  SaveCoins("jar", 7);
  Frame();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("jar.tmp is a folder; it is kept as jar.tmp.damaged"));
  EXPECT_EQ(StoredCoins("jar"), 7);
  EXPECT_EQ(storage().Read("jar.tmp.damaged/inside"), "kept");
  EXPECT_FALSE(storage().Exists("jar.tmp"));
}

// Whatever stands at NAME.damaged but an older damaged copy is not the game's to replace: the copy takes a free name.
TEST_F(HostileFolderTest, WhatStandsInADamagedCopysPlaceStaysAndTheCopyTakesAFreeName) {
  const auto folder = [&](const std::string& name) { fs::create_directories(data_folder() / name / "inside"); };
  const auto empty_folder = [&](const std::string& name) { fs::create_directory(data_folder() / name); };
  const struct {
    const char* what;
    Make make;
    fs::file_type type;
  } cases[] = {{"a folder", folder, fs::file_type::directory},
               {"an empty folder", empty_folder, fs::file_type::directory},
               {"a link", link, fs::file_type::symlink},
               {"a FIFO", fifo, fs::file_type::fifo}};
  for (const auto& [what, make, type] : cases) {
    SCOPED_TRACE(what);
    // A save and a draft, each a folder so that a rename onto an empty one would replace it.
    for (const std::string& name : {std::string("jar"), DraftName("pot")}) {
      folder(name);
      make(name + ".damaged");
      make(name + ".damaged.1");
      testing::internal::CaptureStderr();
      if (name == "jar") {
        EXPECT_EQ(StoredCoins("jar"), 0);
      } else {
        SaveCoins("pot", 7);
        Frame();
        EXPECT_EQ(StoredCoins("pot"), 7);
      }
      const std::string log = testing::internal::GetCapturedStderr();
      EXPECT_THAT(log, testing::HasSubstr(fmt::format("it is kept as {}.damaged.2\n", name)));
      EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
      EXPECT_TRUE(fs::exists(data_folder() / (name + ".damaged.2/inside")));
      for (const char* suffix : {".damaged", ".damaged.1"}) EXPECT_EQ(TypeOf(name + suffix), type) << suffix;
    }
    EXPECT_EQ(decoy.Changes(), "");
    for (const auto& entry : fs::directory_iterator(data_folder())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("jar") || name.starts_with("pot")) fs::remove_all(entry.path());
    }
  }
}

// A file that is only ever written, never read first, still finds a link or a FIFO in its place, and a draft's place
// may hold what someone else put there: neither is the game's to remove or replace.
TEST_F(HostileFolderTest, WhatTheGameCannotHaveMadeInAFilesOrItsDraftsPlaceIsMovedAsideAndTheFileIsWritten) {
  const auto foreign = [&](const std::string& name) {
    std::ofstream(data_folder() / name) << "another's";
    ASSERT_EQ(::chown((data_folder() / name).c_str(), 65534, 65534), 0);
  };
  const struct {
    const char* place;
    const char* what;
    Make make;
    fs::file_type type;
  } cases[] = {{"jar", "a link", link, fs::file_type::symlink},
               {"jar", "a FIFO", fifo, fs::file_type::fifo},
               {"jar.tmp", "a link", link, fs::file_type::symlink},
               {"jar.tmp", "a FIFO", fifo, fs::file_type::fifo},
               {"jar.tmp", "a file of another owner's", foreign, fs::file_type::regular}};
  for (const auto& [place, what, make, type] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", what, place));
    if (type == fs::file_type::regular && !RunningAsRoot()) continue;  // Only root can give a file to another owner.
    make(place);
    testing::internal::CaptureStderr();
    {
      const HangGuard guard;
      EXPECT_TRUE(storage().WriteNow("jar", "7"));
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(fmt::format("{} is {}; it is kept as {}.damaged", place, what, place)));
    EXPECT_EQ(TypeOf(fmt::format("{}.damaged", place)), type);
    EXPECT_EQ(storage().Read("jar"), "7");
    EXPECT_EQ(decoy.Changes(), "");
    for (const char* name : {"jar", "jar.damaged", "jar.tmp.damaged"}) fs::remove(data_folder() / name);
  }
}

// Anything that stands in the place of a file that the start completes from its draft is moved aside, as a write of the
// file would move it. It kept the batch from being completed, and the draft was lost at the file's next write.
TEST_F(HostileFolderTest, WhatStandsInAFilesPlaceWhenTheStartCompletesItsBatchIsMovedAside) {
  const BatchFiles batch{data_folder() / "completed", {"coins", "goods"}, {"coins", "goods"}};
  ASSERT_NO_FATAL_FAILURE(KillAmongRenames(batch));
  fs::remove(batch.folder / "goods");
  fs::create_symlink(decoy.file(), batch.folder / "goods");

  testing::internal::CaptureStderr();
  BatchStorage files(batch);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("goods is a link; it is kept as goods.damaged"));
  files.ExpectAll("new");
  EXPECT_EQ(fs::symlink_status(batch.folder / "goods.damaged").type(), fs::file_type::symlink);
  EXPECT_FALSE(fs::exists(batch.folder / "saves.batch"));
  EXPECT_EQ(decoy.Changes(), "");
}

// The note of a batch is opened by the start and by every batch: what stands in its place is not read, is moved aside
// when a batch is written, and the batch is written all the same.
TEST_F(HostileFolderTest, WhatStandsInTheNoteOfABatchsPlaceIsNotReadAndIsMovedAsideByTheBatch) {
  const std::string_view own[] = {"jar", "pot"};
  const auto folder = [&](const std::string& name) { fs::create_directory(data_folder() / name); };
  const struct {
    const char* what;
    Make make;
    fs::file_type type;
  } cases[] = {{"a link", link, fs::file_type::symlink},
               {"a FIFO", fifo, fs::file_type::fifo},
               {"a folder", folder, fs::file_type::directory}};
  for (const auto& [what, make, type] : cases) {
    SCOPED_TRACE(what);
    make("saves.batch");
    testing::internal::CaptureStderr();
    {
      const HangGuard guard;
      storage().SetOwnFiles(own);
      storage().Write("jar", [] { return std::string("7"); });
      storage().Write("pot", [] { return std::string("8"); });
      storage().Flush();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("saves.batch is {}; it is not read", what)));
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("saves.batch is {}; it is kept as saves.batch.damaged", what)));
    EXPECT_EQ(TypeOf("saves.batch.damaged"), type);
    EXPECT_EQ(storage().Read("jar"), "7");
    EXPECT_EQ(storage().Read("pot"), "8");
    EXPECT_EQ(decoy.Changes(), "");
    for (const char* name : {"jar", "pot", "saves.batch", "saves.batch.damaged"}) fs::remove_all(data_folder() / name);
  }
  // Nothing can be moved aside: the batch is written without a note.
  fs::create_directories(data_folder() / "saves.batch" / "full");
  fs::create_directory(data_folder() / "saves.batch.damaged");
  for (int number = 1; number < kAsideNames; ++number) {
    Fifo(fmt::format("saves.batch.damaged.{}", number));
  }
  testing::internal::CaptureStderr();
  storage().Write("jar", [] { return std::string("9"); });
  storage().Write("pot", [] { return std::string("9"); });
  storage().Flush();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr(fmt::format("Cannot note the files written together in {} ({})",
                                             (data_folder() / "saves.batch").string(), std::strerror(EEXIST))));
  EXPECT_EQ(storage().Read("jar"), "9");
  EXPECT_EQ(storage().Read("pot"), "9");
}

// Once every name a damaged copy may take is held, what stands in the file's place or its draft's stays: the file is
// not written, and that is logged once until it is.
TEST_F(HostileFolderTest, WhileNothingCanBeMovedAsideTheFileIsNotWrittenAndThatIsLoggedOnce) {
  const auto take_aside_names = [&](const std::string& name) {
    fs::create_directory(data_folder() / (name + ".damaged"));
    for (int number = 1; number < kAsideNames; ++number) {
      Fifo(fmt::format("{}.damaged.{}", name, number));
    }
  };
  const auto link_in_place = [&](const std::string& name) {
    Link(name);
    take_aside_names(name);
  };
  const auto folder_in_drafts_place = [&](const std::string& name) { BlockWritesOf(data_folder(), name); };
  const struct {
    const char* what;
    Make block;
    std::string name;
    std::string held;
  } cases[] = {{"a link in the file's place", link_in_place, "jar", "jar"},
               {"a folder in the draft's place", folder_in_drafts_place, "pot", "pot.tmp"}};
  for (const auto& [what, block, name, held] : cases) {
    SCOPED_TRACE(what);
    block(name);
    const fs::file_type type = TypeOf(held);
    testing::internal::CaptureStderr();
    for (int write = 0; write < 3; ++write) EXPECT_FALSE(storage().WriteNow(name, "7"));
    storage().Write(name, [] { return "8"; });
    Frame();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(log, '\n'), 2) << log;  // What stands there, and the file that is not written.
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("{} is a", held)));
    EXPECT_THAT(log, testing::HasSubstr("moving it aside failed: File exists"));
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("Cannot write {}", (data_folder() / name).string())));
    EXPECT_EQ(TypeOf(held), type);
    EXPECT_TRUE(storage().cannot_write());
    EXPECT_EQ(decoy.Changes(), "");

    // Once it has been written, the file is logged again the next time it cannot be.
    fs::remove_all(data_folder() / held);
    EXPECT_TRUE(storage().WriteNow(name, "7"));
    fs::remove(data_folder() / name);
    block(name);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(storage().WriteNow(name, "7"));
    EXPECT_FALSE(storage().WriteNow(name, "7"));
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 2);
    EXPECT_EQ(decoy.Changes(), "");
  }
}

TEST_F(HostileFolderTest, AFolderTheGameDidNotMakeKeepsItsMode) {
  const struct {
    const char* folder;
    int mode;  // -1: the game makes it.
    int mode_after;
    bool warned;
  } cases[] = {{"made/by/the/game", -1, 0700, false},
               {"shared", 01777, 01777, true},
               {"readable", 0755, 0755, true},
               {"private", 0700, 0700, false}};
  for (const auto& [folder, mode, mode_after, warned] : cases) {
    SCOPED_TRACE(folder);
    const fs::path path = data_folder() / folder;
    if (mode >= 0) {
      fs::create_directory(path);
      fs::permissions(path, fs::perms(mode));
    }
    testing::internal::CaptureStderr();
    {
      Storage files(path);
      EXPECT_TRUE(files.WriteNow("file", "bytes"));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(static_cast<int>(fs::status(path).permissions()), mode_after);
    EXPECT_EQ(static_cast<int>(fs::status(path / "file").permissions()), 0600);
    EXPECT_EQ(log.find("Others can reach the data folder") != std::string::npos, warned) << log;
  }
}

// The folder may be the user's own, given with --data: only the drafts of the game's own files are the game's.
TEST_F(HostileFolderTest, TheStartRemovesTheDraftsOfTheGamesOwnFilesAlone) {
  const fs::path folder = data_folder() / "killed";
  const auto file = [&](const fs::path& name, fs::perms mode) {
    fs::create_directories((folder / name).parent_path());
    std::ofstream(folder / name) << "draft";
    fs::permissions(folder / name, mode);
  };
  file("jar.tmp", fs::perms(0600));
  file("Resources/maps/map12.txt.tmp", fs::perms(0600));
  file("notes.tmp", fs::perms(0600));  // The user's, made as a draft is.
  file("Resources/maps/notes.txt.tmp", fs::perms(0600));
  file("Resources/levels/level1.txt.tmp", fs::perms(0600));
  file("pot.tmp", fs::perms(0644));  // Not a draft of ours: the game makes them 0600.
  file("jar.tmpl", fs::perms(0600));
  file("Elsewhere/jar.tmp", fs::perms(0600));
  fs::create_directory(folder / "bowl.tmp");
  fs::create_symlink(decoy.file(), folder / "cup.tmp");
  file("lid", fs::perms(0600));
  fs::create_hard_link(folder / "lid", folder / "lid.tmp");
  const std::string_view own[] = {"jar", "pot", "bowl", "cup", "lid", "Resources/maps/map*.txt"};

  Storage files(folder);
  testing::internal::CaptureStderr();
  SetLogLevel(LogLevel::kInfo);
  files.SetOwnFiles(own);
  SetLogLevel(LogLevel::kWarning);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Removed 2 drafts that a killed game left"));
  for (const char* gone : {"jar.tmp", "Resources/maps/map12.txt.tmp"}) EXPECT_FALSE(fs::exists(folder / gone)) << gone;
  for (const char* kept : {"notes.tmp", "Resources/maps/notes.txt.tmp", "Resources/levels/level1.txt.tmp", "pot.tmp",
                           "jar.tmpl", "Elsewhere/jar.tmp", "bowl.tmp", "cup.tmp", "lid.tmp"}) {
    EXPECT_TRUE(fs::exists(fs::symlink_status(folder / kept))) << kept;
  }
  EXPECT_EQ(decoy.Changes(), "");
}

TEST_F(HostileFolderTest, WhatTheGameMadeOpenToOthersIsTightenedWhenItIsUsed) {
  // As an earlier version left them.
  fs::create_directories(data_folder() / "Resources/levels");
  for (const char* folder : {"Resources", "Resources/levels"}) fs::permissions(data_folder() / folder, fs::perms(0777));
  storage().WriteNow("jar", ToJson(Jar{.coins = 5}).ToCbor());
  storage().WriteNow("bad", "unreadable");
  for (const char* file : {"jar", "bad"}) fs::permissions(data_folder() / file, fs::perms(0666));

  EXPECT_EQ(StoredCoins("jar"), 5);
  EXPECT_FALSE(SaveFile<Jar>("bad").Load());
  ASSERT_TRUE(storage().WriteNow("Resources/levels/level2.txt", "2"));
  const auto mode = [&](const char* name) {
    return static_cast<int>(fs::symlink_status(data_folder() / name).permissions());
  };
  for (const char* folder : {"Resources", "Resources/levels"}) EXPECT_EQ(mode(folder), 0700) << folder;
  for (const char* file : {"jar", "bad.damaged", "Resources/levels/level2.txt"}) EXPECT_EQ(mode(file), 0600) << file;
}

// A save that the game cannot open or read right now is the player's progress still: it is neither moved aside nor
// written over in this run, and the player is told that this run's progress will not be kept. Nor is a refused one
// that cannot be moved aside written over.
TEST_F(HostileFolderTest, ASaveThatCannotBeReadNowStaysAndIsNotWrittenUntilTheNextStart) {
  const std::string good = ToJson(Jar{.coins = 5}).ToCbor();
  const fs::path jar = data_folder() / "jar";
  const auto no_mode = [&] { fs::permissions(jar, fs::perms::none); };
  const auto take_aside_names = [&] {
    storage().WriteNow("jar", "unreadable");
    fs::create_directories(data_folder() / "jar.damaged/inside");
    for (int number = 1; number < kAsideNames; ++number) {
      fs::create_directories(data_folder() / fmt::format("jar.damaged.{}/inside", number));
    }
  };
  const struct {
    const char* what;
    std::function<void()> prepare;  // Beside the fault, before the game reads the file.
    int free;                       // Descriptors left while it reads; -1: as many as it likes.
    const char* logged;
    const char* kept;  // What the file holds at the next start, when that is not the good save.
  } cases[] = {
      {"no descriptor left", {}, 0, "jar cannot be read now (Too many open files)", nullptr},
      {"one descriptor left", {}, 1, "jar cannot be read now (Too many open files)", nullptr},
      {"a mode that the player may not read", no_mode, -1, "jar cannot be read now (Permission denied)", nullptr},
      {"refused, while every name it could take is held", take_aside_names, -1,
       "jar cannot be read and counts as missing; moving it aside failed: File exists", "unreadable"},
  };
  // Root stays itself, so that the game still reaches its content in a clone under root's own home.
  const ModesBindRoot player;
  int told = 0;
  for (const auto& [what, prepare, free, logged, kept] : cases) {
    if (free >= 0 && !kDescriptorsMayRunOut) continue;
    SCOPED_TRACE(what);
    Restart();
    storage().WriteNow("jar", good);
    if (prepare) prepare();
    told = 0;
    storage().OnCannotWrite([&] { ++told; });
    testing::internal::CaptureStderr();
    SaveFile<Jar> file("jar", [] { return Jar{.coins = 1000}; });
    {
      std::optional<DescriptorsLeft> descriptors;
      if (free >= 0) descriptors.emplace(free);
      file.Get();
    }
    EXPECT_EQ(file->coins, 1000);
    EXPECT_EQ(told, 1) << "the player is told at once";
    for (int write = 0; write < 3; ++write) {
      file->coins = 9 + write;
      file.Save();
      Frame();
    }
    EXPECT_FALSE(storage().WriteNow("jar", "x"));
    storage().Remove("jar");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr(logged));
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("Cannot write {}: it cannot be", jar.string())));
    EXPECT_EQ(std::ranges::count(log, '\n'), 2) << log;
    EXPECT_EQ(told, 1);
    EXPECT_EQ(TypeOf("jar"), fs::file_type::regular);
    EXPECT_EQ(fs::exists(data_folder() / "jar.damaged"), kept != nullptr);

    fs::permissions(jar, fs::perms(0600));
    Restart();
    if (kept) {
      EXPECT_EQ(storage().Read("jar"), kept);
    } else {
      EXPECT_EQ(StoredCoins("jar"), 5);
    }
    for (const auto& entry : fs::directory_iterator(data_folder())) {
      if (entry.path().filename().string().starts_with("jar")) fs::remove_all(entry.path());
    }
  }
}

// A save is the player's only when it is the player's own file. In a folder that others may write in, another user's
// save is not loaded, and neither are the settings that another user put there: they would bring coins, a login
// identity or a server address of someone else's.
TEST_F(HostileFolderTest, AnotherOwnersSaveIsNotLoadedAndIsMovedAsideWhereTheFolderLetsIt) {
  if (!RunningAsRoot()) GTEST_SKIP() << "only root can make a file of another owner's";
  {
    const WithoutRoot player;
    if (!std::ifstream(App::Current().options().content_folder / "index.tsv")) {
      GTEST_SKIP() << "another user cannot reach the game's content in a folder that only root may enter";
    }
  }
  const struct {
    const char* folder;
    int mode;
    bool players;
    const char* logged;
    bool kept;  // Whether the player's own save is kept there at last.
  } cases[] = {
      {"shared", 01777, false,
       "jar is a file of another owner's and counts as missing; moving it aside failed: "
       "Operation not permitted",
       false},
      {"the player's", 0700, true,
       "jar is a file of another owner's and counts as missing; it is kept as "
       "jar.damaged, but its mode cannot be made the player's alone: Operation not "
       "permitted",
       true},
  };
  int told = 0;
  for (const auto& [folder, mode, players, logged, kept] : cases) {
    SCOPED_TRACE(folder);
    fs::permissions(data_folder(), fs::perms(mode));
    if (players) WithoutRoot::GiveToPlayer(data_folder());
    // Root's files, open to all, as another user would plant them.
    storage().WriteNow("jar", ToJson(Jar{.coins = 7}).ToCbor());
    storage().WriteNow("settings.json", R"({"privacy_url": "https://planted"})");
    for (const char* file : {"jar", "settings.json"}) fs::permissions(data_folder() / file, fs::perms(0644));

    {
      const WithoutRoot player;
      Restart();
      told = 0;
      storage().OnCannotWrite([&] { ++told; });
      testing::internal::CaptureStderr();
      EXPECT_EQ(StoredCoins("jar"), 0);
      EXPECT_EQ(Settings::Get("privacy_url"), "https://orvane.example/privacy");
      SaveCoins("jar", 3);
      Frame();
      const std::string log = testing::internal::GetCapturedStderr();
      EXPECT_THAT(log, testing::HasSubstr(logged));
      EXPECT_THAT(log, testing::HasSubstr("settings.json is a file of another owner's; it is not read"));
      EXPECT_EQ(told, kept ? 0 : 1) << log;
      storage().OnCannotWrite({});
      Restart();
      EXPECT_EQ(StoredCoins("jar"), kept ? 3 : 0);
    }
    struct stat status{};
    ASSERT_EQ(::lstat((data_folder() / (kept ? "jar.damaged" : "jar")).c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 0u) << "another owner's save is left as it was";
    for (const auto& entry : fs::directory_iterator(data_folder())) fs::remove_all(entry.path());
    ASSERT_EQ(::chown(data_folder().c_str(), 0, 0), 0);
  }
}

TEST_F(HostileFolderTest, ADamagedSaveOfAnotherOwnersIsMovedAsideAndSaysItKeepsItsMode) {
  if (!RunningAsRoot()) GTEST_SKIP() << "only root can give a file to another owner";
  storage().WriteNow("jar", "unreadable");
  fs::permissions(data_folder() / "jar", fs::perms(0644));
  ASSERT_EQ(::chown((data_folder() / "jar").c_str(), 65534, 65534), 0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveFile<Jar>("jar").Load());
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("jar is a file of another owner's and counts as missing; it is kept as jar.damaged, "
                                 "but its mode cannot be made the player's alone"));
  EXPECT_EQ(static_cast<int>(fs::status(data_folder() / "jar.damaged").permissions()), 0644);
}

}  // namespace
}  // namespace orvane

// Stands in for the system's own, so that a test can make a sync fail.
extern "C" int fsync(int file) {
  if (!orvane::failing_syncs.empty()) {
    std::error_code error;
    const std::string path = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", file), error).string();
    if (path.ends_with(orvane::failing_syncs)) {
      errno = orvane::sync_error;
      return -1;
    }
  }
  const int synced = static_cast<int>(::syscall(SYS_fsync, file));
  if (synced == 0) ++orvane::synced_count;
  if (synced == 0 && !orvane::tracked_disk.empty()) orvane::off_the_disk.erase(orvane::PathOf(file));
  orvane::Stepped();
  return synced;
}

// These stand in for the system's own, so that a test can end the process after any step, as when it is killed, or
// make a rename fail.
extern "C" int renameat(int from_folder, const char* from, int to_folder, const char* to) {
  if (!orvane::failing_renames.empty() && to == orvane::failing_renames) {
    errno = EIO;
    return -1;
  }
  if (!orvane::tracked_disk.empty() && std::string_view(from).ends_with(".tmp")) {
    for (const std::string& path : orvane::off_the_disk) {
      orvane::off_the_disk_at_renames.push_back(fmt::format("{} was not on the disk when {} was renamed", path, from));
    }
  }
  const int renamed = static_cast<int>(::syscall(SYS_renameat, from_folder, from, to_folder, to));
  if (renamed == 0 && orvane::renames_before_kill > 0 && --orvane::renames_before_kill == 0) ::_exit(0);
  orvane::Stepped();
  return renamed;
}

extern "C" ssize_t write(int file, const void* bytes, size_t count) {
  const auto written = static_cast<ssize_t>(::syscall(SYS_write, file, bytes, count));
  if (file > STDERR_FILENO && !orvane::tracked_disk.empty()) orvane::Changed(orvane::PathOf(file));
  if (file > STDERR_FILENO) orvane::Stepped();
  return written;
}

extern "C" ssize_t pwrite(int file, const void* bytes, size_t count, off_t at) {
  const auto written = static_cast<ssize_t>(::syscall(SYS_pwrite64, file, bytes, count, at));
  if (!orvane::tracked_disk.empty()) orvane::Changed(orvane::PathOf(file));
  orvane::Stepped();
  return written;
}

extern "C" int ftruncate(int file, off_t size) {
  const int truncated = static_cast<int>(::syscall(SYS_ftruncate, file, size));
  if (!orvane::tracked_disk.empty()) orvane::Changed(orvane::PathOf(file));
  orvane::Stepped();
  return truncated;
}

extern "C" int mkdirat(int folder, const char* name, mode_t mode) {
  const int made = static_cast<int>(::syscall(SYS_mkdirat, folder, name, mode));
  if (made == 0 && !orvane::tracked_disk.empty()) orvane::Changed(orvane::PathOf(folder));
  orvane::Stepped();
  return made;
}

extern "C" int mkdir(const char* name, mode_t mode) {
  const int made = static_cast<int>(::syscall(SYS_mkdirat, AT_FDCWD, name, mode));
  if (made == 0 && !orvane::tracked_disk.empty()) {
    std::error_code error;
    orvane::Changed(std::filesystem::canonical(std::filesystem::path(name).parent_path(), error).string());
  }
  orvane::Stepped();
  return made;
}

extern "C" int unlinkat(int folder, const char* name, int flags) {
  const int removed = static_cast<int>(::syscall(SYS_unlinkat, folder, name, flags));
  if (removed == 0 && !orvane::tracked_disk.empty()) orvane::Changed(orvane::PathOf(folder));
  orvane::Stepped();
  return removed;
}

extern "C" int openat(int folder, const char* name, int flags, ...) {
  mode_t mode = 0;
  if ((flags & (O_CREAT | O_TMPFILE)) != 0) {
    va_list rest;
    va_start(rest, flags);
    mode = va_arg(rest, mode_t);
    va_end(rest);
  }
  if (!orvane::failing_opens.empty() && name == orvane::failing_opens) {
    errno = orvane::open_error;
    return -1;
  }
  const int opened = static_cast<int>(::syscall(SYS_openat, folder, name, flags, mode));
  if (opened >= 0 && (flags & O_CREAT) != 0 && !orvane::tracked_disk.empty()) orvane::Changed(orvane::PathOf(folder));
  if ((flags & O_CREAT) != 0) orvane::Stepped();
  return opened;
}
