/*
 * Builds the revive carousel: a pack page, then the pass page and a second pack page that take
 * turns in the next place. The pages all come from BuildPage, which gives them the FuhuoPanelCtrl
 * that RevivePackPanel later looks up on each. The pack pictures, gifts and moves badges set here
 * are starting values that the components replace.
 */
#include "level/outcome/revive_rules.h"
#include "offers/carousel/page_ctrl.h"
#include "offers/revive_packs/revive_packs.h"
#include "offers/shared/offer_look.h"

namespace orvane {
namespace {

constexpr Vec2 kPageSize{940, 370};
constexpr Vec2 kButtonSize{270, 112};
// The button's right edge, 306 + 135 = 441, lines up with that of the well, 126 + 315.
constexpr Vec2 kButtonPlace{306, -104};

struct Page {
  Built<Node> root;
  Built<Image> picture;
  Built<RoundedBox> well;
};

Page BuildPage(Node& pages, std::string_view name, const kit::Tone& tone, std::string_view picture) {
  const auto root = Group(pages, name).Size(kPageSize);
  kit::Panel(root, "card", kit::Matte(tone, 52, 12)).Fill({6, 0, 6, 0});
  const Page page{.root = root,
                  .picture = GlowingPicture(root, picture, {-322, 56}, 250),
                  .well = kit::Panel(root, "well", kit::Flat(kit::kPaper.top, 34)).Size(630, 190).At(126, 66)};
  root->Add<FuhuoPanelCtrl>(kit::Picture(root, "moves", ReviveMovesPicture(kReviveMovesStep)).Size(124).At(-372, -102),
                            kit::Text(root, "detail", kit::Outlined(56, tone.lip)).At(-72, -104).Size(450, 90));
  return page;
}

template <class Pack>
Built<Node> BuildPackPage(Node& pages, std::string_view name, const kit::Tone& tone) {
  const Page page = BuildPage(pages, name, tone, "offers/pile_1");
  page.root->Add<Pack>(RevivePack::Widgets{
      .contentImage = page.picture,
      .contents = widgets::Rewards(page.well, "contents", {606, 170}, 140).At(0, 4),
      .buyBtn = widgets::MoneyButton(page.root, "buyBtn", GiftID::addmovespack099, kButtonSize).At(kButtonPlace),
  });
  return page.root;
}

Built<Node> BuildPassPage(Node& pages) {
  const Page page = BuildPage(pages, "pack2", kOfferCrimson, "offers/page_gold_offer");
  kit::Text(page.well, "title", kit::kHeading, Key("gold_offer_title")).At(0, 50).Size(580, 70);
  kit::Text(page.well, "pitch", kit::kSmall, Key("gold_offer_pitch")).At(0, -32).Size(580, 96);
  page.root->Add<RevivePicnicPack>(
      kit::TextButton(page.root, "passBtn", Key("offer_view")).Size(kButtonSize).At(kButtonPlace));
  return page.root;
}

}  // namespace

void BuildRevivePackPanel(Node& root) {
  const CarouselParts carousel = BuildCarousel(root, kPageSize);
  // Three pages are built, but SetFunhuoNum shows either the pass or the dearer pack, so two are
  // in view.
  carousel.dots->SetCount(2);
  // The first two pages are built in their own statements, because C++ does not fix the order in
  // which function arguments are evaluated, and the order of building sets the order in the
  // carousel.
  const auto add_moves = BuildPackPage<RevivePack1>(carousel.pages, "pack1", kOfferViolet);
  const auto pass = BuildPassPage(carousel.pages);
  root.Add<RevivePackPanel>(add_moves, pass, BuildPackPage<RevivePack2>(carousel.pages, "pack3", kit::kRose).Hidden());
}

}  // namespace orvane
