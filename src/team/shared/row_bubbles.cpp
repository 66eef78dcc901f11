/*
 * Opens small bubbles beside a list row: Open spawns the bubble under the row, hands it the id it
 * needs, and PopIn turns it to the side with room. A press on its button goes through OnPressed to
 * the popup that the derived bubble leads to.
 */
#include "team/shared/row_bubbles.h"

#include "foundation/audio/audio_manger.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "foundation/widgets/bubble.h"
#include "team/info/confirmations.h"
#include "team/info/team_info.h"

namespace orvane {

RowBubble::Arrow RowBubble::ArrowFor(const Node& row) {
  constexpr float kLowOnScreen = -2;  // World units.
  return row.world_position().y > kLowOnScreen ? Arrow::kUp : Arrow::kDown;
}

void RowBubble::OnCreated() {
  CloseOnNextTouch(this);
  ui_.m_viewBtn->OnClick(this, [this] {
    AudioManger::PlaySound("button");
    OnPressed();
  });
}

void RowBubble::PopIn(Arrow arrow) {
  // The place is read before the pivot changes and set again after it, so the bubble's body moves
  // around a fixed point. A pivot height of 1.2 lies above the top edge, which hangs the body
  // below that point; -0.2 lies under the bottom edge and stands it above.
  const Vec2 place = node().local_position();
  node().SetPivot({0.25f, arrow == Arrow::kUp ? 1.2f : -0.2f});
  node().SetLocalPosition(place);
  ui_.m_upObj->SetActive(arrow == Arrow::kUp);
  ui_.m_downObj->SetActive(arrow == Arrow::kDown);
  Utils::PopScaleSoon(this);
}

void ViewTeam::Open(NodeRef row, NodeRef target, int team) {
  auto& bubble = Spawn<ViewTeam>(kPath, row);
  bubble.node().SetWorldPosition(target->world_position());
  bubble.Show(ArrowFor(*row), team);
}

void ViewTeam::Show(Arrow arrow, int team) {
  teamId = team;
  PopIn(arrow);
}

void ViewTeam::OnPressed() {
  // Below the level that opens teams, a press gives a tip instead of the window.
  if (Global().curLevel < kTeamsFromLevel) return Utils::ShowGuideTip(Key("Unlock Level 21!"));
  OpenTeamPopup<TeamInfo>().InitOtherTeamInfo(teamId);
}

void KickOutView::Open(NodeRef row, int id, std::string name) {
  auto& bubble = Spawn<KickOutView>(kPath, row);
  bubble.userId = id;
  bubble.userName = std::move(name);
  bubble.PopIn(ArrowFor(*row));
}

void KickOutView::OnPressed() { OpenTeamPopup<KickLayer>().InitKickUserId(userId, userName); }

}  // namespace orvane
