#include "services/local/local_services.h"

#include <filesystem>
#include <thread>

#include "tests/support/engine_test.h"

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
