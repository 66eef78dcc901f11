#pragma once

#include <array>

#include "engine/ui/button.h"
#include "foundation/rewards/reward_widgets.h"
#include "offers/shared/offer_popup.h"

namespace orvane {

/// Celebrates each hundredth level with three equal boxes: buying the first unlocks the other two. It saves no state
/// of its own.
class HundredLevelPack : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/pack/100LvPack";
  static constexpr int kFreeBoxes = 2;

  struct Widgets {
    Handle<Button> m_closeBtn;
    Handle<BuyBtnPrice> m_payBtn;
    /// Each has a child "lock".
    std::array<Handle<Button>, kFreeBoxes> freeBtns;
    /// The paid box and the free ones, each with the children "open" and "closed".
    std::array<Handle<Node>, 1 + kFreeBoxes> banRoots;
    Handle<Label> titleText;
    Handle<RewardList> contents;
  };

  explicit HundredLevelPack(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  void BuyGoods();
  void OnFreeEvent(int free_box);
  void OnCloseEvent2();
  Task RewardBox(Handle<Node> box);
  void UnlockFreeBtn(Node& padlock);

  Widgets ui_;
  bool isUnlock = false;
  int free_boxes_opened_ = 0;
};

/// Asks once more before the hundred-level pack, its `preObj`, is given up.
class HundredLevelLastChance : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/pack/100LvLastChance";

  HundredLevelLastChance(Handle<Button> go_back, Handle<Button> give_up) : returnBtn(go_back), giveUpBtn(give_up) {}

 private:
  void OnCreated() override;
  void OnGiveUpEvent();

  Handle<Button> returnBtn;
  Handle<Button> giveUpBtn;
};

void BuildHundredLevelPack(Node& root);
void BuildHundredLevelLastChance(Node& root);

}  // namespace orvane
