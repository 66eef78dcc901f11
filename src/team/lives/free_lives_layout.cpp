/*
 * Builds the two popups about lives from teammates and the row for a single life. Both popups
 * share a frame, a request button and the picture for an empty list, and differ in height and in
 * whether they have a list. RegisterFreeLivesLayouts enters the builders in the Catalog under the
 * paths of their components.
 */
#include "engine/catalog/catalog.h"
#include "foundation/popups/popup_roots.h"
#include "team/lives/free_lives.h"
#include "team/shared/team_look.h"
#include "team/shared/team_screens.h"
#include "team/team_layouts.h"

namespace orvane {
namespace {

kit::PopupParts LivesPopup(Node& root, float height) {
  return kit::Popup(root, {.title = Key("team_lives"), .size = {920, height}, .tone = kit::kRose});
}

Built<Button> RequestButton(NodeRef footer) {
  return kit::IconTextButton(footer, "askTeamBtn", "icons/heart", Key("team_request")).Size(600, 170);
}

Built<Node> NothingToCollect(NodeRef paper) {
  const auto frame = Group(paper, "nothing");
  kit::Rays(frame, "rays", kit::kRose.top).At(0, 110).Size(440);
  kit::Picture(frame, "letter", "team/letter").At(0, 110).Size(300);
  kit::Text(frame, "Text", kit::kBody, Key("team_no_lives")).At(0, -190).Size(720, 180);
  return frame;
}

void BuildFreeLives(Node& root) {
  const auto popup = LivesPopup(root, 1340);
  // The empty-list picture starts hidden; InitView shows it when no life is left to collect. The
  // list begins 130 below the top to clear the total.
  root.Add<FreeLives>(
      popup.close, RequestButton(popup.footer),
      FreeLives::Widgets{
          .m_totalText = kit::Counter(popup.paper, "total", "icons/heart").Anchor(anchor::kTop).At(0, -72)->label(),
          .m_scrollRect = kit::List(popup.paper, "lives").Fill({.bottom = 20, .top = 130}),
          .m_frame = NothingToCollect(popup.paper).At(0, -50).Hidden(),
      });
}

void BuildNoFreeLives(Node& root) {
  const auto popup = LivesPopup(root, 1060);
  // Stays visible, as this popup has no list that could replace it.
  NothingToCollect(popup.paper);
  root.Add<FreeLives0>(popup.close, RequestButton(popup.footer));
}

void BuildLifeRow(Node& root) {
  Built(root.Add<RoundedBox>(kit::Flat(kit::kWellColor))).Size(770, 150);
  // LiveItem copies this heart picture for the flight and places the first burst on it.
  root.Add<LiveItem>(kit::Text(root, "name", kit::kHeading.Sized(48).Left()).At(-65, 0).Size(340, 70),
                     kit::TextButton(root, "addBtn", Key("reward_claim")).At(245, 0).Size(240, 112),
                     kit::Picture(root, "heart", "icons/heart").At(-305, 0).Size(110).node());
}

void OpenSampleLives() {
  int id = 0;
  // Ids run from -1 to -4 so that each row has its own, which the map of flying hearts relies on.
  // The records go in before the popup opens because InitView reads them from the profile.
  for (const char* name : {"Maple", "Juniper", "Clover", "Pip"}) {
    TeamProfile().helpInfoList.push_back({.id = --id, .userName = name});
  }
  OpenPopup(FreeLives::kPath);
}

}  // namespace

void RegisterFreeLivesLayouts() {
  Catalog& catalog = Catalog::Instance();
  catalog.AddLayout(LiveItem::kPath, BuildLifeRow);
  catalog.AddScreen(FreeLives::kPath, BuildFreeLives, OpenSampleLives);
  catalog.AddScreen(FreeLives0::kPath, BuildNoFreeLives);
}

}  // namespace orvane
