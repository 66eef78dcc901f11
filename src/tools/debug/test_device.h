#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/storage/record.h"

namespace orvane {

struct DeviceList {
  std::vector<std::string> deviceLists;
  ORVANE_FIELDS(deviceLists)
};

/// Shows the version on its node's label, and settles whether this is a test device: one listed in "test_device".
class TestDiviceCtls : public Component {
 public:
  /// Writes a sample list into the data folder's resources, for a developer to fill in.
  static void WriteJson();

 private:
  void OnCreated() override;
};

/// On a test device, the tenth tap on its node switches the debug mode on.
class TestDiviceOpenCtls : public Component {
 private:
  void OnCreated() override;

  int clickCount = 0;
};

}  // namespace orvane
