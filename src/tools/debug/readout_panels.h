#pragma once

#include "engine/scene/node.h"

namespace orvane {

inline constexpr std::string_view kRecordPanelPath = "tools/RecordPanel";
inline constexpr std::string_view kAdSwitchPanelPath = "tools/TestAdSwitchPanel";

/// Two screens of numbers for testers, which a tap closes: the level statistics, and the advert and difficulty values.
void BuildRecordPanel(Node& root);
void BuildTestAdSwitchPanel(Node& root);

}  // namespace orvane
