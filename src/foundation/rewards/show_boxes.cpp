/*
 * Fills a preview bubble with reward cells and fits its frame around them. The public adders make
 * cells through AddCell, which appends to itemList, and finish in Arrange, which works out
 * columns, frame size and positions afresh from the whole list. Entries can therefore be added in
 * turn, and a caption keeps its room because captioned_ is read on each pass.
 */
#include "foundation/rewards/show_boxes.h"

#include <algorithm>

#include "foundation/cosmetics/cosmetic_views.h"
#include "foundation/kit/kit.h"
#include "foundation/rewards/reward_places.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {
namespace {

constexpr float kCell = 150;
constexpr float kIconSize = 120;
constexpr float kCosmeticSize = 110;
/// What the frame's width and height have beyond their cells.
constexpr Vec2 kMargins{120, 40};
constexpr int kMostInOneRow = 4;
constexpr float kCaptionHeight = 70;
/// In a single row, a count above this has no "x".
constexpr int kLargeCount = 100;

std::string CountText(const RewardStep& step, bool bare_large_counts) {
  // A negative count means unlimited use, so its size is shown instead of a number of pieces.
  if (step.num < 0) return RewardItem::SetUnlimitText(-step.num);
  // With bare_large_counts, 100 still reads "x100" while 101 reads "101".
  return fmt::format("{}{}", bare_large_counts && step.num > kLargeCount ? "" : "x", step.num);
}

}  // namespace

void ShowBoxes::SetReward(const std::vector<RewardStep>& list) {
  for (const RewardStep& step : list) AddEntry(step, true);
  // The extra cell outweighs the margin of 120, so Arrange finds one column for each entry: three
  // entries give 600, and 480 / 150 truncates to 3.
  Arrange(kCell * (list.size() + 1));
}

void ShowBoxes::SetReward2(const std::vector<RewardStep>& list) {
  for (const RewardStep& step : list) AddEntry(step, false);
  RetSetKuangSize();
}

void ShowBoxes::SetCaption(Wording caption) {
  if (!text()) return;
  ShowText(std::move(caption));
  text()->node().Show();
  captioned_ = true;
  Arrange(frame().size().x);
}

void ShowBoxes::AddAvator(int id) {
  widgets::Avatar(AddCell(), "Avatar", kCosmeticSize)->SetAvator(id);
  RetSetKuangSize();
}

void ShowBoxes::AddBanner(int id) {
  widgets::Banner(AddCell(), "bannerObj2", kCosmeticSize * 0.8f)->SetBanner(id);
  RetSetKuangSize();
}

void ShowBoxes::AddCharm(int id) {
  widgets::Charm(AddCell(), "CharmObj", kIconSize)->SetCharm(id);
  RetSetKuangSize();
}

void ShowBoxes::RetSetKuangSize() {
  const size_t count = itemList.size();
  if (count <= kMostInOneRow) return Arrange(frame().size().x);
  // Arrange turns these widths into 5, 4 or 3 columns: 840 / 150, 670 / 150 and 510 / 150,
  // truncated. Ten entries fill two rows; an eleventh starts a third.
  Arrange(count > 8 ? 960 : count > 6 ? 790 : 630);
}

Node& ShowBoxes::AddCell() {
  Node& cell = frame().AddChild(fmt::format("item{}", itemList.size()));
  // Each cell gets a separator, because only Arrange knows which cells end a row.
  kit::Text(cell, "separator", kit::kHeading.Sized(44).Colored(kit::kPaper.lip), "+");
  itemList.push_back(cell);
  return cell;
}

void ShowBoxes::AddEntry(const RewardStep& step, bool bare_large_counts) {
  const auto item = widgets::Reward(AddCell(), "reward", kIconSize, step);
  if (IsCardPackReward(step.type)) {
    item.Scale(1.1f);
  } else {
    item->m_numText->SetText(CountText(step, bare_large_counts));
  }
}

void ShowBoxes::Arrange(float width) {
  const int count = static_cast<int>(itemList.size());
  const int columns = std::max(1, static_cast<int>((width - kMargins.x) / kCell));
  // Rounds up: five entries in 3 columns give 7 / 3, so 2 rows. An empty bubble still keeps the
  // height of one row.
  const int rows = std::max(1, (count + columns - 1) / columns);
  const Vec2 pitch{(width - kMargins.x / 2) / columns, kCell};
  const float caption = captioned_ ? kCaptionHeight : 0;
  frame().SetSize({width, rows * kCell + kMargins.y + caption});
  // The caption takes its room above the entries, so the arrow's end stays where it was.
  frame().SetY(caption / 2);
  if (captioned_) {
    text()->node().SetSize({width - kMargins.x / 2, kCaptionHeight});
    text()->node().SetY(frame().size().y / 2 - kMargins.y / 4 - kCaptionHeight / 2);
  }
  const std::vector<Vec2> places = CentredRows(count, columns, pitch);
  for (int i = 0; i < count; ++i) {
    itemList[i]->SetPosition(places[i] - Vec2(0, caption / 2));
    Node& separator = itemList[i]->Child("separator");
    separator.SetX(pitch.x / 2);
    // Hidden after the last entry and at the end of a row, where no neighbour follows.
    separator.SetActive(i + 1 < count && (i + 1) % columns != 0);
  }
}

ShowBoxes& widgets::RewardBubble(NodeRef target, const std::vector<RewardStep>& list) {
  auto& bubble = Spawn<ShowBoxes>(ShowBoxes::kPath, target);
  list.size() <= kMostInOneRow ? bubble.SetReward(list) : bubble.SetReward2(list);
  bubble.PointAt(target);
  return bubble;
}

}  // namespace orvane
