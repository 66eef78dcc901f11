#pragma once

#include <bitset>
#include <map>
#include <variant>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "foundation/team/team_records.h"

namespace orvane {

/// The list of a team's chat, requests and gifts. The server keeps them in four lists; once all four have answered,
/// they are merged by time into the rows that are already there.
class TeamFeed : public Component {
 public:
  using Entry = std::variant<MyTeam::ChatInfo, MyTeam::LivesInfo, MyTeam::OrderInfo, MyTeam::TeamCardInfo>;

  explicit TeamFeed(Handle<ScrollView> list) : scrollRect(list) {}

  /// Takes one list's answer.
  template <class Record>
  void Gather(const std::vector<Record>& records) {
    m_itemInfoDict.insert(m_itemInfoDict.end(), records.begin(), records.end());
    answered_.set(Entry(Record{}).index());
    if (answered_.all()) ShowChatView();
  }

  /// Shows at once what the player has just posted, unless a merge was quicker.
  void AddPosted(const Entry& entry);

 private:
  /// An entry that the feed knows, as it was first seen. Not every one has a row.
  template <class Record>
  struct Known {
    Record record;
    Handle<Node> row;
  };
  template <class Record>
  using KnownById = std::map<int, Known<Record>>;

  void ShowChatView();
  // Each answers whether the entry was new, and is now known.
  bool Add(const MyTeam::ChatInfo& message);
  bool Add(const MyTeam::LivesInfo& request);
  bool Add(const MyTeam::OrderInfo& order);
  bool Add(const MyTeam::TeamCardInfo& request);
  /// From the layout at `path`, or for the player's own entry the one at `path` + "_own".
  template <class Row, class Record>
  Node& AddRow(std::string_view path, const Record& record);
  template <class Record>
  void DropUnlisted(KnownById<Record>& known, const std::vector<Entry>& listed);
  int WaitingCount() const;
  void ScrollToEnd();

  Handle<ScrollView> scrollRect;
  /// Gathered since the last merge, in order of arrival.
  std::vector<Entry> m_itemInfoDict;
  std::bitset<std::variant_size_v<Entry>> answered_;
  KnownById<MyTeam::ChatInfo> m_chatDict;
  KnownById<MyTeam::LivesInfo> m_livesDict;
  KnownById<MyTeam::OrderInfo> m_orderDict;
  KnownById<MyTeam::TeamCardInfo> m_cardDict;
};

}  // namespace orvane
