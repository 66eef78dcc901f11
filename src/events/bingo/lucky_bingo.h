#pragma once

#include <array>
#include <vector>

#include "engine/scene/task.h"
#include "events/bingo/bingo_rules.h"
#include "foundation/kit/controls.h"

namespace orvane {

class GuideCtrl;
class Image;

/// One cell of the bingo grid.
class BingoCard : public Component {
 public:
  BingoCard(Handle<Image> face, Handle<Node> light) : face_(std::move(face)), light_(std::move(light)) {}

  void ShowFlipped();
  void Blink();
  void TurnOver();

 private:
  Handle<Image> face_;
  Handle<Node> light_;
};

/// The bingo screen. The rules settle each flip at once; this only shows what came of it.
class LuckyBingo : public Component {
 public:
  static constexpr std::string_view kPath = "UI/LuckyBingo/LuckyBingo";
  static constexpr float kCellSize = 100;

  struct RewardBox {
    Handle<Button> chest;
    Handle<Button> claimBtn;
    Handle<Node> glow;
    Handle<Node> text;
  };

  struct Widgets {
    Handle<Button> flipBtn;
    Handle<Button> flip5Btn;
    Handle<Button> closeBtn;
    Handle<Button> infoBtn;
    Handle<Button> cardTextBtn;
    Handle<Label> cardText;
    /// Its size is that of the grid; it is scaled to fill its parent.
    Handle<Node> bingoRoot;
    Handle<kit::ProgressBar> barImage;
    std::array<RewardBox, bingo::kBoxCount> boxes;
  };

  explicit LuckyBingo(Widgets widgets) : ui_(std::move(widgets)) {}

 private:
  enum class BoxState { kEmpty, kClaimable, kClaimed };

  void OnCreated() override;
  void InitBingo();
  void DealGrid();
  void ShowGuide();
  void ShowBox(int box, BoxState state);
  void AddCarnNum(int num);
  void SetFlipping(bool flipping);
  bool BeginFlip();

  Task OnFlipEvent();
  Task OnFlip5Event();
  /// Unless the cell completes a line, it ends by calling `on_blank`.
  Task Reveal(int key, Callback on_blank);
  Task Celebrate(int box);
  Task ChangeGrid(std::vector<int> paid);
  /// Folds every cell to `width`, in a wave from the corner; gives the seconds until the last has begun.
  double Ripple(float width);

  void GetReward2(int box);
  void ShowClaim(int box);
  void OnBoxClick(int box);
  void OnCloseEvent();
  void OnInfoEvent();
  void OpenOver(std::string_view path);

  Widgets ui_;
  /// Of the grid on screen, which trails the saved one while the third bingo is shown.
  int level_ = 0;
  int cardNum = 0;
  std::vector<Handle<BingoCard>> bingoCardList;
  bool startFliping = false;
  Handle<Node> kuangObj;
  Handle<GuideCtrl> gradeTip;
};

void BuildLuckyBingo(Node& root);
Handle<BingoCard> AddBingoCard(Node& grid, int key);
/// The pictures of a chest and of a flipped cell; the latter differs for the weekend event.
std::string BingoChestPicture(int box, bool open);
std::string_view BingoTokenPicture();

}  // namespace orvane
