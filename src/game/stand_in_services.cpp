/*
 * Connects the local services to the game: they are exposed, and the advert service gets a
 * function that draws its card.
 */
#include "game/stand_in_services.h"

#include "foundation/kit/kit.h"
#include "foundation/util/screen_fit.h"
#include "services/local/local_services.h"

namespace orvane {
namespace {

Handle<Button> BuildAdvertCard(Node& root, AdvertKind kind) {
  const bool rewarded = kind == AdvertKind::kRewarded;
  const auto card =
      kit::Popup(root, {.title = Key("advert_card_title"), .size = {900, 1040}, .footer = 170, .tone = kit::kSky});
  card.bg.Scale(ScreenFitScale());
  kit::Picture(card.paper, "picture", "title/advert").At(0, 120);
  // The note sits 50 higher on a rewarded card, to make room for the promise line at -275.
  kit::Text(card.paper, "note", kit::kBody, Key("advert_card_stand_in")).At(0, rewarded ? -160 : -210).Size(740, 110);
  if (rewarded) kit::Text(card.paper, "promise", kit::kHeading, Key("advert_card_reward")).At(0, -275).Size(740, 90);
  // The bar fills evenly over kCardSeconds, so its length shows the time passed.
  kit::Bar(card.footer, "bar").Size(700, 60)->AnimateTo(1, LocalAdverts::kCardSeconds).With(Ease::kLinear);
  return card.close;
}

}  // namespace

void RegisterStandInServices() {
  LocalServices::Expose();
  LocalServices::Instance().adverts.SetCardLayout(BuildAdvertCard);
}

}  // namespace orvane
