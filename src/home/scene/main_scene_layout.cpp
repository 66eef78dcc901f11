/*
 * Builds the node tree of the home scene: a row of pages, the panels and start button of the home
 * page, a tab bar shared by the pages, and the layers above them. BuildMainScene collects the
 * handles in one Widgets value and passes it to the controller at the end. Side pages and
 * furnishings come from HomeFeatures, so features have to register before the scene is built.
 * Siblings are added from back to front, which makes the order of the calls part of the result.
 */
#include <algorithm>

#include "engine/animation/rig.h"
#include "foundation/audio/audio_manger.h"
#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/kit/fitting.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_roots.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/widgets/counters.h"
#include "foundation/widgets/page_view.h"
#include "home/difficulty/difficulty_looks.h"
#include "home/scene/bottom_ctrl.h"
#include "home/scene/double_reward_ctrl.h"
#include "home/scene/home_panels.h"
#include "home/scene/main_control.h"
#include "home/scene/return_sequence.h"
#include "home/scene/reward_fly_in.h"

namespace orvane {
namespace {

constexpr float kDesignWidth = 1080;
constexpr float kTabBarHeight = 190;
constexpr float kTopPanelHeight = 360;
constexpr Vec2 kStartButtonSize{480, 190};
constexpr float kStartRowY = 380;
/// What the side columns leave free for the start button and its neighbours.
constexpr float kColumnFloor = 510;

struct TabLook {
  const char* name;
  const char* icon;
};
// Must follow the order of HomePage, since the index of an entry serves as its page number, both
// for the tabs and for the pages.
constexpr TabLook kTabs[kHomePageCount] = {
    {"shop", "home/tab_shop"}, {"rank", "icons/trophy"},    {"home", "home/tab_home"},
    {"team", "icons/shield"},  {"album", "home/tab_album"},
};

Built<Node> BuildTopPanel(NodeRef page) {
  constexpr float kRowY = 78;
  const auto top = Group(kit::DesignArea(page, "top"), "TopPanel").Anchor(anchor::kTop).Pivot(anchor::kTop);
  top.Size(kDesignWidth, kTopPanelHeight).At(0, -8);

  const auto avatar = kit::PlainButton(top, "avatarBar").At(-448, kRowY).Size(140);
  // This controller and the banner's go on the button's own node, because they look for the Button
  // there when they start.
  avatar.node().Add<AvatorBarCtrl>(widgets::Portrait(avatar, "portrait", 124));
  kit::RoundButton(top, "bannerBar", "icons/pencil", kit::kReward)
      .At(-500, kRowY - 58)
      .Size(56)
      .node()
      .Add<BannerBarCtrl>();
  // The icon is renamed because the controller finds its fly targets by path, such as
  // coinBar/Image and lifeBar/heartImage. Changing a name here breaks that lookup.
  const auto counter = [](Node& bar, float x, std::string_view icon_name) -> Button& {
    Built(bar).At(x, kRowY).Scale(0.95f);
    bar.Child("icon").SetName(icon_name);
    return bar.Get<Button>();
  };
  top->Add<TopPanel>(TopPanel::Widgets{
      .coinBtn = counter(widgets::CoinCounter(top, "coinBar", true).node(), -220, "Image"),
      .lifeBtn = counter(widgets::LivesCounter(top, "lifeBar").node(), 58, "heartImage"),
      .diamondBtn = counter(widgets::PotionCounter(top, "diamondBar").node(), 294, "Image"),
      .settingBtn = kit::RoundButton(top, "settingBtn", "icons/gear", kit::kTitle).At(466, kRowY).Size(108),
  });
  return top;
}

/// Stacks its buttons from the top, and shrinks when there are more than fit.
Built<Node> BuildColumn(NodeRef page, std::string_view name, Vec2 corner) {
  // The column begins 370 below the page's corner: 360 for the top panel and a gap of 10.
  const auto column = Group(page, name).Anchor(corner).Pivot(corner).Size(200, 0).At(0, -kTopPanelHeight - 10);
  column->Add<StackLayout>(Axis::kVertical, StackOptions{.spacing = 12, .along = Align::kStart, .fits_children = true});
  column->Add<kit::Arranger>([column](Vec2 size) {
    // The column's y is negative, so adding it takes the top part off. A page 1920 high leaves
    // 1920 - 370 - 510 = 1040, and a stack of 1300 is then scaled to 0.8.
    const float room = column->parent().size().y + column->position().y - kColumnFloor;
    // Short columns are not enlarged, and the lower bound on the height keeps an empty column from
    // dividing by zero.
    column.Scale(std::min(1.f, room / std::max(size.y, 1.f)));
  });
  return column;
}

// Fills in the start button, the two level labels and the new-room marker of `ui`, which the
// controller needs later.
void BuildStartButton(NodeRef row, MainControl::Widgets& ui) {
  const auto button = kit::Panel(row, "startBtn", kit::Raised(kit::kGo, 64, 14)).Size(kStartButtonSize).At(-258, 0);
  ui.m_startBtn = button.node().Add<Button>();
  const auto level = Group(button, "level").At(0, 6);
  ui.m_levelLabel = kit::Text(level, "levelLabel", kit::Outlined(76, kit::kGo.lip));
  ui.m_levelText = kit::Text(level, "levelText", kit::Outlined(76, kit::kGo.lip));
  const auto hard = kit::Text(button, "hardText", kit::Outlined(38)).At(0, -48).Size(400, 50).Hidden();
  // The difficulty component gets the same two labels that MainControl writes the level into.
  button.node().Add<DifficultyBtn>(DifficultyBtn::Widgets{ui.m_levelLabel, ui.m_levelText, hard});

  // Stays hidden until MainControl::InitRoom finds a newly unlocked room. The clip moves the tag
  // inside, so the marker's own position is left alone.
  const auto marker = Group(button, "newScene").At(-124, 110).Hidden();
  kit::Badge(marker, "tag", Key("home_new_room")).Size(250, 68).Rotate(8);
  marker->Add<Rig>().Define("bob", clips::Float("tag", 10, 1)).Loop("bob");
  ui.newSceneObj = marker;

  const auto doubled = Group(button, "doubleReward").At(110, 112);
  const auto time = kit::Counter(doubled, "pai", RewardIconPath(RewardType::limitDbReward)).Size(240, 64);
  // The controller sits on the parent of the counter, so it is not on the node that it switches
  // off.
  doubled->Add<DoubleRewardCtrl>(time.node(), time->label());
}

Built<Node> BuildTabBar(NodeRef canvas, Handle<Node> start_row) {
  const auto bar = Group(canvas, "BottomPanel").Anchor(anchor::kBottom).Pivot(anchor::kBottom).At(0, -2);
  constexpr float kWidestScreen = 1620;
  // Wider than the design width of 1080, so that the bar also spans wider screens.
  bar.Size(kWidestScreen, kTabBarHeight).Hittable()->Add<Image>().SetGradient(kit::kTitle.top, kit::kTitle.bottom);
  bar->Add<StackLayout>(Axis::kHorizontal);
  std::vector<BottomCtrl::Tab> tabs;
  for (const TabLook& look : kTabs) {
    // The current tab has not been added yet, so the size of the list is its index.
    const bool is_home = tabs.size() == static_cast<size_t>(HomePage::kHome);
    const auto button = kit::PlainButton(bar, fmt::format("{}Tab", look.name));
    button.Size(is_home ? BottomCtrl::bigWidth : BottomCtrl::smallWidth, BottomCtrl::height)->SetSquashes(false);
    const auto face = Group(button, "face");
    const auto highlight = kit::Panel(face, "highlight", kit::Raised(kit::kFrame, 56, 0)).Size(268, 300).At(0, -14);
    kit::Text(highlight, "name", kit::Outlined(42), Key(fmt::format("home_tab_{}", look.name)))
        .At(0, -46)
        .Size(244, 56);
    const auto icon = kit::Picture(face, "icon", look.icon).Size(94).Scale(1.2f);
    // The tabs start in the state that fits the home page: its highlight shown and its plain icon
    // hidden, the others the opposite way.
    highlight.node().SetActive(is_home);
    icon.node().SetActive(!is_home);
    tabs.push_back({button, highlight.node(), icon.node()});
    // The current tab is in the list by now, so this skips only the first one: five tabs get four
    // dividing lines, each on a tab's left edge.
    if (tabs.size() > 1) {
      const auto line = kit::Panel(button, "line", kit::Flat(kit::kTitle.lip.WithAlpha(0.35f), 2)).Size(4, 130);
      line.Anchor(anchor::kLeft).node().Add<LineCtrl>();
    }
    // Only the home tab has this second picture. It goes to the entry just added, so it must come
    // after push_back.
    if (is_home) tabs.back().selected_icon = kit::Picture(face, "selected", "home/tab_home").Size(150).At(0, 46).node();
  }
  bar->Add<BottomCtrl>(std::move(tabs), start_row);
  return bar;
}

void BuildSidePage(Node& page, HomePage which) {
  kit::Wash(page, "backdrop", Mix(kit::kTitle.lip, kit::kTitle.bottom, 0.35f),
            Mix(kit::kTitle.lip, kit::kShade, 0.45f));
  const auto& pages = HomeFeatures::Instance().pages;
  const auto builder = pages.find(which);
  // A page that no feature has registered for keeps its backdrop and stays otherwise empty.
  if (builder == pages.end()) return;
  Node& area = kit::DesignArea(page, "area").node();
  // The content ends 190 above the bottom of the page, where the tab bar begins.
  builder->second(*Group(area, "content").Fill({.bottom = kTabBarHeight}));
}

}  // namespace

void BuildMainScene(Node& root) {
  AudioManger::AddSceneMusic(root, "music/home");
  const auto canvas = Group(root, "Canvas").Fill();
  Node& row = Group(canvas, "PageView").Fill()->Add<PageView>().content();
  // Pages are added in the order of HomePage, because they are later found by their index in the
  // row.
  for (int index = 0; index < kHomePageCount; ++index) {
    Node& page = row.AddChild(fmt::format("{}Page", kTabs[index].name));
    page.SetClips(true);
    if (HomePage(index) != HomePage::kHome) BuildSidePage(page, HomePage(index));
  }

  Node& home = row.Child(static_cast<int>(HomePage::kHome));
  MainControl::Widgets ui;
  kit::Wash(home, "wall", Rgb(0xffd9a8), Rgb(0xf0b078));
  ui.m_mainRoot = Group(home, "mainRoot").Fill();
  ui.m_championBg = kit::Background(ui.m_mainRoot, "championBg", "home/champion_bg").Hidden().node();
  ui.m_leftPanel = BuildColumn(home, "LeftPanel", anchor::kTopLeft);
  ui.m_rightPanel = BuildColumn(home, "RightPanel", anchor::kTopRight);
  // Goes on the column itself, since the component hands its own node to the hook that adds the
  // pass button.
  ui.m_rightPanel->Add<RightPanel>();
  ui.m_topPanel = BuildTopPanel(home);

  ui.m_startPanel = Group(kit::DesignArea(home, "bottom"), "StartPanel").Anchor(anchor::kBottom).At(0, -2);
  const auto start_row = Group(ui.m_startPanel, "startBtnBg").At(0, kStartRowY);
  const auto decor_slot = Group(start_row, "decorSlot").At(258, 0).Size(kStartButtonSize);
  const auto shortcuts = kit::Row(start_row, "shortcuts", 16).At(170, 180);
  BuildStartButton(start_row, ui);
  // Belongs to the canvas and not to the home page, so it serves all the pages.
  ui.m_bottomPanel = BuildTabBar(canvas, start_row);

  const auto overlay = Group(canvas, "Overlay").Fill();
  // Added after the overlay and before the popup roots, so that it blocks the scene but leaves
  // popups within reach.
  ui.m_touchPanel = Group(canvas, "TouchPanel").Fill().Hittable().Hidden();
  AddPopupRoots(canvas);
  // The controller is added only further down, so a furnishing cannot count on
  // MainControl::Instance() while it runs.
  for (const auto& furnish : HomeFeatures::Instance().furnishings) {
    furnish({*decor_slot, *shortcuts, *ui.m_bottomPanel, *overlay});
  }

  // These three must share a node: the controller gets ReturnSequence from its own node, and
  // ReturnSequence gets RewardFlyIn the same way. The widgets have to be complete here, since the
  // controller uses them from its creation on.
  root.Add<MainControl>(ui);
  root.Add<RewardFlyIn>();
  root.Add<ReturnSequence>();
}

}  // namespace orvane
