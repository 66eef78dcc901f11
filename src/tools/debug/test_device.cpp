/*
 * Marks the device as a test device if its identifier is in the bundled list, and lets ten taps on
 * such a device open the debug mode.
 */
#include "tools/debug/test_device.h"

#include <algorithm>

#include "engine/catalog/catalog.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/platform/device.h"
#include "engine/storage/storage.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"

namespace orvane {

void TestDiviceCtls::OnCreated() {
  const Device& device = Device::Instance();
  // The debug tools speak plainly, in no language of the game.
  node().Get<Label>().SetText("Version:" + device.app_version);
  LogInfo("【device id】: {}", device.identifier);
  DeviceList list;
  const bool readable = FromJsonText(Catalog::Instance().FindText("test_device").value_or(""), list);
  // The flag is set either way: a list that cannot be parsed, or lacks this exact identifier,
  // makes it false.
  Global().isTestDevice = readable && std::ranges::count(list.deviceLists, device.identifier) > 0;
}

void TestDiviceCtls::WriteJson() {
  const std::string text = ToJsonText(DeviceList{{"270583", "740615", "926384", "318057"}});
  LogInfo("{}", text);
  Storage::Instance().WriteNow("Resources/test_device.json", text);
}

void TestDiviceOpenCtls::OnCreated() {
  constexpr int kTapsToOpen = 10;
  Touches(this).on_click.Add(this, [this](const Pointer&) {
    // The flag is read at each tap, so it may be settled after this component is created. Taps
    // made before that are not counted, and those after the tenth do nothing.
    if (!Global().isTestDevice || ++clickCount != kTapsToOpen) return;
    Global().isDebug = true;
    Utils::ShowGuideTip("Open the Debug Mode!");
  });
}

}  // namespace orvane
