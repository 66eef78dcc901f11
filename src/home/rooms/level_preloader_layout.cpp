#include "foundation/kit/kit.h"
#include "home/rooms/level_preloader.h"

namespace orvane {

void BuildLevelPreloader(Node& root, std::shared_ptr<RoomSource> source) {
  const auto popup = kit::Popup(root, {.title = Key("rooms_download"), .size = {880, 960}, .closable = false});
  // The status takes most of the paper: a failure's text runs to four lines in Russian.
  kit::Picture(popup.paper, "picture", "decor/furniture").At(0, 190).Size(180);
  const LevelPreloader::Widgets widgets{
      .progressImage = kit::Bar(popup.paper, "bar").At(0, -220).Size(660, 64),
      .statusText = kit::Text(popup.paper, "status", kit::kBody).At(0, -40).Size(740, 260),
      .okBtn = kit::TextButton(popup.footer, "okBtn", Key("notice_ok")).At(196, 0).Size(360, 150),
      .retryBtn =
          kit::TextButton(popup.footer, "retryBtn", Key("rooms_retry"), kit::kReward).At(-196, 0).Size(360, 150),
  };
  root.Add<LevelPreloader>(widgets, std::move(source));
}

}  // namespace orvane
