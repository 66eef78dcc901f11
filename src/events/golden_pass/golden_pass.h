#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "events/golden_pass/pass_item.h"
#include "events/golden_pass/pass_widgets.h"
#include "foundation/widgets/progress.h"

namespace orvane {

class GuideCtrl;

/// The pass screen: the month's track of free and gold rewards. Opening it turns the crowns won since the last visit
/// into levels. It is no queued popup, so closing it calls up nothing.
class GoldenPass : public Component {
 public:
  static constexpr std::string_view kPath = "Assets/Module/pass/Prefabs/GoldenPass";
  static constexpr std::string_view kUnlockEffectPath = "game/pass_unlock";
  static constexpr float kRowPitch = 340;

  /// One level of the track.
  struct Row {
    Handle<PassItem> free;
    Handle<PassItem> gold;
    Handle<Node> star;
    /// The stretch of the track that leads to the level; its parent is hidden until the player is on it.
    Handle<Image> jindu;
  };

  struct Widgets {
    Handle<Button> m_closeBtn;
    Handle<Button> m_infoBtn;
    Handle<ScrollView> scrollRect;
    Handle<Node> itemPanel;
    Handle<PassItem> firstFreeItem;
    Handle<PassItem> firstGoldItem;
    Handle<Label> textLv;
    Handle<LoadBarCtrl> imgExpBar;
    Handle<PassBottomCtrl> bottomCtrl;
    Handle<Button> activeObj;
    Handle<Node> purchasedObj;
    Handle<Node> m_touchPanel;
  };

  explicit GoldenPass(Widgets widgets) : ui_(std::move(widgets)) {}

  /// A guide that points at the starting gift until it is claimed.
  void GuideClaimFirst();

 private:
  void OnStarted() override;
  void OnDestroyed() override { HideGuide(); }
  void InitUi();
  void CreateItem(const PassLevel& entry, int index);
  void ShowLevelInProgress();
  void InitScroll();

  /// The pending crowns, and then the month's guide.
  Task PlayOpening();
  Task DoExpAdd();
  Task DoExpLv();
  void StoreProgress();
  void FillRow(int level);
  void OfferRow(int level);
  float LevelFraction() const;
  const Row& row(int level) const { return At(rows_, level - 1); }

  Task GuideTip();
  void GuideNext();
  void HideGuide();

  void OnCloseEvent();
  void OpenInstead(std::string_view path);
  void OnActiveGoldPass();
  void OnBuyDreamPass();
  void ShowPurchased();
  Task UnlockAnimation();
  void OnScrollValueChanged();
  void OnScrollLevel(int level);

  Widgets ui_;
  PassSeason passList;
  std::vector<Row> rows_;
  /// A working copy, whose progress is stored once it has been shown.
  PassData shown_;
  Handle<GuideCtrl> gradeTip;
};

void BuildGoldenPass(Node& root);
/// Adds the row of a level from 1 on, with both cells empty.
GoldenPass::Row AddPassRow(Node& panel, int level);
void BuildPassUnlockEffect(Node& root);

}  // namespace orvane
