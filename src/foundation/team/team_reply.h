#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/record.h"
#include "foundation/team/value_check.h"

namespace orvane {

/// The envelope {"msg", "code", "data"} of a reply from the team or date server. Any text can be read: garbage is
/// simply no success and holds no records. It converts from the reply's text, so a handler can take it directly:
///
///     TeamManager::Instance().GetTeamChatList(teamId, WhileAlive([this](const TeamReply& reply) {
///       if (const auto lines = reply.List<MyTeam::ChatInfo>()) Gather(*lines);
///     }));
class TeamReply {
 public:
  TeamReply(const std::string& text);

  /// The text is a JSON object with a message or a code.
  bool readable() const;
  /// `msg` is "success".
  bool success() const;
  /// `code` is 500, as a number or as text.
  bool refused() const;
  /// Null when there is none.
  const JsonValue& data() const { return envelope_["data"]; }

  /// `data` as a record. Nothing when the reply is no success, or `data` is null or does not fit, or holds a value
  /// that refuses it (see ValueCheck); values out of their range are mended. Either is told in a warning.
  template <class Record>
  std::optional<Record> Data() const {
    if (!success()) return std::nullopt;
    ValueCheck check;
    auto record = Read<Record>(data(), check);
    check.Warn(kSource);
    return record;
  }

  /// The records of `data.list`, or of `data` where that is an array, less the entries that do not fit or are
  /// refused, and with their values mended as in Data. Nothing when the reply is no success or has no list.
  template <class Record>
  std::optional<std::vector<Record>> List() const {
    const JsonValue& entries = data().IsArray() ? data() : data()["list"];
    if (!success() || !entries.IsArray()) return std::nullopt;
    ValueCheck check;
    std::vector<Record> records;
    for (const JsonValue& entry : entries.items()) {
      if (auto record = Read<Record>(entry, check)) records.push_back(std::move(*record));
    }
    check.Warn(kSource);
    return records;
  }

  /// The reply with its credentials blanked. Log this, and never the text itself.
  std::string ForLog() const;

 private:
  static constexpr std::string_view kSource = "A reply of the team server";

  template <class Record>
  static std::optional<Record> Read(const JsonValue& json, ValueCheck& check) {
    Record record{};
    if (!FromJson(json, record)) return std::nullopt;
    if constexpr (requires { record.CheckValues(check); }) {
      check.NextRecord();
      record.CheckValues(check);
      if (check.refused()) return std::nullopt;
    }
    return record;
  }

  std::string text_;
  JsonValue envelope_;
};

}  // namespace orvane
