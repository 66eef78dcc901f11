/*
 * Turns reward steps into a picture and a worded count. The sign of `num` carries the meaning
 * throughout: above zero it is a number of pieces, otherwise minutes with the sign reversed. The
 * icon-and-count views pass their choice to RewardView::Display, while RewardGet picks one
 * finished picture. RewardList makes a RewardItem for each step and finds the grid in which the
 * icons come out largest.
 */
#include "foundation/rewards/reward_widgets.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "foundation/rewards/reward_places.h"
#include "foundation/util/time_format.h"

namespace orvane {
namespace {

constexpr int kMinutesPerHour = 60;

// The inverse of CardPackNumber: pack 3 gives 12 + 3 - 1 = 14, which is cardPack_3. The pack is
// not checked, so it must be 1 to 6.
RewardType CardPackType(int pack) { return RewardType{static_cast<int>(RewardType::cardPack_1) + pack - 1}; }

std::string PieceCount(RewardType type, int num) {
  return type == RewardType::Coin ? std::to_string(num) : fmt::format("x{}", num);
}

std::string CountOrTime(const RewardStep& step) {
  // Zero falls on the time side and reads as 0 minutes.
  return step.num > 0 ? PieceCount(step.type, step.num) : RewardItem::SetUnlimitText(-step.num);
}

}  // namespace

std::string SmallChestPath(int kind) { return fmt::format("Reward/box_{}_small", kind); }

std::vector<RewardStep> RewardStepsOf(const RewardConfig& bundle) {
  std::vector<RewardStep> steps;
  if (bundle.coin > 0) steps.push_back({RewardType::Coin, bundle.coin});
  steps.insert(steps.end(), bundle.list.begin(), bundle.list.end());
  // The bundle holds positive minutes and a step negative ones, so 30 becomes -30; without the
  // sign it would read as 30 pieces.
  if (bundle.unlimitLife > 0) steps.push_back({RewardType::limitLife, -bundle.unlimitLife});
  return steps;
}

void RewardView::Display(std::string_view picture, const std::string& count) {
  m_iconImage->SetPicture(picture);
  // Undoes the 0.9 that SetCardPack leaves on the icon, so a view can be reused for another
  // reward.
  m_iconImage->node().SetScale(1);
  m_numText->SetText(count);
  m_numText->node().SetActive(!count.empty());
}

void RewardView::SetCountWidth(float width) {
  count_width_ = width;
  // The width is read by the layout callback, so the view needs a new layout to take it up.
  node().RequestLayout();
}

void RewardItem::InitStep(const RewardStep& step) {
  // Kept for SetDouble. Showing a box or a card pack by number leaves the former step in place.
  m_step = step;
  Display(RewardIconPath(step.type), IsCardPackReward(step.type) ? "" : CountOrTime(step));
}

void RewardItem::InitNewStep(const RewardStep& step) {
  InitStep(step);
  // Must follow InitStep, because the native size is that of the picture now set.
  m_iconImage->UseNativeSize();
}

void RewardItem::InitBox(int kind) { Display(SmallChestPath(std::min(kind, kChestKinds)), ""); }

void RewardItem::InitCardPack(int pack) { Display(RewardIconPath(CardPackType(pack)), ""); }

void RewardItem::InitTier(const BookStep& tier) {
  tier.boxKind > 0 ? InitBox(tier.boxKind) : InitStep(At(tier.list, 0));
}

void RewardItem::ShowGlow(float scale) {
  // Relies on the glow being the first child that BuildView adds.
  Node& glow = node().Child(0);
  glow.Show();
  glow.SetScale(scale);
}

Task RewardItem::SetDouble(Callback on_done) {
  ScaleTo(m_numText, 0.f, 0.2);
  co_await Seconds(0.2);
  // The text changes while its scale is 0, so the player sees no jump. Doubling works for times as
  // well: -15 becomes -30, shown as 30 minutes.
  InitStep({m_step.type, m_step.num * 2});
  ScaleTo(m_numText, 1.1f, 0.2);
  co_await Seconds(0.2);
  ScaleTo(m_numText, 1.f, 0.1);
  co_await Seconds(0.3);
  if (on_done) on_done();
}

std::string RewardItem::SetUnlimitText(int minutes) {
  // Hours are rounded down: 59 stays in minutes, 60 gives 1 hour, and so does 90.
  return minutes < kMinutesPerHour ? FormatInUnits(TimeUnits::kMinutes, minutes)
                                   : FormatInUnits(TimeUnits::kHours, minutes / kMinutesPerHour);
}

void RewardIcon::InitStep(const RewardStep& step) {
  step.num > 0 ? InitTool(step.type, step.num) : InitUnlimit(step.type, step.num);
}

void RewardIcon::InitTool(RewardType type, int num) {
  // Packs leave here because they show no count.
  if (IsCardPackReward(type)) return SetCardPack(CardPackNumber(type));
  Display(RewardIconPath(type), PieceCount(type, num));
}

void RewardIcon::InitUnlimit(RewardType type, int num) {
  Display(RewardIconPath(type), RewardItem::SetUnlimitText(-num));
}

void RewardIcon::InitBox(int kind) { m_iconImage->SetPicture(SmallChestPath(kind)); }

void RewardIcon::SetCardPack(int pack) {
  Display(RewardIconPath(CardPackType(pack)), "");
  m_iconImage->node().SetScale(0.9f);
}

void RewardGet2::Init(RewardType type, int num) {
  const auto count = [&]() -> std::string {
    if (IsCardPackReward(type)) return "";
    if (type == RewardType::Coin) return fmt::format("+{}", num);
    // No change to hours here: -120 reads as 120 minutes.
    return num > 0 ? PieceCount(type, num) : FormatInUnits(TimeUnits::kMinutes, -num);
  };
  Display(RewardIconPath(type), count());
}

void RewardGet::Init(RewardType type, int num) {
  const auto show = [this](const std::string& name) { m_iconImage->SetPicture("UI/dreampass/reward/" + name); };
  // The amount is part of the picture's name, so art must exist for the exact number: 3 of TNT is
  // "tool2_3", and 15 minutes of it "tool2_unlimit_15". Types that match no branch keep the
  // picture they had.
  if (type < RewardType::Coin) {
    show(fmt::format("tool{}_{}{}", static_cast<int>(type), num > 0 ? "" : "unlimit_", std::abs(num)));
  } else if (type == RewardType::limitLife) {
    show(fmt::format("heart{}", -num));
  } else if (type == RewardType::Coin) {
    show(fmt::format("coins{}", num));
  }
  m_iconImage->UseNativeSize();
}

void RewardList::Set(const std::vector<RewardStep>& list) {
  constexpr float kIconShare = 0.86f;
  // The list is emptied before its nodes are destroyed, and a handle is tested first because its
  // node may already be gone.
  for (const Handle<RewardItem>& item : std::exchange(items_, {})) {
    if (item) item->node().Destroy();
  }
  const int count = static_cast<int>(list.size());
  const Vec2 area = node().size();

  // The fewest rows that give the largest icons.
  int columns = count;
  float icon = 0;
  Vec2 pitch{0, 0};
  for (int rows = 1; rows <= count; ++rows) {
    // Rounded up: 5 entries in 2 rows need 3 across.
    const int across = (count + rows - 1) / rows;
    const Vec2 cell = area / Vec2(across, rows);
    const float fitting = std::min({cell.x * kIconShare, cell.y * kIconShare, largest_icon_});
    // A tie keeps the fewer rows. For 5 entries in 700 × 200 with icons up to 190, one row allows
    // 140 × 0.86 = 120 and two rows only 100 × 0.86 = 86, so one row stays.
    if (fitting <= icon) continue;
    columns = across;
    icon = fitting;
    // Capped by the icon's size, so a few entries stand together instead of spreading over the
    // whole area.
    pitch = glm::min(cell, icon * Vec2(1.4f, 1.2f));
  }

  // An empty list arrives with 0 columns, which is harmless because CentredRows then divides
  // nothing.
  const std::vector<Vec2> places = CentredRows(count, columns, pitch);
  // A count is wider than its icon, and in some languages a time needs all of it: kept inside the item's share of
  // the row, so that it does not run into its neighbour or past the edge.
  const float count_width = std::min(pitch.x, area.x) * kIconShare;
  for (int i = 0; i < count; ++i) {
    items_.push_back(widgets::Reward(this, fmt::format("reward{}", i), icon, list[i]).At(places[i]));
    items_.back()->SetCountWidth(count_width);
  }
}

}  // namespace orvane
