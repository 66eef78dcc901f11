#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "events/album/paster_data.h"
#include "foundation/popups/base_ui.h"
#include "foundation/team/team_records.h"

namespace orvane {

class AvatarCtrl;
class PasterItemCtrl;

/// Announces a card that a teammate has sent, which is in the album already, and offers to thank them in the chat.
class CardReceivedCtrl : public BaseUI {
 public:
  static constexpr std::string_view kPath = "Prefabs/CardReceived";

  struct Widgets {
    Handle<Button> thanksBtn;
    Handle<Button> continueBtn;
    Handle<PasterItemCtrl> itemCtrl;
    Handle<AvatarCtrl> avatarCtrl;
    Handle<Label> nameText;
  };

  explicit CardReceivedCtrl(Widgets widgets) : ui_(std::move(widgets)) {}

  /// Shows the card that waits in UserManager, if there is one; false when none waits.
  static bool OpenWaitingCard();
  /// By value, since it clears the waiting card.
  void InitView(MyTeam::TeamCardInfo info);
  /// Continues without thanks, and so without a look at the card's set.
  void OnCloseEvent() override;

 private:
  void OnStarted() override;
  void OnThanks();

  Widgets ui_;
  std::optional<CardAddress> vector2IntNew;
};

void BuildCardReceived(Node& root);

}  // namespace orvane
