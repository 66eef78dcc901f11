#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/guide/guide_config.h"

namespace orvane {

class Button;
class Image;
class Label;
class Rig;

/// The tutorial overlay: a dark panel with cut-outs, a framed hint, a hand and an arrow. Touches pass through the panel
/// until it is told to catch them. Positions are local unless a name says otherwise.
///
/// A step leads through one screen: the screen of the first node it lifts before it starts, else the one it was
/// spawned in, else the one on top under it. While a page that covers the whole screen is open above that screen (a
/// page of rules, a popup over its backdrop), the step waits: the overlay hides, its lifted nodes go back to their
/// places, and it shows again as it was when the page closes.
///
///     guide_ = GuideCtrl::Open("tap_the_box", {0, 50});
///     guide_->Spotlight(ui_.boxBtn, {0, -180});
///     ...
///     guide_->Close();
class GuideCtrl : public Component {
 public:
  static constexpr std::string_view kPath = "guide/GuideMaskPanel";
  /// The guide character, as SetLogoGirl shows it.
  static constexpr std::string_view kGirlPortrait = "guide/girl_portrait";

  struct Widgets {
    Handle<Node> m_maskRoot;
    Handle<Node> m_ceil;
    Handle<Node> m_kuangBg;
    Handle<Label> m_contentText;
    Handle<Rig> m_handObj;
    Handle<Node> m_panel;
    Handle<Node> m_jiantouObj;
    Handle<Button> m_targetBtn;
    Handle<Image> m_logoImage;
  };

  explicit GuideCtrl(Widgets widgets) : ui(std::move(widgets)) {}

  /// The usual overlay of a menu screen: on the second popup root, fitted to the screen, with its frame at full size,
  /// catching every touch and not closed by a tap.
  static GuideCtrl& Open(std::string_view key, Vec2 frame_position);
  /// Borrows a node, so that it shows and can be touched over the panel.
  void Lift(NodeRef target);
  /// Whether the step waits for a page above its screen to close.
  bool waiting() const { return waiting_; }
  /// Lifts a node, and aims the arrow at it from `arrow_offset` away.
  void Spotlight(NodeRef target, Vec2 arrow_offset);
  /// Puts every lifted node back where it was.
  void ReturnLifted();
  /// Returns the lifted nodes and destroys the overlay, without the callback.
  void Close();

  /// `on_dismissed` runs after a tap or the target button has closed the overlay.
  void SetTxt(std::string_view key, Callback on_dismissed = {});
  void SetLogoGirl();
  void SetKuangScale(float scale) { localScale = scale; }
  /// Pops the frame in. With `isTap` the panel catches taps, and the first one dismisses the overlay.
  void Show(bool isTap, Vec2 position);
  /// Hides the frame and waits for the target button.
  void ShowNoFrame(Callback on_dismissed);
  void HidePanelBg();
  void SetPanelRaycastTarget(bool catches_taps);

  /// A cut-out of one board cell.
  void AddCeil(float x, float y);
  void AddCeilRect(float x, float y, float width, float height);
  /// A cut-out that dismisses the overlay when it is pressed.
  void AddCeilRectAndClick(float x, float y, float width, float height);
  void ClearMask();

  /// The fingertip starts at `position`.
  void SetHandPos(Vec2 position, HandDirection direction);
  /// Both hide the hand. The arrow points up until it is turned.
  void SetJiantou(Vec2 world_position);
  void SetJiantouLocal(Vec2 position);
  void SetJiantouRotation(float degrees);

  const Widgets ui;
  /// The frame's scale once it has popped in. It begins at two thirds, which suits the board's units; use 1 on the
  /// canvas.
  float localScale = 1;

 private:
  struct Loan {
    Handle<Node> node;
    Handle<Node> parent;
    int sibling_index = 0;
    /// Its place among the overlay's children, kept while the step waits.
    int overlay_index = 0;
  };

  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate(float seconds) override;
  void Dismiss();
  /// The layer on a popup root that holds the screen the step leads through; empty for the scene itself.
  Handle<Node> ItsScreen() const;
  bool PageAboveItsScreen() const;
  void Wait();
  void GoOn();

  Callback m_callBack;
  bool m_showTap = false;
  std::vector<Loan> lifted_;
  bool screen_known_ = false;
  Handle<Node> screen_;
  bool waiting_ = false;
  /// The overlay's own parts that the wait hid.
  std::vector<Handle<Node>> hidden_;
};

}  // namespace orvane
