/*
 * Checks the arithmetic between the platform and the engine: frame pacing, the screen area within
 * a window, and the reading of sizes and locale names. Each test feeds plain values in and needs
 * no running engine.
 */
#include <gtest/gtest.h>

#include "engine/platform/frame_pacer.h"
#include "engine/platform/locale.h"
#include "engine/platform/window_size.h"

namespace orvane {
namespace {

TEST(FramePacerTest, KeepsSixtyFramesASecondOnAnyDisplay) {
  for (const int hertz : {30, 60, 75, 144}) {
    FramePacer pacer;
    int frames = 0;
    // Ten seconds must give 600 steps on any display: at 30 Hz a refresh has to make up for two,
    // and at 144 Hz many refreshes give none.
    for (int i = 0; i < 10 * hertz; ++i) frames += pacer.Advance(1.0 / hertz);
    EXPECT_EQ(frames, 600) << hertz;
  }
}

TEST(FramePacerTest, RidesOutJitterAndDoesNotRaceAfterAStall) {
  FramePacer pacer;
  for (int i = 0; i < 100; ++i) ASSERT_EQ(pacer.Advance(1.0 / 60 + (i % 2 ? 0.002 : -0.002)), 1);
  // The time of a long stall is dropped, not saved up, so the next ordinary refresh gives one step
  // again.
  EXPECT_LT(pacer.Advance(3600), 10);
  EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
}

TEST(WindowSizeTest, BarsFillAWindowOfTheWrongShape) {
  // The screen is kept between two shapes: 1080 high allows 810 of width, 3:4, with bars of (1920
  // - 810) / 2 = 555; 301 wide allows 702 of height, about 3:7.
  const std::pair<Vec2, Rect> cases[] = {
      {{540, 1080}, {{0, 0}, {540, 1080}}},
      {{1920, 1080}, {{555, 0}, {1365, 1080}}},
      {{301, 1000}, {{0, 149}, {301, 851}}},
  };
  for (const auto& [window, screen] : cases) {
    EXPECT_EQ(ScreenWithin(window).min, screen.min);
    EXPECT_EQ(ScreenWithin(window).max, screen.max);
  }
}

TEST(WindowSizeTest, ReadsOnlyUsableSizes) {
  EXPECT_EQ(ParseScreenSize("720x1440"), Vec2(720, 1440));
  for (const char* bad : {"", "720", "720x", "720x1440x2", "-720x1440", "1x1", "99999999999x720"}) {
    EXPECT_FALSE(ParseScreenSize(bad)) << bad;
  }
}

TEST(LocaleTest, NamesBecomeLanguageTags) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"de_AT.UTF-8@euro", "de AT"},
      {"zh_CN.UTF-8", "zh-Hans CN"},
      {"zh_HK", "zh-Hant HK"},
      {"C.UTF-8", "en US"},
      {"POSIX", "en US"},
      {"", "en US"},
  };
  for (const auto& [name, expected] : cases) {
    const SystemLocale locale = ParseLocaleName(name);
    EXPECT_EQ(locale.language + " " + locale.region, expected);
  }
}

}  // namespace
}  // namespace orvane
