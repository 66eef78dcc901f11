#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/kit/theme.h"
#include "foundation/rewards/reward_widgets.h"

namespace orvane {

/// One stage of a reward track. A tap previews its chest, or explains that the stage is still locked.
class BookItem : public Component {
 public:
  struct Widgets {
    Handle<Label> m_levelText;
    Handle<RewardItem> m_rewardItem;
    Handle<Node> m_gouObj;    ///< The tick.
    Handle<Node> m_suoObj;    ///< The lock.
    Handle<Node> m_levelDot;  ///< A kit panel on the track's line.
    Handle<Button> m_bgBtn;
  };

  explicit BookItem(Widgets widgets) : ui_(std::move(widgets)) {}

  void InitData(int level, const RewardStep& reward);
  void InitBox(int level, std::vector<RewardStep> list, int kind);
  void SetCompleted();
  void SetUnlock() { ui_.m_suoObj->Hide(); }
  Node& dot() const { return *ui_.m_levelDot; }
  Node& card() const { return ui_.m_bgBtn->node(); }

  bool hasShowTip = true;

 private:
  void OnCreated() override { ui_.m_bgBtn->OnClick(this, &BookItem::Explain); }
  void Explain();

  Widgets ui_;
  std::vector<RewardStep> m_rewardList;
};

/// How a track's rows look: a line down the track, a numbered dot on it, and a card with the reward.
struct TrackRowLook {
  /// Of the dot.
  kit::Tone tone;
  Color line;
  Vec2 size;
  float line_width;
  float dot;
  Vec2 card;
  float reward;
  float number;
  float tick;
  float lock;
  /// A lighter stripe down the line.
  bool shine = false;
};

/// Adds a row to a track's scroll content, which lists its children from the top.
BookItem& AddTrackRow(Node& content, const TrackRowLook& look);

}  // namespace orvane
