/*
 * Builds the nodes for three views of the coupon: the scratch card, the panel for the shop's list
 * and the tag on an offer. Each function places its pictures and texts and adds the component that
 * drives them. The bonus texts of the card and the panel are created without words, since those
 * components fill them in.
 */
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "offers/coupon/coupon_labels.h"
#include "offers/coupon/erase_handler.h"
#include "offers/coupon/lucky_coupon.h"
#include "offers/shared/offer_look.h"

namespace orvane {
namespace {

Built<Node> BuildRubbingHand(NodeRef card) {
  const auto hand = Group(card, "hand").At(70, -110);
  kit::Picture(hand, "picture", "guide/hand").Size(200);
  // The last key equals the first, so the loop has no jump. Only the picture moves; the hand node
  // stays in place, and LuckyCoupon hides it as a whole.
  const Clip rub{1.4, {{"picture", Channel::kX, {{0, -170}, {0.5f, 170}, {1, -170}}}}};
  hand->Add<Rig>().Define("rub", rub + clips::Float("picture", 30)).Loop("rub");
  return hand;
}

}  // namespace

void BuildLuckyCoupon(Node& root) {
  const auto popup = OfferFrame(
      root, {.title = Key("coupon_title"), .size = {940, 1080}, .tone = kit::kAlert, .header = "offers/header_coupon"});
  OfferPitch(popup.paper, Key("coupon_pitch"));
  const auto card = kit::Panel(popup.paper, "card", kit::Matte(kit::kReward, 48, 12)).Size(760, 500).At(0, -64);
  const PictureAsset& foil = Catalog::Instance().Picture("offers/scratch_cover");
  const auto prize = kit::Panel(card, "prize", kit::Matte(kOfferViolet, 0, 0)).Size(foil.size).At(0, 6);
  GlowingPicture(prize, "offers/pile_2", {0, 76}, 250);
  const auto bonus = kit::Text(prize, "bonus", kit::Outlined(150).Colored(kit::kReward.top)).At(0, -110).Size(600, 170);
  // Added after the pile and the bonus, which it has to cover. It has the bitmap's own size,
  // because EraseHandler takes one node unit for one pixel.
  const auto cover = Group(prize, "cover").Size(foil.size);
  // EraseHandler fetches this image when it is created, so the image has to be on the node first.
  cover->Add<BitmapImage>(Bitmap::Load(foil.file));

  root.Add<LuckyCoupon>(LuckyCoupon::Widgets{
      .closeBtn = popup.close,
      .useBtn = kit::TextButton(popup.footer, "useBtn", Key("coupon_use")),
      .eraseImage = cover->Add<EraseHandler>(),
      .handObj = BuildRubbingHand(card),
      .couponText = bonus,
      .hint = kit::Text(popup.footer, "hint", kit::Outlined(64), Key("coupon_scratch")).Size(800, 110).node(),
  });
}

void BuildCouponPanel(Node& root) {
  root.SetSize({1000, 150});
  kit::Panel(root, "card", kit::Matte(kit::kAlert, 44, 10)).Fill({6, 0, 6, 0});
  kit::Picture(root, "ticket", "offers/icon_coupon").Size(150).At(-400, 6);
  kit::Text(root, "title", kit::kNumber, Key("coupon_title")).At(-160, 6).Size(320, 90);
  root.Add<CouponPanel>(kit::Text(root, "bonus", kit::kTitleText.Colored(kit::kReward.top)).At(120, 6).Size(220, 100),
                        kit::TimeLeft(root, "time").At(370, 6).Size(200, 64)->label());
}

void AddCouponTag(Node& offer, Label& coin_text, int coins) {
  const auto tag = OfferSticker(offer, {}).Anchor(anchor::kTopLeft).At(56, -50).Scale(0.72f);
  // A child of the coin text, so it moves along when CouponCtrl lowers that text.
  const auto old_coins = kit::Text(coin_text, "oldCoins", kit::Outlined(34), std::to_string(coins)).At(0, 50);
  kit::StrikeThrough(old_coins, kit::kAlert.bottom, 4, 8);
  offer.Add<CouponCtrl>(CouponCtrl::Widgets{tag->Child("burst/Text").Get<Label>(), coin_text, old_coins.node()}, coins);
}

}  // namespace orvane
