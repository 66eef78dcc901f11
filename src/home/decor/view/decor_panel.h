#pragma once

#include <map>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/rewards/reward_model.h"
#include "foundation/widgets/progress.h"
#include "home/decor/decor_rules.h"
#include "home/decor/scene/decor_mgr.h"
#include "home/decor/view/decor_item.h"

namespace orvane {

/// The view in which the current room is decorated. It lives with the home scene, unseen until it is opened; it offers
/// the steps, shows the chests that they earn, and starts the next room.
class DecorPanel : public Component {
 public:
  static constexpr std::string_view kPath = "decor/DecorPanel";
  static constexpr std::string_view kUnlockEffectPath = "Particals/cardHide";
  /// Anchored heights.
  static constexpr float kTopPanelHiddenY = 210;
  static constexpr float kBackButtonHiddenY = -210;

  struct Widgets {
    Handle<Node> roomRoot;
    Handle<Node> topPanel;
    Handle<Label> titleText;
    Handle<Button> backBtn;
    Handle<LoadBarCtrl> loadBar;
    Handle<Node> boxObj1;
    Handle<Node> boxObj2;
    Handle<Node> championBg;
  };

  explicit DecorPanel(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Opens the view in place of the home screen's panels.
  void ShowButton();
  /// Slides the bars out and hides the buy buttons; the room stays.
  void HideButton();
  Handle<DecorItem> GetDecorIem(const std::string& item_name) const;

 private:
  void OnCreated() override;
  void OnStarted() override;

  void OnHideBackBtn();
  void DecorBegin();
  Task DecorEnd(std::string step_name);
  void UpdateDecorComplete();
  void DecorClose();
  Task UnLockNextRoom();

  int room() const { return decorMgr->curIndex; }
  /// Gives each offered step a button; new ones are hidden.
  void OfferSteps();
  void ShowItems();
  void ResumeShopping();
  void GetReward(AreaBox box);
  void ShowRoom(bool shown);

  Widgets ui_;
  Handle<DecorMgr> decorMgr;
  std::map<std::string, Handle<DecorItem>> decorItems;
  /// The home screen's pager.
  Handle<ScrollView> anotherScrollRect;
  bool changing_room_ = false;
};

/// A chest on the view's progress bar, whose button previews what it holds.
class ShowDecorBoxReward : public Component {
 public:
  /// `m_index` is 1 for the marker of the full bar, at its right end.
  ShowDecorBoxReward(std::vector<RewardStep> rewards, int index) : m_index(index), boxList(std::move(rewards)) {}

  void OnShowBox();

 private:
  void OnStarted() override { node().Get<Button>().OnClick(this, &ShowDecorBoxReward::OnShowBox); }

  int m_index = 0;
  std::vector<RewardStep> boxList;
  Handle<Node> kuangObj;
};

void BuildDecorPanel(Node& root);
void BuildAreaUnlockEffect(Node& root);

}  // namespace orvane
