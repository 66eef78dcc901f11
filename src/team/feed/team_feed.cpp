/*
 * Turns server records into rows and counts what waits for the player. ShowChatView takes a
 * gathered batch, adds it in order of time, drops chats and requests that are no longer listed,
 * and reports the count; AddPosted sends a single entry through the same Add overloads. A
 * dictionary by id for each kind keeps a record that comes with every poll from getting a second
 * row.
 */
#include "team/feed/team_feed.h"

#include <algorithm>

#include "events/album/paster_data.h"
#include "foundation/events/events.h"
#include "foundation/team/user_manager.h"
#include "foundation/util/utils.h"
#include "team/feed/ask_card_item.h"
#include "team/feed/ask_item.h"
#include "team/shared/team_screens.h"

namespace orvane {
namespace {

/// Whole days for which the player's own card request is still followed up.
constexpr int kOldestCardRequest = 7;

const std::string& TimeOf(const TeamFeed::Entry& entry) {
  if (const auto* order = std::get_if<MyTeam::OrderInfo>(&entry)) return order->createTime;
  // The return type is spelled out because the lambda would otherwise return a copy, and TimeOf a
  // reference to a dead string.
  return std::visit([](const MyTeam::ItemInfo& item) -> const std::string& { return item.time; }, entry);
}

bool CameAfterJoining(const MyTeam::OrderInfo& order) {
  const std::string& joined = TeamProfile().userInfo.joinTeamTime;
  // Compares text, which matches the order in time only while both have the same layout with the
  // largest unit first. Without a join time no order counts.
  return !joined.empty() && joined < order.createTime;
}

}  // namespace

template <class Row, class Record>
Node& TeamFeed::AddRow(std::string_view path, const Record& record) {
  // The player's own entries use a variant of the row, such as "team/chat/chatItem_own".
  auto& row = Spawn<Row>(fmt::format("{}{}", path, IsLocalPlayer(record.userId) ? "_own" : ""), scrollRect->content());
  row.InitData(record);
  return row.node();
}

template <class Record>
void TeamFeed::DropUnlisted(KnownById<Record>& known, const std::vector<Entry>& listed) {
  std::erase_if(known, [&](const auto& item) {
    const bool still_listed = std::ranges::any_of(listed, [&](const Entry& entry) {
      const auto* record = std::get_if<Record>(&entry);
      return record && record->id == item.first;
    });
    // A known record may have no row, as with a teammate's request that was full when it first
    // came.
    if (!still_listed && item.second.row) item.second.row->Destroy();
    return !still_listed;
  });
}

void TeamFeed::AddPosted(const Entry& entry) {
  const auto* request = std::get_if<MyTeam::LivesInfo>(&entry);
  if (request && m_livesDict.contains(request->id)) return;  // The merged record is the newer one.
  if (std::visit([this](const auto& record) { return Add(record); }, entry)) ScrollToEnd();
}

void TeamFeed::ShowChatView() {
  answered_.reset();
  std::vector<Entry> entries = std::exchange(m_itemInfoDict, {});
  // Stable, so entries with equal times keep the order in which they were gathered.
  std::ranges::stable_sort(entries, {}, TimeOf);
  bool any_new = false;
  // The |= calls Add for every entry. A short-circuiting || would stop adding after the first new
  // one.
  for (const Entry& entry : entries) any_new |= std::visit([this](const auto& record) { return Add(record); }, entry);
  DropUnlisted(m_chatDict, entries);
  DropUnlisted(m_livesDict, entries);
  // Counted after the drops, so that requests no longer listed are left out.
  EventManager::TriggerEvent(events::kTeamMessageTip, WaitingCount());
  if (any_new) ScrollToEnd();
}

bool TeamFeed::Add(const MyTeam::ChatInfo& message) {
  if (m_chatDict.contains(message.id)) return false;
  m_chatDict[message.id] = {message, AddRow<ChatItem>("team/chat/chatItem", message)};
  return true;
}

bool TeamFeed::Add(const MyTeam::LivesInfo& request) {
  const auto [place, is_new] = m_livesDict.insert({request.id, {request, {}}});
  Handle<Node>& row = place->second.row;
  if (row) {
    row->Get<AskItem>().InitData(request);
  } else if (is_new && (IsLocalPlayer(request.userId) || request.helpCount < MyTeam::kMaxHelps)) {
    const bool lives = request.type == MyTeam::kLivesType;
    row = AddRow<AskItem>(lives ? "team/chat/askingItem" : "team/chat/potionItem", request);
  }
  return is_new;
}

bool TeamFeed::Add(const MyTeam::OrderInfo& order) {
  if (m_orderDict.contains(order.id) || !CameAfterJoining(order)) return false;
  auto& known = m_orderDict[order.id] = {order, {}};
  if (const TeamGift* gift = FindTeamGift(order.remark)) {
    known.row = Spawn(gift->row_path, scrollRect->content());
    known.row->Get<OrderItem>().InitData(order);
  }
  return true;
}

bool TeamFeed::Add(const MyTeam::TeamCardInfo& request) {
  // Records with an unreadable card or time are turned away before their age is worked out.
  if (m_cardDict.contains(request.id) || !ParseCardId(request.cardId) || !DateTime::Parse(request.time)) return false;
  const int days = Utils::ContnueTimeNow(request.time);
  if (days > kOldestCardRequest) return false;
  auto& known = m_cardDict[request.id] = {request, {}};
  // At an age of 3 days the player's own request still gets a row, while a teammate's is only
  // remembered; at 8 days neither gets this far.
  if (IsLocalPlayer(request.userId) || days <= 0) known.row = AddRow<AskCardItem>("team/chat/askCardItem", request);
  return true;
}

// Counts teammates' open requests that the player has not helped with, and unclaimed orders from
// after joining. Chats and card requests do not count.
int TeamFeed::WaitingCount() const {
  UserManager& user = UserManager::Instance();
  int waiting = 0;
  for (const auto& [id, request] : m_livesDict) {
    const bool open = request.record.helpCount < MyTeam::kMaxHelps;
    if (open && !IsLocalPlayer(request.record.userId) && !user.IsHelpUser(id)) ++waiting;
  }
  for (const auto& [id, order] : m_orderDict) {
    if (!user.IsClaimOrderReward(id) && CameAfterJoining(order.record)) ++waiting;
  }
  return waiting;
}

void TeamFeed::ScrollToEnd() {
  // The new rows have their places by the next step.
  After(0, [this] { scrollRect->ScrollTo(scrollRect->max_offset(), 0.2); });
}

}  // namespace orvane
