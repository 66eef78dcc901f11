#pragma once

#include <array>
#include <vector>

#include "offers/shared/offer_button.h"
#include "offers/shared/offer_look.h"
#include "offers/shared/offer_popup.h"

namespace orvane {

struct PackRewardStep {
  GiftID giftID = GiftID::gift1;
  std::vector<RewardStep> list;
  ORVANE_FIELDS(giftID, list)
};

/// The packs of one tier.
struct PackRewardConfigs {
  std::vector<PackRewardStep> list;
  GiftID allGiftID = GiftID::gift1;  // Buys all the choose-one packs at once.
  ORVANE_FIELDS(list, allGiftID)
};

/// Tiers count from 0.
const PackRewardConfigs& WeekendPacksOfTier(int tier);
const PackRewardConfigs& ChooseOnePacksOfTier(int tier);

/// Two packs for Saturday and Sunday, each sold once a week.
class WeekendPack : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/pack/WeekendPack";
  static constexpr int kPacks = 2;

  struct Widgets {
    Handle<Button> m_closeBtn;
    Handle<Label> timeText;
    std::array<PackCard, kPacks> cards;
    std::array<Handle<Label>, kPacks> oldPriceTexts;
  };

  explicit WeekendPack(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  void OnCreated() override;
  void BuyGoods(int pack);

  Widgets ui_;
  int weekend_level = 0;
};

/// Three packs for the working days, of which one is sold a week; or all three at once.
class ChooseOnePack : public OfferPopup {
 public:
  static constexpr std::string_view kPath = "UI/pack/ChooseOnePack";
  static constexpr int kPacks = 3;

  struct Widgets {
    Handle<Button> m_closeBtn;
    std::array<PackCard, kPacks> cards;
    Handle<BuyBtnPrice> m_payAllBtn;
    Handle<Node> yanhuaRoot;  ///< Its children mark where the fireworks burst.
  };

  explicit ChooseOnePack(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Adds `more` to `list`. Counts of a type add up, and so do its unlimited minutes, but not one with the other.
  static void AllList(std::vector<RewardStep>& list, const std::vector<RewardStep>& more);

 private:
  void OnCreated() override;
  Task DoFirework();
  void BuyGoods(int pack);
  void BuyGoodsAll();
  void Sell(std::vector<RewardStep> list, int report);

  Widgets ui_;
  int choose_level = 0;
};

class WeekendBtn : public OfferButton {
 public:
  static constexpr std::string_view kPath = "UI/pack/WeekendBtn";
  explicit WeekendBtn(kit::SideButtonParts parts) : OfferButton(std::move(parts), WeekendPack::kPath) {}

 private:
  void OnCreated() override;
  void OnHidePackBtn();
};

class ChooseOneBtn : public OfferButton {
 public:
  static constexpr std::string_view kPath = "UI/pack/ChooseOneBtn";
  explicit ChooseOneBtn(kit::SideButtonParts parts) : OfferButton(std::move(parts), ChooseOnePack::kPath) {}

 private:
  void OnCreated() override;
  void OnHidePackBtn();
};

void BuildWeekendPack(Node& root);
void BuildChooseOnePack(Node& root);

}  // namespace orvane
