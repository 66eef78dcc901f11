#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

class VideoButton;

/// Pays coins for every rewarded video, and opens a chest of timed boosters at the first, the third and the fifth.
class VideoLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/VideoLayer";
  static constexpr int kCoinsPerVideo = 100;
  static constexpr int kVideos = 5;
  static constexpr std::array kChestAtVideo = {1, 3, 5};
  /// The bar's size for one video.
  static constexpr Vec2 kBarStep{93.6f, 30};

  struct Chest {
    Handle<Button> button;
    Handle<Node> opened;
  };
  struct Widgets {
    Handle<Button> closeBtn;
    Handle<VideoButton> videoBtn;
    Handle<Node> bar;
    std::vector<Chest> chests;
  };

  explicit VideoLayer(Widgets widgets) : ui_(std::move(widgets)) {}

  /// The layout of a chest as it opens; `chest` counts from 0.
  static std::string ChestPath(int chest);

 private:
  void OnStarted() override;
  Task OnVideoWatched();
  void OpenChest(int chest);

  Widgets ui_;
};

void BuildVideoLayer(Node& root);
void BuildVideoChest(Node& root, int chest);

}  // namespace orvane
