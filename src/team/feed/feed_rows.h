#pragma once

#include "team/shared/team_widgets.h"

namespace orvane {

/// Who posted a row of the feed.
struct FeedAuthor {
  Handle<AvatarCtrl> avatorFrame;
  Handle<StyledName> name;

  void Show(const MyTeam::ItemInfo& item) const;
};

/// A chat message. The row grows with its text.
class ChatItem : public Component {
 public:
  ChatItem(FeedAuthor author, Handle<Label> content, Handle<Label> time)
      : author_(std::move(author)), m_contentText(content), m_timeText(time) {}

  void InitData(const MyTeam::ChatInfo& message);

 private:
  FeedAuthor author_;
  Handle<Label> m_contentText;
  Handle<Label> m_timeText;
};

/// A line about a member who came or went.
class JoinItem : public Component {
 public:
  static constexpr std::string_view kPath = "team/chat/JoinItem";

  explicit JoinItem(Handle<Label> content) : m_contentText(content) {}

  void InitJoin(const std::string& name) { m_contentText->SetText(name + " Join Team."); }
  void InitLeave(const std::string& name) { m_contentText->SetText(name + " Leave Team."); }

 private:
  Handle<Label> m_contentText;
};

/// What every member gets when one of them buys a pack.
struct TeamGift {
  std::string_view remark;
  std::string_view row_path;
  int coins = 0;
  int unlimited_minutes = 0;
};

inline constexpr TeamGift kTeamGifts[] = {
    {.remark = "dream_pass", .row_path = "team/chat/DreamPassOrderItem", .coins = 50},
    {.remark = "super_pack", .row_path = "team/chat/pack_order_item1", .unlimited_minutes = 60},
    {.remark = "dream_pack", .row_path = "team/chat/pack_order_item2", .unlimited_minutes = 30},
    {.remark = "star_pack", .row_path = "team/chat/pack_order_item3", .unlimited_minutes = 15},
};

/// Null for a pack that brings no gift.
const TeamGift* FindTeamGift(std::string_view remark);

/// A gift, which each profile claims once.
class OrderItem : public Component {
 public:
  struct Widgets {
    Handle<Button> claimBtn;
    Handle<Label> nameText;
    /// The mark of a claimed gift.
    Handle<Node> goldObj;
    Handle<Node> giftObj;
  };

  explicit OrderItem(Widgets widgets) : ui_(std::move(widgets)) {}

  void InitData(const MyTeam::OrderInfo& order);

 private:
  void OnStarted() override;
  void OnClaimEvent();
  void ShowClaimed();

  Widgets ui_;
  MyTeam::OrderInfo m_info;
};

}  // namespace orvane
