#pragma once

#include <span>

#include "engine/ui/button.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/store/buy_btn_price.h"

namespace orvane {

/// The carousel of paid offers in the revive popup: a pack, and the golden pass or else a dearer pack.
class RevivePackPanel : public Component {
 public:
  static constexpr std::string_view kPath = "UI/NewView/RevivePackPanel";

  RevivePackPanel(Handle<Node> add_moves, Handle<Node> pass, Handle<Node> revive)
      : pack1(add_moves), pack2(pass), pack3(revive) {}

  /// Chooses the second page and fills the captions. `num` counts the revives taken in this attempt.
  void SetFunhuoNum(int num);

 private:
  Handle<Node> pack1;
  Handle<Node> pack2;
  Handle<Node> pack3;
};

/// A page's caption, which tells how many moves going on will give.
class FuhuoPanelCtrl : public Component {
 public:
  FuhuoPanelCtrl(Handle<Image> badge, Handle<Label> caption) : m_iconImage2(badge), detailText(caption) {}

  void SetFunhuoNum(int num);

  int m_fuhuoNum = 0;

 private:
  Handle<Image> m_iconImage2;
  Handle<Label> detailText;
};

/// A page that sells a pack which also continues the level. Each purchase moves it a rung up its ladder of packs.
class RevivePack : public Component {
 public:
  struct Widgets {
    Handle<Image> contentImage;
    Handle<RewardList> contents;
    Handle<BuyBtnPrice> buyBtn;
  };

  explicit RevivePack(Widgets widgets) : ui_(std::move(widgets)) {}

  /// For the store's failure notice.
  void PayFail();

 protected:
  struct Ladder {
    std::span<const GiftID> gifts;
    /// The table's entry for rung 0.
    int first_entry;
    int& saved_rung;
    int lowest_rung = 0;
  };

  virtual Ladder ladder() const = 0;

 private:
  void OnCreated() override;
  void BuyGoods(GiftID gift);
  const RewardConfig& pack() const;

  Widgets ui_;
  int index = 0;  // The rung shown.
};

/// The cheaper ladder, which starts higher up for a higher payer tier.
class RevivePack1 : public RevivePack {
 public:
  using RevivePack::RevivePack;

 private:
  Ladder ladder() const override;
};

class RevivePack2 : public RevivePack {
 public:
  using RevivePack::RevivePack;

 private:
  Ladder ladder() const override;
};

/// The page that leads to the golden pass.
class RevivePicnicPack : public Component {
 public:
  explicit RevivePicnicPack(Handle<Button> button) : buyBtn(button) {}

 private:
  void OnCreated() override { buyBtn->OnClick(this, &RevivePicnicPack::ShowDreamPass); }
  void ShowDreamPass();

  Handle<Button> buyBtn;
};

void BuildRevivePackPanel(Node& root);

}  // namespace orvane
