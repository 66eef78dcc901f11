#pragma once

#include "app/level_end/giving_up.h"
#include "engine/scene/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/popups/base_ui.h"

namespace orvane {

class VideoButton;

/// The revive popup: play on for coins, a video or a purchase, or give up. It ends only by calling exactly one of its
/// three callbacks.
class FuhuoLayer : public BaseUI {
 public:
  static constexpr std::string_view kPath = "UI/layer/FuhuoLayer";

  struct Widgets {
    Handle<Button> m_playBtn;
    Handle<Button> m_closeBtn;
    Handle<VideoButton> m_freeBtn;
    Handle<Label> textPrice;
    GiveUpPanels panels;
    /// A row: the first special, the extra moves and the second special, with plus signs between them.
    Handle<Image> m_iconImage1;
    Handle<Node> m_jiaObj1;
    Handle<Image> m_iconImage2;
    Handle<Node> m_jiaObj2;
    Handle<Image> m_iconImage3;
    Handle<Label> detailText;
  };

  explicit FuhuoLayer(Widgets widgets) : ui_(std::move(widgets)) {}

  void Init(Callback on_paid, Callback on_video, Callback on_close);
  /// Fills the popup for the revives that the level has had so far.
  void SetFuhuoNum(int paid_revives, int video_revives);
  /// Leads to the golden pass, whose purchase also revives.
  void ShowDreamPass();

 private:
  void OnStarted() override;
  void InitVideoOffer(int video_revives);
  void ShowSpecials();
  void ShowExtraMoves();
  Task PlayStepUp(int moves);
  void InitRevivePack();

  void OnPlayOnClick();
  void OnCloseClick();
  void OnFreeClick();
  void OnBuyDreamPass();
  void Conclude(const Callback& outcome);

  Widgets ui_;
  Callback callBack;
  Callback videoCallBack;
  Callback closeCallBack;
  int m_fuhuoNum = 0;
  bool concluded_ = false;
};

/// In coins, by the paid revives that the level has had.
int RevivePrice(int paid_revives);

void BuildFuhuoLayer(Node& root);

}  // namespace orvane
