#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "foundation/team/team_manager.h"
#include "team/feed/request_cooldown.h"
#include "team/feed/team_feed.h"
#include "team/shared/team_screens.h"

namespace orvane {

/// The team page of a member. It polls the server for the feed, and lets the player chat and ask for lives and cards.
class MyTeamView : public Component {
 public:
  static constexpr std::string_view kPath = "team/Myteam";
  static constexpr double kPollSeconds = 45;

  /// The sheet on which a chat message is written.
  struct Keyboard {
    Handle<Node> sheet;
    Handle<TextField> field;
    Handle<Button> sendBtn;
    Handle<Button> cancelBtn;
  };
  struct Widgets {
    Handle<Button> m_infoBtn;
    Handle<Label> m_teamNameText;
    Handle<Image> m_logoImage;
    Handle<TeamFeed> feed;
    Handle<Button> m_messageBtn;
    Handle<Button> m_requestBtn;
    /// Asks for a card.
    Handle<Button> m_requestPotionBtn;
    Handle<LivesTimeMgr> m_livesTimeMgr;
    Handle<PotionsTimeMgr> m_potionsTimeMgr;
    Keyboard m_keyboard;
  };

  explicit MyTeamView(Widgets widgets) : ui_(std::move(widgets)) {}

  void RequestCard(const std::string& cardId);

 private:
  void OnStarted() override;
  void OnDestroyed() override;
  void WireButtons();
  /// Replies count for nothing during a level, or once the page is on its way out.
  bool IgnoresReplies() const;

  void TeamInfoAction(const TeamReply& reply);
  void OnChatPoll();
  void GetUserInfoSuccess(const TeamReply& reply);
  template <class Record>
  TeamManager::OnReply Gatherer();
  Callback SpinnerRemover();

  void ShowInfoView();
  void OnMessageEvent();
  void SendMessage();
  void OnChatFailure();
  void OnRequestLivesEvent();
  void OnSaveLivesSuccess(const TeamReply& reply);
  void OnRequestPotionEvent();
  void OnSavePotionSuccess(const TeamReply& reply);
  void OnFailSaveLives();

  Widgets ui_;
  int teamId = 0;
  RequestSpinner m_loadPanel;
};

}  // namespace orvane
