#include "services/local/local_services.h"

#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>

#include "tests/support/engine_test.h"
#include "tests/support/hostile_files.h"

namespace orvane {
namespace {

using LocalServicesTest = EngineTest;

TEST_F(LocalServicesTest, TheJournalStaysWithinItsCapAcrossRunsAndKeepsTheLatestLines) {
  constexpr std::size_t kCap = 1000;
  for (int run = 0; run < 50; ++run) EventJournal(data_folder(), kCap).Record("test", "tick", run);

  EXPECT_LE(std::filesystem::file_size(data_folder() / "events.jsonl"), kCap);
  EXPECT_LE(std::filesystem::file_size(data_folder() / "events.old.jsonl"), kCap);
  EXPECT_EQ(EventJournal(data_folder(), kCap).Entries().back()["data"].AsInt(), 49);
}

// A disk that fills up in the middle of a line: the part that was written is taken back, so that the next line, once
// there is room again, is not joined to it and lost.
TEST_F(LocalServicesTest, ALineThatTheDiskCannotTakeWholeIsTakenBack) {
  const std::filesystem::path journal = data_folder() / "events.jsonl";
  EventJournal events(data_folder());
  events.Record("test", "first");
  struct rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  const auto ignore = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit full = before;
  full.rlim_cur = std::filesystem::file_size(journal) + 10;
  ::setrlimit(RLIMIT_FSIZE, &full);
  events.Record("test", "cut short");
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, ignore);
  events.Record("test", "after");

  std::vector<std::string> names;
  for (const JsonValue& entry : events.Entries()) names.push_back(entry["name"].AsString());
  EXPECT_EQ(names, (std::vector<std::string>{"first", "after"}));
}

// A game killed in the middle of a line left it without its end, and the next run's first line was joined to it.
// So is the first line once there is room again, when the disk was full as the run began and the cut line could not
// be ended then.
TEST_F(LocalServicesTest, TheFirstLineOfARunDoesNotJoinOneThatAKillCutShort) {
  const std::filesystem::path journal = data_folder() / "events.jsonl";
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "a full disk" : "room");
    EventJournal(data_folder()).Record("test", "before");
    std::filesystem::resize_file(journal, std::filesystem::file_size(journal) - 5);
    struct rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    const auto ignore = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit no_room = before;
    no_room.rlim_cur = std::filesystem::file_size(journal);
    if (full) ::setrlimit(RLIMIT_FSIZE, &no_room);
    EventJournal events(data_folder());
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, ignore);
    events.Record("test", "after");
    ASSERT_FALSE(events.Entries().empty());
    EXPECT_EQ(events.Entries().back()["name"].AsString(), "after");
    std::filesystem::remove(journal);
  }
}

// A full journal that cannot be renamed now, as when the player may not change its folder for a while, keeps its lines
// and grows, up to twice its cap, and is rotated once it can be. It was emptied, and its events were lost.
TEST_F(LocalServicesTest, AFullJournalThatCannotBeRotatedNowKeepsItsLines) {
  namespace fs = std::filesystem;
  constexpr std::size_t kCap = 1000;
  const auto ticks = [](const fs::path& file) {
    std::vector<int> numbers;
    std::istringstream lines(ReadRegularFile(file, 1 << 20).value_or(""));
    for (std::string line; std::getline(lines, line);) {
      if (const auto entry = JsonValue::Parse(line)) numbers.push_back((*entry)["data"].AsInt());
    }
    return numbers;
  };
  EventJournal events(data_folder(), kCap);
  std::vector<int> kept;
  {
    const ModesBindRoot player;
    fs::permissions(data_folder(), fs::perms::owner_read | fs::perms::owner_exec);
    for (int tick = 0; tick < 40; ++tick) events.Record("test", "tick", tick);
    kept = ticks(data_folder() / "events.jsonl");
    fs::permissions(data_folder(), fs::perms::owner_all);
  }
  EXPECT_FALSE(fs::exists(data_folder() / "events.old.jsonl"));
  EXPECT_LE(fs::file_size(data_folder() / "events.jsonl"), 2 * kCap);
  ASSERT_GT(kept.size(), 20);
  EXPECT_EQ(kept.front(), 0);
  EXPECT_EQ(kept.back(), std::ssize(kept) - 1) << "the lines past twice the cap are dropped, and none before";

  events.Record("test", "tick", 40);
  EXPECT_EQ(ticks(data_folder() / "events.old.jsonl"), kept);
  EXPECT_EQ(ticks(data_folder() / "events.jsonl"), std::vector<int>{40});
}

TEST_F(LocalServicesTest, TheJournalIsMadeForThePlayerAloneAndAnOlderOneIsTightened) {
  namespace fs = std::filesystem;
  // Neither a umask that lets others in nor one that takes the owner's own bits decides its mode.
  for (const mode_t umask : {0, 0277}) {
    fs::remove(data_folder() / "events.jsonl");
    const mode_t umask_before = ::umask(umask);
    EventJournal(data_folder()).Record("test", "made");
    ::umask(umask_before);
    EXPECT_EQ(fs::status(data_folder() / "events.jsonl").permissions(), fs::perms(0600)) << umask;
  }

  fs::permissions(data_folder() / "events.jsonl", fs::perms(0644));
  EventJournal(data_folder()).Record("test", "again");
  EXPECT_EQ(fs::status(data_folder() / "events.jsonl").permissions(), fs::perms(0600));
  EXPECT_EQ(EventJournal(data_folder()).Entries().size(), 2);
}

TEST_F(LocalServicesTest, AJournalThatIsNoRegularFileIsLeftAloneAndTheEventsAreDropped) {
  namespace fs = std::filesystem;
  const Decoy decoy;
  const fs::path journal = data_folder() / "events.jsonl";
  const struct {
    const char* what;
    std::function<void()> make;
    fs::file_type type;
  } cases[] = {
      {"a link", [&] { fs::create_symlink(decoy.file(), journal); }, fs::file_type::symlink},
      {"a file with other names", [&] { fs::create_hard_link(decoy.file(), journal); }, fs::file_type::regular},
      {"a FIFO", [&] { ::mkfifo(journal.c_str(), 0644); }, fs::file_type::fifo},
      {"a folder", [&] { fs::create_directory(journal); }, fs::file_type::directory}};
  for (const auto& [what, make, type] : cases) {
    SCOPED_TRACE(what);
    make();
    {
      const HangGuard guard;
      EventJournal events(data_folder(), 100);
      for (int i = 0; i < 10; ++i) events.Record("test", "tick", i);  // Past the cap, which would rotate the file.
      EXPECT_TRUE(events.Entries().empty());
    }
    EXPECT_EQ(fs::symlink_status(journal).type(), type);
    EXPECT_FALSE(fs::exists(data_folder() / "events.old.jsonl"));
    EXPECT_EQ(decoy.Changes(), "");
    fs::remove(journal);
  }

  // Whatever stands where the full journal goes stays, and the full one's events are dropped within the cap.
  fs::create_symlink(decoy.file(), data_folder() / "events.old.jsonl");
  for (int i = 0; i < 10; ++i) EventJournal(data_folder(), 100).Record("test", "tick", i);
  EXPECT_EQ(fs::symlink_status(data_folder() / "events.old.jsonl").type(), fs::file_type::symlink);
  EXPECT_LE(fs::file_size(journal), 100);
  EXPECT_EQ(EventJournal(data_folder()).Entries().back()["data"].AsInt(), 9);
  EXPECT_EQ(decoy.Changes(), "");
}

TEST_F(LocalServicesTest, AdvertsCallBackFromAnotherThreadOnRequest) {
  LocalAdverts& adverts = LocalServices::Instance().adverts;
  adverts.behaviour.other_thread = true;
  int foreign_calls = 0;
  const auto count = [&, main = std::this_thread::get_id()](auto...) {
    foreign_calls += std::this_thread::get_id() != main;
  };

  adverts.Start(count);
  EXPECT_FALSE(adverts.TakeReady("unit"));
  adverts.Preload(AdvertKind::kRewarded, "unit", 1);
  adverts.Show(adverts.TakeReady("unit").value(), {.on_paid = count, .on_reward = count});
  Wait(LocalAdverts::kCardSeconds + 0.1);

  EXPECT_EQ(foreign_calls, 3);
}

}  // namespace
}  // namespace orvane
