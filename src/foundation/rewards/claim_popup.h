#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

class RewardItem;

/// Tells a feature that its rewards have been claimed. The flag, whether they were doubled, is false for these popups.
using ClaimCallback = std::function<void(bool doubled)>;

/// What the full-screen reward popups share: a title, entries, and a line that asks for a tap. They only show rewards;
/// the feature grants them.
class ClaimPopup : public Component {
 public:
  struct Texts {
    Handle<Node> m_tilleObj;
    Handle<Label> m_continueText;
    Handle<Label> detailText;
  };

  explicit ClaimPopup(Texts texts) : texts_(std::move(texts)) {}

  /// Pops in the line under the title.
  void SetDetailText();
  void SetDetailText(Wording text);
  /// Ignored while the popup is busy.
  void OnPointerClick();

 protected:
  /// The popup is busy from this call until it says otherwise.
  virtual void OnTap() = 0;

  /// Takes taps from now on, and fits the texts to the screen.
  void Prepare(float fit_scale);
  void Keep(ClaimCallback action, BookStep step);
  RewardItem& AddEntry(const RewardStep& step, Vec2 position);
  int entry_count() const { return static_cast<int>(m_bookStep.list.size()); }
  void ShrinkTexts();
  /// Shrinks the entries away, each with a sparkle.
  void ClearEntries();
  bool hasCardPack() const;
  /// Opens the card packs one after another and then tells the feature, even if this popup has gone by then.
  void OpenCardPacks();
  /// Tells the feature, and ends the popup.
  void Finish();

  Texts texts_;
  BookStep m_bookStep;
  std::vector<Handle<Node>> m_rewardItmes;
  float m_scale = 1;
  bool busy_ = true;

 private:
  ClaimCallback m_action;
};

}  // namespace orvane
