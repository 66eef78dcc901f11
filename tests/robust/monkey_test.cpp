#include <gmock/gmock.h>

#include "dev/drive/driver.h"
#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/scene/built.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace orvane {
namespace {

using testing::HasSubstr;

/// A scene with a picture and, at first, one button that takes the picture's place when tapped.
DriverOptions WithAStillScene() {
  DriverOptions options;
  options.offline = true;
  options.prepare = [] {
    Catalog::Instance().AddScene("Still", [](Node& root) {
      Group(root, "picture").Size(600, 600)->Add<Image>();
      Node& button = *Group(root, "onlyWayOn").At(0, 500).Size(600, 120);
      button.Add<Image>();
      button.Add<Button>().OnClick(button, [&button] { button.Destroy(); });
    });
  };
  return options;
}

TEST(MonkeyTest, AScreenThatOffersNothingToTouchIsADeadEnd) {
  SetLogLevel(LogLevel::kError);
  Driver driver(WithAStillScene());
  driver.Run("open Still");
  // Random hands find the button soon enough; after that nothing on the screen answers a touch.
  try {
    driver.Run("monkey 120");
    ADD_FAILURE() << "the monkey saw no dead end";
  } catch (const DriveError& error) {
    EXPECT_THAT(error.what(), HasSubstr("a dead end: nothing could be touched for 60 s"));
    EXPECT_THAT(error.what(), HasSubstr("picture"));
  }
}

}  // namespace
}  // namespace orvane
