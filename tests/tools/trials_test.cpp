#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "tests/support/engine_test.h"
#include "tools/trials/get_device_info.h"
#include "tools/trials/motion_trials.h"

namespace orvane {
namespace {

using TrialsTest = EngineTest;

TEST_F(TrialsTest, TheDeviceFactsFillSixteenLabelledTexts) {
  auto& info = root().AddChild("info").Add<GetDeviceInfo>();
  for (auto& text : info.texts) text = info.node().AddChild("Text").Add<Label>(TextStyle{});
  info.GetDeviceInformation();
  EXPECT_EQ(info.texts[0]->text(), "设备模型：" + Device::Instance().model);
  EXPECT_EQ(info.texts[3]->text(), "设备唯一标识符：" + Device::Instance().identifier);
  EXPECT_TRUE(info.texts[15]->text().starts_with("操作系统："));
}

TEST_F(TrialsTest, TheEasingDividesByTheDurationTwiceAndStartsOverAtTheTarget) {
  Node& node = root().AddChild("eased");
  auto& easing = node.Add<EasingExample>();
  easing.targetPosition = {100, 0};
  easing.duration = 2;
  Frame();
  const float start = node.local_position().x;
  Wait(0.5);
  // Each frame closes at most (0.25 / 2)² of the gap in the first half second.
  EXPECT_GT(node.local_position().x, start);
  EXPECT_LT(node.local_position().x, 50);
  Wait(1.6);
  EXPECT_FLOAT_EQ(node.local_position().x, 100);
  EXPECT_FLOAT_EQ(EasingExample::EaseInQuad(1.f, 10.f, 90.f, 2.f), 10 + 90 * 0.25f);
}

}  // namespace
}  // namespace orvane
