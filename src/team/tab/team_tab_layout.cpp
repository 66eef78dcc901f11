/*
 * Builds the node trees of the home screen's team page and tab badge, the request spinner, the
 * floating tip and the two team popups. Registration only hands the build functions to
 * HomeFeatures and the catalog; each then builds under the node it is called with. The functions
 * find or create the widgets and pass handles to components, which hold the behaviour. On the team
 * page the tabs, the coin counter and the locked panel start hidden, and TeamControl holds them
 * from then on.
 */
#include "engine/animation/rig.h"
#include "engine/catalog/catalog.h"
#include "foundation/popups/ui_manager.h"
#include "foundation/widgets/counters.h"
#include "home/scene/home_features.h"
#include "team/shared/team_look.h"
#include "team/tab/team_control.h"
#include "team/tab/team_prompts.h"
#include "team/team_layouts.h"

namespace orvane {
namespace {

/// The crew, and what a team is good for.
void AddPitch(NodeRef parent) {
  kit::Rays(parent, "rays").At(0, 190).Size(620);
  kit::Picture(parent, "crew", "team/crew").At(0, 190).Size(760, 380);
  kit::Text(parent, "pitch", kit::kBody, Key("team_pitch")).At(0, -110).Size(740, 170);
  const auto perks = kit::Row(parent, "perks", 40).At(0, -290);
  for (const char* icon : {"icons/heart", "icons/gift", "team/cards"}) {
    kit::Picture(kit::Well(perks, "perk").Size(160), "icon", icon).Size(116);
  }
  // The clip finds its target by name, so "crew" must stay the name of the picture above.
  parent->Add<Rig>().Define("idle", clips::Float("crew", 8)).Loop("idle");
}

Built<Node> LockedPanel(Node& page) {
  const auto frame = kit::Panel(page, "workSoon", kit::Matte(team_look::kTone, 72, 14)).Size(920, 1130).At(0, -80);
  // The paper ends 210 above the frame's lower edge, at -565 + 210 = -355. The lock, which reaches
  // from -515 to -385, and the text beside it share the strip left free below.
  AddPitch(kit::Panel(frame, "paper", kit::Matte(kit::kPaper, 52, 0)).Fill({40, 210, 40, 40}));
  kit::Picture(frame, "lock", "icons/lock").At(-330, -450).Size(130);
  kit::Text(frame, "unlock", kit::Outlined(58), Key("team_locked")).At(70, -455).Size(640, 110);
  return Built(frame.node()).Hidden();
}

void BuildTeamPage(Node& page) {
  const auto title = team_look::Header(page, Key("home_tab_team"), team_look::kTone, "icons/shield");
  // It lies where the home page has its own, so that coins fly to the same place on both.
  const auto coins = widgets::CoinCounter(page, "teamCoins").Anchor(anchor::kTop).At(-220, -110).Scale(0.95f).Hidden();
  // The order matters: TeamTopBar selects its panels by position, 0 for join, 1 for create and 2
  // for search.
  const auto tabs = team_look::PageTabs(
      page, "TeamTopBar", {{"joinTab", "team_join"}, {"createTab", "team_create"}, {"searchTab", "team_search"}});
  page.Add<TeamControl>(TeamControl::Widgets{
      .m_topBar = tabs.Hidden().node().Add<TeamTopBar>(tabs),
      .m_workSoon = LockedPanel(page),
      .m_coinBar = coins.node(),
      .m_titleObj = title.node(),
  });
}

void AddTabBadge(const HomeSpots& spots) {
  // The tab is taken by the number of its page, so the tabs must stand in the order of HomePage.
  Node& tab = spots.tabs.Child(static_cast<int>(HomePage::kTeam));
  kit::Badge(tab, "teamBadge", "").At(62, 54).Size(50).node().Add<TeamMessageTip>();
}

void BuildSpinner(Node& root) {
  // The root fills the screen and takes the touches itself, so that nothing under it can be
  // pressed while the small plate shows.
  Built(root).Fill().Hittable();
  kit::Spinner(kit::Panel(root, "plate", kit::Flat(kit::kShade.WithAlpha(0.65f), 56)).Size(220), "spinner");
}

void BuildInvitation(Node& root) {
  const auto popup = kit::Popup(root, {.title = Key("home_tab_team"), .size = {920, 1240}, .tone = team_look::kTone});
  AddPitch(popup.paper);
  root.Add<JoinTeamLayer>(popup.close, kit::TextButton(popup.footer, "joinBtn", Key("team_join")));
  root.Add<UIInterface>();
}

void BuildChangeName(Node& root) {
  constexpr int kLongestName = 16;
  const auto popup = kit::Popup(root, {.title = Key("profile_name"), .size = {920, 820}, .tone = team_look::kTone});
  kit::Picture(popup.paper, "pencil", "icons/pencil").At(0, 90).Size(180);
  const auto field = kit::Field(popup.paper, "nameInput", Key("profile_name")).At(0, -100).Size(700, 116);
  // The limit is set on the field because ChangeName::OnContinue turns down an empty name but does
  // not check for a long one.
  field->SetMaxLength(kLongestName);
  root.Add<ChangeName>(ChangeName::Widgets{
      .m_closeBtn = popup.close,
      .m_continueBtn = kit::TextButton(popup.footer, "continueBtn", Key("purchase_continue")),
      .m_nameInput = field,
  });
}

}  // namespace

void RegisterTeamTabLayouts() {
  // Meant to run once: the page is assigned to its slot, but the badge is appended, so a second
  // call would put two badges on the tab.
  HomeFeatures::Instance().pages[HomePage::kTeam] = BuildTeamPage;
  HomeFeatures::Instance().furnishings.push_back(AddTabBadge);
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(RequestSpinner::kPath, BuildSpinner);
  catalog.AddLayout(TeamControl::kTipPath, [](Node& root) { team_look::FloatingNote(root); });
  catalog.AddScreen(JoinTeamLayer::kPath, BuildInvitation);
  catalog.AddScreen(ChangeName::kPath, BuildChangeName);
}

}  // namespace orvane
