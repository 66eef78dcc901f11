#pragma once

#include "team/feed/feed_rows.h"

namespace orvane {

class PasterItemCtrl;
class TeamReply;

/// A request for a sticker card. A teammate's row lets the player give a spare copy; the player's own fetches the card
/// once someone has sent it.
class AskCardItem : public Component {
 public:
  struct Widgets {
    FeedAuthor author;
    Handle<PasterItemCtrl> m_card;
    /// The player's own row has none.
    Handle<Button> m_sendBtn;
  };

  explicit AskCardItem(Widgets widgets) : ui_(std::move(widgets)) {}

  /// The request must name a card of the album.
  void InitData(const MyTeam::TeamCardInfo& request);

 private:
  void OnStarted() override;
  void SetCard(const std::string& id);
  bool CanGive() const;
  void OnSendClick();
  void GetCardHelpsSuccess(const TeamReply& reply);

  Widgets ui_;
  int requestId = 0;
  std::string cardId;
};

}  // namespace orvane
