#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/built.h"
#include "engine/scene/task.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

inline constexpr int kChestKinds = 6;

/// "Reward/box_3_small".
std::string SmallChestPath(int kind);
/// A bundle as one list: its coins, its entries, and its unlimited lives.
std::vector<RewardStep> RewardStepsOf(const RewardConfig& bundle);

/// An icon with a count under it. Its kinds differ in how they word the count, and none of them grants anything.
class RewardView : public Component {
 public:
  /// The side of the icon at scale 1.
  static constexpr float kSize = 190;

  RewardView(Handle<Image> icon, Handle<Label> count) : m_iconImage(icon), m_numText(count) {}

  Handle<Image> m_iconImage;
  Handle<Label> m_numText;

  /// The count is no wider than this, whatever the view's size; 0 leaves it to the size.
  void SetCountWidth(float width);
  float count_width() const { return count_width_; }

 protected:
  void Display(std::string_view picture, const std::string& count);

 private:
  float count_width_ = 0;
};

/// The usual view of an entry: "x3", "500", "15m", "2h". Its first child is a glow, which is hidden until ShowGlow.
class RewardItem : public RewardView {
 public:
  static constexpr std::string_view kPath = "Reward/rewardItem";
  using RewardView::RewardView;

  void InitStep(const RewardStep& step);
  /// With the icon at its picture's own size.
  void InitNewStep(const RewardStep& step);
  /// Kinds above 6 look like 6.
  void InitBox(int kind);
  void InitCardPack(int pack);
  /// A tier's chest, or its first reward when it has none.
  void InitTier(const BookStep& tier);
  void ShowGlow(float scale = 1);
  /// Doubles `m_step` before the player's eyes, which takes 0.7 s. The list that it came from stays as it was.
  Task SetDouble(Callback on_done = {});

  /// "45m" below an hour, else whole hours: "2h".
  static std::string SetUnlimitText(int minutes);

  RewardStep m_step;
};

/// The view of packs and passes, whose callers choose between a count and a time.
class RewardIcon : public RewardView {
 public:
  static constexpr std::string_view kPath = "Assets/Module/pass/Prefabs/rewardIcon1";
  using RewardView::RewardView;

  /// InitUnlimit for a count of 0 or less, else InitTool.
  void InitStep(const RewardStep& step);
  void InitTool(RewardType type, int num);
  /// `num` is minutes, negated.
  void InitUnlimit(RewardType type, int num);
  void InitBox(int kind);
  void SetCardPack(int pack);
};

/// Shows what was just won: "+50" for coins, and times always in minutes.
class RewardGet2 : public RewardView {
 public:
  static constexpr std::string_view kPath = "Assets/Module/pass/Prefabs/rewardGet2";
  using RewardView::RewardView;

  void Init(RewardType type, int num);
};

/// Shows a reward as one picture that has the count painted in.
class RewardGet : public Component {
 public:
  explicit RewardGet(Handle<Image> icon) : m_iconImage(icon) {}
  void Init(RewardType type, int num);

  Handle<Image> m_iconImage;
};

/// Shows a list of rewards in centred rows, as large as its node's rectangle allows.
class RewardList : public Component {
 public:
  explicit RewardList(float largest_icon) : largest_icon_(largest_icon) {}

  /// Replaces what was shown.
  void Set(const std::vector<RewardStep>& list);
  void Set(const RewardConfig& bundle) { Set(RewardStepsOf(bundle)); }
  const std::vector<Handle<RewardItem>>& items() const { return items_; }

 private:
  float largest_icon_;
  std::vector<Handle<RewardItem>> items_;
};

namespace widgets {

/// A RewardItem whose icon is `size` wide at scale 1. Without a step it waits for InitStep.
Built<RewardItem> Reward(NodeRef parent, std::string_view name, float size = RewardView::kSize, RewardStep step = {});
/// A row, or as many rows as suit `area`: `widgets::Rewards(paper, "rewards", {700, 200})->Set(bundle)`.
Built<RewardList> Rewards(NodeRef parent, std::string_view name, Vec2 area, float largest_icon = RewardView::kSize);
/// Slowly turning rays with twinkling stars, to stand behind a prize.
Built<Node> PrizeLight(NodeRef parent, std::string_view name, float diameter);

}  // namespace widgets
}  // namespace orvane
