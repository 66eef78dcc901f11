#include "tools/trials/get_device_info.h"

#include "engine/platform/device.h"

namespace orvane {

void GetDeviceInfo::GetDeviceInformation() {
  // The renderer hides the graphics card from the game, which draws on one thread and to one target.
  const std::string unknown = "unknown";
  const Device& device = Device::Instance();
  const std::array<std::string, 16> lines = {
      "设备模型：" + device.model,
      "设备名称：" + unknown,
      "设备类型：Desktop",
      "设备唯一标识符：" + device.identifier,
      "是否支持纹理复制：None",
      "显卡ID：" + unknown,
      "显卡名称：" + unknown,
      "显卡类型：" + unknown,
      "显卡供应商：" + unknown,
      "显卡供应商ID：" + unknown,
      "显卡版本号：" + unknown,
      "显存大小（单位：MB）：" + unknown,
      "是否支持多线程渲染：False",
      "支持的渲染目标数量：1",
      "系统内存大小（单位：MB）：" + std::to_string(device.memory_megabytes),
      "操作系统：" + device.operating_system,
  };
  for (size_t slot = 0; slot < texts.size(); ++slot) texts[slot]->SetText(lines[slot]);
}

}  // namespace orvane
