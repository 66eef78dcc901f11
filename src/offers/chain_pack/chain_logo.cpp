/*
 * Shows progress along the chain pack's logo track, as a bar that fills when a logo flies into it
 * and as a panel listing the levels. The bar copies the saved progress once in InitBar and then
 * advances its own copy, shown_, as flights land. Flights wait for one another, so each level
 * fills and pays out in turn. The panel reads the saved progress directly when it starts.
 */
#include "offers/chain_pack/chain_logo.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "foundation/hooks/card_pack_hook.h"
#include "foundation/state/global.h"
#include "foundation/util/utils.h"
#include "home/books/book_item.h"
#include "offers/packs/pack_manager.h"
#include "offers/shared/offer_effects.h"

namespace orvane {
namespace {

constexpr double kFillSeconds = 0.5;
constexpr double kFlightSeconds = 0.6;
constexpr float kRewardLift = 0.4f * kCanvasUnitsPerWorldUnit;
constexpr int kScatterPerReward = 10;
/// The track's first two rows show one reward each, and its top row is always this chest.
constexpr int kRowsShowingOneReward = 2;
constexpr int kLastLevelChest = 1;

}  // namespace

void CicleLogoBar::InitBar() {
  ui_.m_barBtn->OnClick(this, [this] { ui_.m_logoPanel->Show(); });
  shown_ = {Packs().cicle_logo_level, Packs().cicle_logo_count};
  ShowLevel();
}

void CicleLogoBar::ShowLevel() {
  // A finished track has no level to look up, so this must return before the lookup below.
  if (shown_.completed()) {
    ui_.m_loadBarCtrl->SetPercent(1);
    ui_.m_loadBarCtrl->text->SetText(Key("chain_pack_completed"));
    return ui_.m_rewardItem->node().Hide();
  }
  const BookStep& level = At(ChainLogoLevels(), shown_.level);
  ui_.m_loadBarCtrl->SetCount(shown_.points, level.needs);
  ui_.m_rewardItem->InitTier(level);
}

void CicleLogoBar::FillTo(int points) {
  // Only valid while the track is unfinished. With 2 points of 5 needed, the bar fills to 0.4 and
  // reads 2/5.
  const int needs = At(ChainLogoLevels(), shown_.level).needs;
  ui_.m_loadBarCtrl->FillPercent(static_cast<float>(points) / needs, kFillSeconds);
  ui_.m_loadBarCtrl->text->SetText(fmt::format("{}/{}", points, needs));
}

void CicleLogoBar::FlyLogo(Handle<Node> source) {
  // The new flight receives the previous one, and so forms a queue.
  if (!shown_.completed()) flight_ = Fly(source, flight_);
}

Task CicleLogoBar::Fly(Handle<Node> source, Task earlier_flight) {
  co_await Seconds(0.6);
  // The copy is the bar's own, so that it leaves with the popup, and is lifted over the row.
  const Handle<Node> logo = CopyPictures(ui_.logoObj, this);
  logo->SetSortOrder(1);
  // The source may be gone after the wait.
  if (source) logo->SetCanvasPosition(source->canvas_position());
  Utils::PopScale(logo, 0, 0.8f);
  co_await Seconds(0.3);
  StopTweens(logo);
  ScaleTo(logo, 1, kFlightSeconds);
  co_await MoveTo(logo, ui_.logoObj->world_position(), kFlightSeconds, Space::kWorld).With(Ease::kInBack);
  logo->Destroy();

  // Logos may be in the air together, but their progress is added in order. Without this wait, two
  // flights could work from the same shown_ and overlap their fills.
  co_await earlier_flight;
  // The earlier flight may have just finished the track.
  if (shown_.completed()) co_return;
  const ChainLogoTrack reached = shown_.AfterStep();
  if (reached.level > shown_.level) {
    FillTo(ChainLogoLevels()[shown_.level].needs);
    co_await Seconds(kFillSeconds);
    // This must come before shown_ moves on, because it pays the level just filled. It is not
    // awaited; the fixed second below gives it time to show.
    RewardItem(ChainLogoLevels()[shown_.level]);
    co_await Seconds(1);
    // The new level is first shown empty, so that the bar fills from zero to the points reached.
    shown_ = {reached.level, 0};
    ShowLevel();
  }
  shown_ = reached;
  if (!shown_.completed()) FillTo(shown_.points);
}

Task CicleLogoBar::RewardItem(BookStep level) {
  // The scatter widens with the number of rewards: three of them spread up to 30 to either side.
  const int scatter = kScatterPerReward * static_cast<int>(level.list.size());
  for (const RewardStep& reward : level.list) {
    const Vec2 offset{CosmeticRng().Int(-scatter, scatter), kRewardLift};
    FloatRewardIcon(reward, ui_.m_rewardItem->node().canvas_position() + offset);
    co_await Seconds(0.15);
    if (!IsCardPackReward(reward.type)) continue;
    // The card pack's icon gets time to rise before the pack opens over it.
    co_await Seconds(0.7);
    CardPackHook::Instance().open(*Global().UIRoot, CardPackNumber(reward.type), [] {});
  }
}

void CicleLogoPanel::OnStarted() {
  Touches(this).on_click.Add(this, [this](const Pointer&) { node().Hide(); });
  const int current = Packs().cicle_logo_level;
  Handle<Node> focus;
  for (int level = 0; level < kChainLogoLevels; ++level) {
    const BookStep& step = At(ChainLogoLevels(), level);
    BookItem& row = AddCicleLogoRow(m_scrollRect->content());
    // Each new row goes to the front of the list, so the first level ends at the bottom and the
    // last one at the top.
    row.node().SendToBack();
    row.hasShowTip = false;  // That tip speaks of books.
    if (level == kChainLogoLevels - 1) {
      row.InitBox(level + 1, step.list, kLastLevelChest);
    } else if (step.boxKind > 0 && level >= kRowsShowingOneReward) {
      row.InitBox(level + 1, step.list, step.boxKind);
    } else {
      // Only the first reward is shown, so the step must have at least one.
      row.InitData(level + 1, At(step.list, 0));
    }
    // The last match wins: the current level, or the top row when progress is past the last level.
    if (level <= current) focus = row.node();
    if (level < current) row.SetCompleted();
    if (level != current) continue;
    row.SetUnlock();
    m_guangObj->SetParent(row.node(), Keep::kLocalPlace);
    m_guangObj->SetLocalPosition(row.dot().local_position());
    // The glow is moved into the current row and placed behind its other parts.
    m_guangObj->SendToBack();
    m_guangObj->Show();
  }
  // The offset is set after the loop, when the rows that determine it are all in place.
  if (focus) m_scrollRect->SetOffset(m_scrollRect->OffsetOf(focus));
}

}  // namespace orvane
