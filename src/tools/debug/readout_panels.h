#pragma once

#include <vector>

#include "engine/ui/label.h"

namespace orvane {

inline constexpr std::string_view kRecordPanelPath = "tools/RecordPanel";
inline constexpr std::string_view kAdSwitchPanelPath = "tools/TestAdSwitchPanel";

/// A screen of numbers for testers, filled once as it opens; a tap anywhere closes it.
class ReadoutPanel : public Component {
 public:
  /// Every text below the panel, in the order of its tree.
  std::vector<Handle<Label>> texts;

 protected:
  void OnCreated() override;
  virtual void Fill() = 0;
};

/// The player's level statistics.
class RecordPanel : public ReadoutPanel {
  void Fill() override;
};

/// The advert and difficulty values in force, and the player's advert counters.
class TestAdSwitchPanel : public ReadoutPanel {
  void Fill() override;
};

void BuildRecordPanel(Node& root);
void BuildTestAdSwitchPanel(Node& root);

}  // namespace orvane
