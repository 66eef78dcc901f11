#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace orvane {

class Label;

/// The lives counter of the top bar. It also is the refill clock: lives come back, and unlimited lives end, only while
/// one is on screen, and it catches up with the time away when it starts.
class LifeMgr : public Component {
 public:
  static constexpr int COUNT_TIME = 1200;  // Seconds for each life.

  struct Widgets {
    Handle<Label> timeTxt;
    Handle<Label> lifeTxt;
    Handle<Node> unlimitObj;           // The badge that replaces the count during unlimited lives.
    Handle<Label> m_freeLivesNumText;  // Optional: lives sent by teammates. Its parent is hidden when there are none.
  };

  explicit LifeMgr(Widgets widgets) : ui_(std::move(widgets)) {}

  void OnUpdateLife();
  void InitFreeLives();

 private:
  void OnStarted() override;
  void InitUnlimit();
  void InitLife();
  void Timer();
  void TickUnlimited();
  void TickRefill();
  void ShowUnlimitedBadge(bool unlimited);

  Widgets ui_;
};

}  // namespace orvane
