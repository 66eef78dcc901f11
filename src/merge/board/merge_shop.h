#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "merge/board/merge_data.h"

namespace orvane {

class MergeShop;

/// One entry of the merge shop: an item for coins, with the count still for sale.
class MergeShopItem : public Component {
 public:
  struct Widgets {
    Handle<Image> iconImage;
    Handle<Label> coinText;
    Handle<Label> nameText;
    Handle<Label> countText;
    Handle<Node> sellOutText;
    Handle<Button> buyBtn;
    Handle<Node> infoBtn;
  };
  explicit MergeShopItem(Widgets widgets) : ui(std::move(widgets)) {}

  void Init(const MergeConfig& row, int count, int max);
  const Widgets ui;
  std::string ids;
  int price = 0;
  int curCount = 0;
  int MaxCount = 0;
  int kind = 0;
  int level = 0;

 private:
  void OnBuy();
  void ShowSoldOut();
};

/// The merge event's coin shop. The stock is drawn once a day from the kinds that are open, and kept in the merge
/// record; 200 coins draw a new one at once.
class MergeShop : public Component {
 public:
  static constexpr std::string_view kPath = "UI/merge/MergeShop2";
  static constexpr int kRefreshPrice = 200;

  struct Widgets {
    Handle<Button> closeBtn;
    /// The frame, and the list's box within it: both take the height of the rows, up to the tallest popup.
    Handle<Node> bg;
    Handle<Node> well;
    Handle<Node> content;
    Handle<Node> timeDetailObj1;
    Handle<Node> timeDetailObj2;
    Handle<Button> refreshBtn;
  };
  explicit MergeShop(Widgets widgets) : ui(std::move(widgets)) {}

  const Widgets ui;

 private:
  void OnCreated() override;
  void DrawStock();
  void AddRow(const MergeConfig& row, int count, int max);
  void OnRefresh();
  void ShowSoldOutPanel();
  void FitRows();

  std::vector<MergeConfig> shopConfigList;
};

/// A label that counts down to the next midnight, and hides at 0.
class MergeShopTime : public Component {
  void OnCreated() override;
};

void BuildMergeShop(Node& root);
/// Sizes the popup to `rows` rows, up to as many as the tallest popup holds; the list scrolls beyond.
void FitMergeShop(Node& bg, Node& well, int rows);
void BuildMergeShopItem(Node& root);

}  // namespace orvane
