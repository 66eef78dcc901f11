/*
 * Lays out the shop once for both its uses, the popup and the home page. The tables below choose
 * which gifts appear, in what order and colour, while amounts and titles come from ShopBundle.
 * Rows are added to the list from top to bottom, and the ShopLayer component comes last, when its
 * widgets exist. Price buttons are not handed over: ShopLayer looks for them below the list's
 * content when it starts.
 */
#include "app/shop/shop_layer.h"
#include "foundation/kit/kit.h"
#include "foundation/language/language_manager.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/store/buy_btn_price.h"
#include "foundation/widgets/counters.h"
#include "offers/coupon/coupon_labels.h"

namespace orvane {
namespace {

constexpr float kRowWidth = 1000;
constexpr float kHeaderHeight = 200;

// The look of one bundle's card; its contents come from the shop's table. A null tag_key means no
// badge.
struct BundleLook {
  GiftID gift;
  kit::Tone tone;
  const char* tag_key = nullptr;
};

constexpr BundleLook kFirstBundles[] = {{GiftID::gift1, kit::kRose}, {GiftID::treasure1, kit::kSky, "shop_popular"}};
constexpr BundleLook kFurtherBundles[] = {
    {GiftID::gift2, kit::kRose},
    {GiftID::treasure2, kit::kFrame},
    {GiftID::treasure3, kit::kAlert},
    {GiftID::treasure4, kit::ToneOf(0xa535e0)},
    {GiftID::treasure5, kit::kReward, "shop_best_value"},
};
constexpr GiftID kCoinPacks[] = {GiftID::coins1000,  GiftID::coins5000,  GiftID::coins10000,
                                 GiftID::coins25000, GiftID::coins50000, GiftID::coins100000};

// Every gift in the tables above needs a picture in shop/ under the name that GiftName returns.
std::string PictureOf(GiftID gift) { return fmt::format("shop/{}", GiftName(gift)); }

Handle<Node> AddBundle(Node& list, const BundleLook& look) {
  RewardConfig bundle = ShopBundle(look.gift);
  const auto card = kit::Panel(list, bundle.title, kit::Matte(look.tone, 52, 12)).Size(kRowWidth, 450);
  const auto paper = kit::Panel(card, "paper", kit::Matte(kit::kPaper, 40, 0)).Fill({14, 150, 14, 14});
  kit::Rays(paper, "rays").At(-325, 5).Size(300);
  kit::Picture(paper, "picture", PictureOf(look.gift)).At(-325, 18).Size(290, 232);
  // Takes the coins out of this copy of the bundle: they have a label of their own, and the goods
  // list below would show them a second time.
  const int coins = std::exchange(bundle.coin, 0);
  AddCouponTag(paper.node(),
               *kit::Text(paper, "coins", kit::Outlined(62), GroupDigits(coins)).At(-325, -98).Size(280, 80), coins);
  widgets::Rewards(kit::Well(paper, "well").At(150, 0).Size(630, 254), "goods", {610, 244}, 150)->Set(bundle);
  // The text key is built from the title, so a bundle titled "gift1" needs the text "shop_gift1".
  kit::Text(card, "name", kit::Outlined(56, look.tone.lip).Left(), Key("shop_" + bundle.title))
      .At(-170, -144)
      .Size(580, 90);
  widgets::MoneyButton(card, "buyBtn", look.gift, {320, 116}).At(320, -145);
  if (look.tag_key) kit::Badge(card, "tag", Key(look.tag_key)).At(-372, 212).Size(270, 62).Rotate(6);
  return card.node();
}

void AddCoinPacks(Node& list) {
  constexpr Vec2 kCard{320, 420};
  // Six packs, three to a row, make two rows: 2 * 420 + 20 = 860 high. Across, 3 * 320 = 960
  // leaves 40 of the row's 1000 for spacing. A seventh pack would need a third row in this height.
  const auto packs = kit::Cells(list, "coinPacks", kCard, 3).Size(kRowWidth, 2 * kCard.y + 20);
  for (const GiftID gift : kCoinPacks) {
    const auto card = kit::Panel(packs, GiftName(gift), kit::Matte(kit::kPaper, 44, 12)).Size(kCard);
    kit::Picture(card, "glow", "kit/glow").At(0, 80).Size(300)->SetColor(kit::kReward.top);
    kit::Picture(card, "picture", PictureOf(gift)).At(0, 90).Size(280, 224);
    // The amount in the table, without the coupon's increase, which BuyGoodsAction applies at the
    // sale.
    const int coins = ShopBundle(gift).coin;
    AddCouponTag(card.node(), *kit::Text(card, "coins", kit::Outlined(60), GroupDigits(coins)).At(0, -38).Size(280, 76),
                 coins);
    widgets::MoneyButton(card, "buyBtn", gift, {276, 104}).At(0, -132);
  }
}

// `closable` also decides how ShopLayer behaves, as it takes itself for the home page when there
// is no close button.
void BuildShop(Node& root, bool closable) {
  const auto page =
      kit::Page(root, {.title = Key("home_tab_shop"), .header_height = kHeaderHeight, .closable = closable});
  page.title.Size(340, 120);
  widgets::CoinCounter(page.header, "shopCoins").At(-355, -12);
  kit::Twinkles(page.body, "twinkles", {1080, 1800});

  ShopLayer::Widgets ui{.closeBtn = page.close};
  ui.scrollView = kit::List(page.body, "list", 28, {0, 70, 0, 110});
  // The awning hangs over the list, and reaches across the widest screen.
  kit::Picture(page.body, "awning", "shop/awning").Anchor(anchor::kTop).At(0, -34).Size(1620, 108);
  Node& list = ui.scrollView->content();
  // The hook is read on each build, so a feature has to set it before the shop is built.
  ShopFeatures::Instance().add_gift_carousel(list);
  for (const BundleLook& look : kFirstBundles) AddBundle(list, look);
  AddCoinPacks(list);
  // These rows are built now but stay hidden above the "more" button, which is hidden in turn when
  // they appear.
  for (const BundleLook& look : kFurtherBundles) ui.further_rows.push_back(Built(*AddBundle(list, look)).Hidden());
  ui.moreBtn = kit::TextButton(list, "moreBtn", Key("shop_more"), kit::kReward).Size(600, 140);
  root.Add<ShopLayer>(std::move(ui));
}

}  // namespace

void BuildShopLayer(Node& root) { BuildShop(root, true); }

// The shop gets a child node of its own, so ShopLayer sits on that and not on the page.
void BuildShopPage(Node& page) { BuildShop(page.AddChild("Shop"), false); }

}  // namespace orvane
