#pragma once

#include <array>

#include "engine/ui/label.h"

namespace orvane {

/// Lists the device's facts when a button calls it. Nothing in the game uses it.
class GetDeviceInfo : public Component {
 public:
  void GetDeviceInformation();

  std::array<Handle<Label>, 16> texts;
};

}  // namespace orvane
