#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/task.h"
#include "events/album/paster_manager.h"

namespace orvane {

class PasterItemCtrl;
class Rig;

/// The opening of a card pack. Its cards and stars are the player's from Init on; the first tap deals them, the second
/// clears them away, and then each set that the pack completed is paid.
class PasterReward : public Component {
 public:
  static constexpr std::string_view kPath = "Prefabs/PasterReward";
  static constexpr std::string_view kStarPath = "Prefabs/star";
  static constexpr int kPackKinds = 6;

  struct Widgets {
    /// Has the pictures "body" and "lid", and for each pack the clips "packN-" (closed) and "packN".
    Handle<Rig> m_skeleton;
    Handle<Node> m_tilleObj;
    Handle<Node> m_tapObj;
    /// The inside of the wrapper, behind the cards.
    Handle<Node> m_kuangObj;
    Handle<Node> packageObj;
    /// The model of a card's back.
    Handle<Node> cardObj;
    Handle<Node> recycleBtn;
  };

  explicit PasterReward(Widgets widgets) : ui_(std::move(widgets)) {}

  static PasterReward& Open(Node& parent, int pack, Callback on_closed = {});
  /// `action`, if any, runs once, after the last set reward.
  void Init(Callback action, int index);

 private:
  void OnStarted() override;
  void OnTap();
  Task OpenPack();
  Handle<Node> RaiseCardBack(int place);
  Task DealCard(int place, Handle<Node> back);
  Task Claim();
  void TurnIntoStars(PasterItemCtrl& card);
  void PayNextSet();
  /// Where the cards lie.
  Node& table() const { return ui_.packageObj->parent(); }
  int look() const;

  Widgets ui_;
  Callback m_action;
  int m_index = 1;
  bool m_canTouch = false;  // While set, taps are ignored.
  bool m_isOpen = false;
  std::vector<DrawnCard> drawn_;
  std::vector<Handle<PasterItemCtrl>> cardList;
};

void BuildPasterReward(Node& root);
void BuildDuplicateStar(Node& root);

}  // namespace orvane
