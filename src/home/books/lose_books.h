#pragma once

#include <array>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orvane {

/// What giving up the level would cost, on the revive and quit popups: the super ball's progress, the duel's
/// lightning, the win-streak gift and the books of this level. It names the first two in one sentence.
class LoseBooks : public Component {
 public:
  enum Loss { kSuperBall, kLightning, kGift, kBooks, kLosses };

  /// The revive popup at its warning, as the driver opens it for a look.
  static constexpr std::string_view kSamplePath = "books/LoseBooks";

  struct Widgets {
    Handle<Node> m_superBallObj;
    Handle<Node> m_lightObj;
    Handle<Label> m_lightText;
    Handle<Node> m_giftObj;
    Handle<Node> m_bookObj;
    Handle<Image> m_bookImage;
    Handle<Label> m_bookNumText;
    Handle<Label> m_detailText;
  };

  explicit LoseBooks(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Which losses apply now.
  static std::array<bool, kLosses> Stakes();
  /// The sentence for these losses; empty when none applies.
  static std::string Sentence(const std::array<bool, kLosses>& stakes, bool drone_phase);

 private:
  void OnCreated() override;

  Widgets ui_;
};

/// The panel, in the revive and quit popups' warning.
void BuildLoseBooks(Node& panel);

}  // namespace orvane
