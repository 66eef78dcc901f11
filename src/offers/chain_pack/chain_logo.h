#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "foundation/rewards/reward_widgets.h"
#include "foundation/widgets/progress.h"
#include "offers/chain_pack/chain_rules.h"

namespace orvane {

class BookItem;

/// The bar at the top of the chain pack. It shows the logo track, a flight behind what is already saved.
class CicleLogoBar : public Component {
 public:
  struct Widgets {
    Handle<LoadBarCtrl> m_loadBarCtrl;
    // Qualified, as the bar's method of that name would change what the name means in here.
    Handle<orvane::RewardItem> m_rewardItem;
    Handle<Node> logoObj;
    Handle<Node> m_logoPanel;
    Handle<Button> m_barBtn;
  };

  explicit CicleLogoBar(Widgets widgets) : ui_(std::move(widgets)) {}

  void InitBar();
  /// Flies a taken step's points from `source` to the bar, and shows a level that they complete.
  void FlyLogo(Handle<Node> source);

 private:
  Task Fly(Handle<Node> source, Task earlier_flight);
  Task RewardItem(BookStep level);
  void ShowLevel();
  void FillTo(int points);

  Widgets ui_;
  ChainLogoTrack shown_;
  Task flight_;
};

/// Lists the logo track's levels from the bottom up. A tap hides it.
class CicleLogoPanel : public Component {
 public:
  CicleLogoPanel(Handle<ScrollView> list, Handle<Node> glow) : m_scrollRect(list), m_guangObj(glow) {}

 private:
  void OnStarted() override;

  Handle<ScrollView> m_scrollRect;
  Handle<Node> m_guangObj;
};

BookItem& AddCicleLogoRow(Node& list);

}  // namespace orvane
