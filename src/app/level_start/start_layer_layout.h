#pragma once

#include <string_view>

#include "app/level_start/start_layer.h"
#include "foundation/kit/kit.h"

namespace orvane {

struct StartPanelOptions {
  /// Optional: a picture that rises behind the title.
  std::string_view header;
  /// The sections above the boosters.
  bool targets = true;
  bool streak_gift = true;
};

/// Builds the panel of a popup derived from StartLayer, in the colour of the next level's difficulty.
///
///     root.Add<LoseLayer>(BuildStartPanel(root, {.header = "level_end/lose_header", .streak_gift = false}));
StartLayer::Widgets BuildStartPanel(Node& root, const StartPanelOptions& options = {});

/// Makes the panel as high as the children of its "sections" that are shown.
void FitStartPanel(Node& bg);
/// Hides the section "targets", "kuang" (the win streak) or "tools", and shortens the panel by it.
void RemoveStartSection(Node& bg, std::string_view name);
/// Gilds the panel, and shows the heap of coins in place of all its sections.
void DressAsCoinLevel(Node& bg);

}  // namespace orvane
