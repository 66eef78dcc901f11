/*
 * Builds the row of a found team and the join and search panels, and registers them under the
 * paths that their components declare. The components get handles to the widgets and set up their
 * behaviour themselves.
 */
#include "engine/catalog/catalog.h"
#include "team/find/team_finders.h"
#include "team/shared/team_look.h"
#include "team/team_layouts.h"

namespace orvane {
namespace {

void BuildTeamRow(Node& root) {
  team_look::Card(root, team_look::kRowHeight);
  root.Add<TeamListItem>(TeamListItem::Widgets{
      .m_nameText = kit::Text(root, "teamName", kit::kHeading.Sized(50).Left()).At(-145, 4).Size(380, 76),
      .m_iconImage = team_look::Logo(root, 140).At(-425, 4),
      .m_capacityText = team_look::Figure(root, "capacity", Key("team_members")).At(155, 4)->label(),
      .m_viewBtn = kit::TextButton(root, "viewBtn", Key("offer_view")).At(382, 4).Size(226, 116),
  });
}

/// The crew over a few words, in the middle of an empty list.
Built<Node> Placard(NodeRef parent, std::string_view name, std::string_view key) {
  const auto placard = Group(parent, name);
  // The rays and the crew share one centre, 220 above the middle. The text ends at -110 - 100 =
  // -210, which leaves the space below it for a button.
  kit::Rays(placard, "rays", team_look::kTone.top).At(0, 220).Size(800);
  kit::Picture(placard, "crew", "team/crew").At(0, 220);
  kit::Text(placard, "Text", kit::kNote.Sized(50), Key(key)).At(0, -110).Size(860, 200);
  return placard;
}

void BuildJoinPanel(Node& root) {
  root.Fill({.top = team_look::kPanelTop});
  root.Add<TeamJoinView>(kit::List(root, "teams"));
}

void BuildSearchPanel(Node& root) {
  constexpr int kLongestKeyword = 20;
  // Both the list's top inset and the bar's position come from this, so the two move together. The
  // bar's middle lies 75 below the top.
  constexpr float kBarHeight = 150;
  root.Fill({.top = team_look::kPanelTop});
  const auto list = kit::List(root, "teams").Fill({.top = kBarHeight});
  const auto intro = Placard(root, "intro", "team_search_intro");
  const auto bar = Group(root, "bar").Anchor(anchor::kTop).At(0, -kBarHeight / 2);
  // On the bar the field ends at 124, the clear button runs from 142 to 238, and search starts at
  // 256, with gaps of 18. The Show button is a child of the intro, so hiding the intro hides it as
  // well.
  const TeamSearchView::Widgets widgets{
      .m_nameInput =
          team_look::CheckedField(bar, "keyword", Key("team_name"), kLongestKeyword).At(-196, 0).Size(640, 116),
      .m_searchBtn = kit::TextButton(bar, "searchBtn", Key("team_search")).At(386, 0).Size(260, 120),
      .m_xxBtn = kit::CloseButton(bar, "clearBtn").At(190, 0).Size(96),
      .m_showBtn = kit::TextButton(intro, "showBtn", Key("team_show"), kit::kReward).At(0, -330).Size(620, 160),
      .m_txtObj = intro,
      .m_searchTxt = team_look::FloatingNote(root.AddChild("hint"), Key("team_search_hint")).Hidden().node(),
  };
  root.Add<TeamSearchView>(list, widgets);
}

}  // namespace

void RegisterTeamFinderLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(TeamListItem::kPath, BuildTeamRow);
  catalog.AddLayout(TeamJoinView::kPath, BuildJoinPanel);
  catalog.AddLayout(TeamSearchView::kPath, BuildSearchPanel);
}

}  // namespace orvane
