#pragma once

#include "engine/animation/rig.h"
#include "engine/ui/image.h"
#include "events/boxing_duel/boxing_user_item.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

/// Makes its node's button preview the prize of the current duel.
class ShowBoxingReward : public Component {
 public:
  /// Opens the preview, or closes the one that is open.
  void OnShowBox();

 private:
  void OnCreated() override;

  Handle<Node> kuangObj;
};

/// The duel's main popup. It draws the opponent and starts the duel, plays out the last level's hits, shows the result
/// and pays the win.
class BoxingDuelStart : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/BoxingDuel/BoxingDuelStart";

  struct Widgets {
    Handle<Image> bgImage;
    Handle<Node> kuangImage;   ///< The frame.
    Handle<Image> girlImage1;  ///< The player's fighter, in blue.
    Handle<Image> girlImage2;
    Handle<Rig> girlAni;
    Handle<Button> startBtn;  ///< Shows and hides with its parent.
    Handle<Label> btnText;
    Handle<Node> firstStartFace;  ///< Tells of the free lives.
    Handle<Button> closeBtn;
    Handle<Button> infoBtn;
    Handle<BoxingUserItem> ownItem;
    Handle<BoxingUserItem> userItem;
    Handle<Node> shandianObj;  ///< The lightning at the start.
    Handle<Node> blueQuan;     ///< The player's punch.
    Handle<Node> youfailedObj;
    Handle<Node> youwinObj;
    Handle<ShowBoxingReward> showRewardBox;
  };

  explicit BoxingDuelStart(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  enum class Look { kReady, kRunning, kWon, kLost };

  void OnStarted() override;
  void OnDestroyed() override;
  void InitData();
  void PlayOutHits();
  void OnUserAttact();
  void SetWinLose();
  void ShowLost();
  void ShowWon();

  void OnStartEvent();
  void DrawOpponent();
  void OnStartDuel();
  void ShowRunning(bool first);
  void Claim();
  void ResetScreen();
  void OnInfoEvent();

  /// Fades the arena into another look, and then takes that look on.
  void SetBgCopyAction(Look look, double delay, Callback then);
  void SetLook(Look look);
  void ShowLeader(bool player);
  /// Takes away every way out, while something plays that must not be skipped.
  void HoldPlayer();
  Node& start_group() const { return ui_.startBtn->node().parent(); }

  Widgets ui_;
  /// It lags behind the record while a change plays, and says what the start button does.
  Look look_ = Look::kReady;
  Handle<Node> fading_arena_;
};

/// The duel's rules, which come in one after another.
class BoxingDuelGuide : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/BoxingDuel/BoxingDuelGuide";

 private:
  void OnShown() override;
};

void BuildBoxingDuelStart(Node& root);
void BuildBoxingDuelGuide(Node& root);

}  // namespace orvane
