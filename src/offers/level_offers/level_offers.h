#pragma once

#include <array>
#include <vector>

#include "offers/shared/offer_look.h"
#include "offers/shared/offer_popup.h"

namespace orvane {

/// Offers boosters in place of the start popup of a super-hard level; closing it leads on to that popup.
class HardLevelOffer : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/pack/HardLevelOffer";

  HardLevelOffer(Handle<Button> close, PackCard card) : m_closeBtn(close), card_(std::move(card)) {}

 private:
  void OnCreated() override;
  void OnCloseEvent2();

  Handle<Button> m_closeBtn;
  PackCard card_;
};

/// Shows how near the level's targets were, and sells one of two packs with which to go on.
class SecondChanceCtrl : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/pack/SecondChance";

  struct Widgets {
    Handle<Button> closeBtn;
    PackCard small;
    PackCard large;
    /// Hidden at first, and each with a hidden child "tick".
    std::vector<Handle<Image>> m_targetBox;
  };

  explicit SecondChanceCtrl(Widgets widgets) : ui_(std::move(widgets)) {}

  void Init(Callback on_bought, Callback on_closed);
  /// Once for each of the level's targets, in their order, right after creating the popup.
  void AddDoneList(bool reached) { m_targetDone.push_back(reached); }

 private:
  void OnCreated() override;
  void OnStarted() override { InitTarget(); }
  void InitTarget();
  void Offer(const PackCard& card, const RewardConfig& pack);
  void BuyGoods(const RewardConfig& pack, GiftID gift);
  void OnCloseEvent2();

  Widgets ui_;
  Callback callBack;
  Callback closeCallBack;
  std::vector<bool> m_targetDone;
};

void BuildHardLevelOffer(Node& root);
void BuildSecondChance(Node& root);

}  // namespace orvane
