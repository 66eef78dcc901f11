#include "app/lives/more_lives.h"
#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"

namespace orvane {

void BuildMoreLives(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("more_lives"), .size = {920, 1240}, .footer = 430});
  kit::Rays(popup.paper, "rays", kit::kRose.top).At(0, 90).Size(560);
  kit::Picture(popup.paper, "heart", "icons/heart").At(0, 90).Size(360);
  popup.paper->Add<Rig>().Define("beat", clips::Breathe("heart", 1.2)).Loop("beat");
  kit::Text(popup.paper, "hint", kit::kBody, Key("more_lives_hint")).At(0, -230).Size(720, 150);

  root.Add<MoreLives>(MoreLives::Widgets{
      .m_closeBtn = popup.close,
      .m_buyBtn =
          kit::CoinButton(popup.footer, "buyBtn", MoreLives::kRefillPrice, Key("refill")).At(0, 90).Size(680, 170),
      .m_freeBtnTeam =
          kit::TextButton(popup.footer, "freeBtn", Key("team_lives"), kit::kReward).At(0, -92).Size(680, 150),
  });
}

}  // namespace orvane
