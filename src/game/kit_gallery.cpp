/*
 * Builds sample layouts out of the kit's widgets with fixed, made-up content, plus the title
 * scene. RegisterKitGallery puts the four builders in the catalog by name, and each one fills the
 * empty root node it is given. The popup and the page close through a BaseUI component on their
 * root, while the widgets screen destroys its root itself.
 */
#include "game/kit_gallery.h"

#include "engine/catalog/catalog.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/base_ui.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/rewards/show_boxes.h"
#include "foundation/store/buy_btn_price.h"
#include "foundation/widgets/counters.h"
#include "foundation/widgets/progress.h"

namespace orvane {
namespace {

// Shows the popup frame with its header, text styles, meters, toggle and buttons. Children are
// placed relative to the node they are built on, so the parts on `popup.paper` move with the
// paper.
void BuildSamplePopup(Node& root) {
  const auto popup = kit::Popup(root, {.title = "Level 48", .size = {920, 1500}, .header = "icons/fox"});
  kit::Text(popup.paper, "heading", kit::kHeading, "Target").At(0, 490).Size(700, 70);
  const auto well = kit::Well(popup.paper, "well").At(0, 320).Size(720, 230);
  const auto prizes = kit::Row(well, "prizes", 60);
  for (const char* icon : {"icons/coin", "icons/heart", "icons/potion"}) {
    // The count is a child of the icon, so its offset of 56 right and 56 down is from the icon and
    // holds wherever the row puts it.
    kit::Text(kit::Picture(prizes, "icon", icon).Size(160), "count", kit::kNumber, "12").At(56, -56);
  }
  // One label mixes accented Latin, Cyrillic, Chinese, Japanese and Korean, so that a font without
  // some of these glyphs shows up at once.
  kit::Text(popup.paper, "scripts", kit::kBody,
            "Größe, élan · Собери всё!\n收集所有目标 · すべて集めよう\n모든 목표를 모으세요")
      .At(0, 80)
      .Size(740, 200);
  kit::Bar(popup.paper, "bar").At(0, -90).Size(700, 64)->SetCount(64, 100);
  kit::TimeLeft(popup.paper, "time").At(-200, -210)->SetText("2d 4h");
  kit::Toggle(popup.paper, "toggle").At(220, -210)->SetOn(true);
  kit::AdvertButton(popup.paper, "videoBtn", "Free").At(-180, -400).Size(340, 130);
  // The inner At and Size place the coin button; the outer At places the badge on that button.
  kit::Badge(kit::CoinButton(popup.paper, "coinBtn", 900).At(190, -400).Size(340, 130), "dot", "3").At(160, 56);
  kit::TextButton(popup.footer, "playBtn", "Play").Size(570, 180);
  auto& behaviour = root.Add<BaseUI>();
  popup.close->OnClick(&behaviour, &BaseUI::OnCloseEvent);
}

// Shows the full-page frame with tabs, inputs, a bubble and a scrolling list.
void BuildSamplePage(Node& root) {
  const auto page = kit::Page(root, {.title = "Leaderboard"});
  kit::Tabs(page.body, "tabs", {"Players", "Teams"}).Anchor(anchor::kTop).At(0, -90);
  kit::Field(page.body, "field", "Team name").Anchor(anchor::kTop).At(-190, -240).Size(560, 104);
  kit::Choice(page.body, "choice", {"Open", "Close"}).Anchor(anchor::kTop).At(290, -240).Size(360, 104);
  kit::Bubble(page.body, "bubble", "Win levels to climb the ranks!").Anchor(anchor::kTop).At(-160, -420);
  kit::SideButton(*Group(page.body, "side").Anchor(anchor::kTop).At(250, -430), "icons/trophy")
      .caption->SetText("1d 4h");
  kit::Spinner(page.body, "spinner").Anchor(anchor::kTop).At(440, -430);
  // The list starts 560 below the top of the body, which leaves room for the widgets above it,
  // anchored to the top at offsets down to 430.
  const auto list = kit::List(page.body, "list").Fill({.top = 560});
  for (int rank = 1; rank <= 20; ++rank) {
    // Rank 2 alone gets the other tone, so that a highlighted row can be compared with plain ones.
    const auto row = kit::ListRow(list->content(), "row", 160, rank == 2 ? kit::kGo : kit::kPaper);
    kit::Text(row, "rank", kit::kNumber, std::to_string(rank)).Anchor(anchor::kLeft).At(70, 4);
    kit::RoundButton(row, "avatar", "icons/fox").Anchor(anchor::kLeft).At(200, 4).Size(120);
    kit::Text(row, "name", kit::kHeading.Left(), "Marigold").At(0, 4).Size(440, 70);
    kit::TextButton(row, "viewBtn", "View").Anchor(anchor::kRight).At(-140, 4).Size(220, 100);
  }
  auto& behaviour = root.Add<BaseUI>();
  behaviour.enableUiAni = false;
  page.close->OnClick(&behaviour, &BaseUI::OnCloseEvent);
}

void BuildSampleWidgets(Node& root) {
  using enum RewardType;
  // Two amounts are negative on purpose of display: the reward widgets below are given values
  // under zero as well as plain counts.
  const std::vector<RewardStep> prizes = {{Coin, 2500}, {Rocket, 2}, {Lightball, -30}, {cardPack_3, 1},
                                          {Cannon, 1},  {Dice, 3},   {limitLife, -120}};
  const auto page = kit::Page(root, {.title = "Widgets"});
  const auto counters = kit::Row(page.body, "counters").At(0, 880);
  widgets::CoinCounter(counters, "coinBar", true);
  widgets::LivesCounter(counters, "lifeBar");
  widgets::PotionCounter(counters, "potionBar");
  const auto players = kit::Row(page.body, "players", 70).At(0, 690);
  // Starts at 1 and includes MaxCount, so each banner number gets a portrait. The first is set
  // with 10, 1, 2 and the second with 11, 2, 4.
  for (int i = 1; i <= BannerObjCtrl::MaxCount; ++i) widgets::Portrait(players, "player", 130)->Set(9 + i, i, 2 * i);

  const auto paper = kit::Panel(page.body, "paper", kit::Matte(kit::kPaper)).At(0, 240).Size(960, 620);
  // The row takes the first four prizes and the grid below takes all seven, so `prizes` must keep
  // at least four entries here.
  widgets::Rewards(paper, "row", {880, 200}).At(0, 190)->Set(std::vector(prizes.begin(), prizes.begin() + 4));
  widgets::Rewards(paper, "grid", {520, 340}).At(-190, -110)->Set(prizes);
  widgets::ProgressRing(paper, "ring", 180).At(280, -20)->SetProgress(0.7f);
  widgets::MoneyButton(paper, "buyBtn", GiftID::coins5000, {320, 130}).At(280, -210);
  widgets::LoadBar(page.body, "bar", {800, 64}).At(0, -150)->SetCount(3, 10);

  const auto chests = kit::Row(page.body, "chests", 200).At(0, -700);
  for (const int count : {1, 3, 7}) {
    const auto chest =
        kit::PictureButton(chests, fmt::format("chest{}", count), SmallChestPath(count / 2 + 1)).Size(180);
    // Copies the first `count` prizes. The largest count equals the length of `prizes`, so a
    // shorter list there needs smaller counts here, or the copy would run past the end.
    const std::vector<RewardStep> list(prizes.begin(), prizes.begin() + count);
    // Captures by value, because `list` and `chest` are locals of this loop and are gone by the
    // time of a click.
    chest->OnClick(chest, [=] { widgets::RewardBubble(chest, list); });
  }
  page.close->OnClick(root, [popup = Handle<Node>(root)] { popup->Destroy(); });
}

void BuildTitleScene(Node& root) {
  const auto canvas = Group(root, "Canvas").Fill();
  kit::Background(canvas, "sky", "title/sky");
  kit::Picture(canvas, "rays", "title/rays").Size(2600).Alpha(0.55f);
  kit::Picture(kit::DesignArea(canvas, "stage"), "logo", "title/logo").At(0, 700);
  AddPopupRoots(canvas);
}

}  // namespace

// The builders are passed as functions and not called here. The names are the keys under which the
// catalog knows them, so renaming one also affects whoever opens it by name.
void RegisterKitGallery() {
  Catalog::Instance().AddScreen("kit/SamplePopup", BuildSamplePopup);
  Catalog::Instance().AddScreen("kit/SamplePage", BuildSamplePage);
  Catalog::Instance().AddScreen("kit/SampleWidgets", BuildSampleWidgets);
  Catalog::Instance().AddScene("TitleScene", BuildTitleScene);
}

}  // namespace orvane
