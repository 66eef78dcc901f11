#pragma once

#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"
#include "foundation/rewards/reward_model.h"

namespace orvane {

/// A gift that is granted as it opens and then revealed item by item. Closing it only flies the items home.
class GiftReveal : public BaseUI {
 public:
  static constexpr int kSlots = 9;

  struct Widgets {
    Handle<Button> claimBtn;
    /// Covers the screen.
    Handle<Button> bgBtn;
    /// Its children are the slots, hidden at first.
    Handle<Node> obj_list;
  };

  explicit GiftReveal(Widgets widgets) : ui_(std::move(widgets)) { isPointer = false; }

 protected:
  /// Times are seconds.
  struct Staging {
    double first_wait;
    double item_delay;
    float item_scale;
    int lives_slot;
    double lives_wait;
  };

  /// Grants the gift, with `coins` in place of its own, and reveals it.
  Task Present(RewardConfig gift, int coins, std::string_view reason, Staging staging);
  Node& slot(int index) const { return ui_.obj_list->Child(index); }

 private:
  void OnCreated() override;
  void RevealItem(int index, const RewardStep& item, double delay, float item_scale);
  void Close();

  Widgets ui_;
  RewardConfig config;
};

/// Celebrates another hundred levels. It has "bg00/title", "bg00/flag" with the level's "Text", and "bg00/dec".
class HunderdLevel : public GiftReveal {
 public:
  static constexpr std::string_view kPath = "UI/layer/HunderdLevel";
  using GiftReveal::GiftReveal;

 private:
  void OnStarted() override;
  Task DoFireWork();
};

/// Greets a player who has been away, with the gift of Global().WelcomeType.
class WelcomeGift : public GiftReveal {
 public:
  static constexpr std::string_view kPath = "UI/layer/WelcomeGift";
  using GiftReveal::GiftReveal;

 private:
  void OnStarted() override;
};

void BuildHunderdLevel(Node& root);
void BuildWelcomeGift(Node& root);

}  // namespace orvane
