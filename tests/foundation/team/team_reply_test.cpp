/*
 * Feeds reply texts to TeamReply and checks which records come out, what ForLog shows, and what
 * happens to values outside their range. Success wraps a piece of JSON in an accepted reply,
 * ReadAs turns the typed record back into JSON so that one table can cover several record types,
 * and Warnings counts the complaints in the captured log. Reading is what writes to stderr, so a
 * test that looks at the log starts the capture before it reads and takes the text afterwards.
 */
#include "foundation/team/team_reply.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/team/team_records.h"

namespace orvane {
namespace {

using namespace MyTeam;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Of the five entries only ids 1 and 3 become records: null, 7 and the id "two" are dropped
// without spoiling the rest. An absent helpCount reads as 0, and a null time does not cost entry 3
// its place.
TEST(TeamReplyTest, ReadsBothListFormsAndSkipsUnreadableEntries) {
  const std::string entries = R"([{"id":1,"extra":[]}, null, 7, {"id":"two"}, {"id":3,"helpCount":4,"time":null}])";
  // The same entries are tried as a bare array and inside an object under "list". The totalCount
  // of 5 there has no say in the result, which still holds two records.
  for (const std::string& data : {entries, R"({"totalCount":5,"list":)" + entries + "}"}) {
    const auto requests = TeamReply(R"({"msg":"success","code":0,"data":)" + data + "}").List<MyTeam::LivesInfo>();
    ASSERT_TRUE(requests);
    ASSERT_EQ(requests->size(), 2u);
    EXPECT_EQ(requests->front().helpCount, 0);
    EXPECT_EQ(requests->back().helpCount, 4);
  }
}

// Readable and refused are separate answers: a text that is no complete JSON object is neither,
// while a reply with code 500, as a number or as a text, is both. A reply without any code is not
// refused.
TEST(TeamReplyTest, GarbageAndRefusalsHoldNoRecords) {
  const struct {
    std::string text;
    // Both flags default to false, so a row with a text alone stands for one that cannot be read.
    bool readable = false;
    bool refused = false;
  } kCases[] = {
      {""},
      {"error"},
      {"[1,2]"},
      {R"({"msg":"success","data":{"id":)"},
      {std::string(100'000, '[')},
      {R"({"msg":"success"})", true},
      {R"({"msg":"success","data":"text"})", true},
      {R"({"msg":"success","data":{"id":"x","list":3}})", true},
      {R"({"msg":"no","code":500,"data":{"id":1,"list":[]}})", true, true},
      {R"({"code":"500"})", true, true},
  };
  for (const auto& [text, readable, refused] : kCases) {
    // Shortened because one case is 100,000 brackets long, a depth that the parser has to turn
    // down without running out of stack.
    SCOPED_TRACE(text.substr(0, 60));
    const TeamReply reply(text);
    EXPECT_EQ(reply.readable(), readable);
    EXPECT_EQ(reply.refused(), refused);
    // Neither form may yield anything, even for the refused reply whose data holds a usable id and
    // an empty list.
    EXPECT_FALSE(reply.Data<MyTeam::TeamData>());
    EXPECT_FALSE(reply.List<MyTeam::TeamData>());
  }
}

// The last text breaks off inside the loginId value, so ForLog has to hide the secret in a text
// that does not parse, and still keep the harmless name.
TEST(TeamReplyTest, KeepsCredentialsOutOfTheLog) {
  for (const char* text : {R"({"data":{"list":[{"name":"Ann","loginId":"secret"}]}})",
                           R"({"name":"Ann","data":{"token":"secret"}})", R"({"name":"Ann","loginId":"secret)"}) {
    EXPECT_THAT(TeamReply(text).ForLog(), AllOf(HasSubstr("Ann"), Not(HasSubstr("secret"))));
  }
}

// The record that a reply's data reads as, as JSON; nothing when it is refused.
template <class Record>
std::optional<JsonValue> ReadAs(const TeamReply& reply) {
  const auto record = reply.Data<Record>();
  // The explicit std::optional gives both branches of the conditional a common type, which
  // std::nullopt alone could not supply.
  return record ? std::optional(ToJson(*record)) : std::nullopt;
}

// Doubled braces are literal ones to fmt; the single pair takes the data unchanged, so the
// argument must already be valid JSON.
std::string Success(std::string_view data) { return fmt::format(R"({{"msg":"success","code":0,"data":{}}})", data); }

// The lines of a captured log that tell of impossible values.
long Warnings(const std::string& log) {
  long count = 0;
  // Counts occurrences rather than lines: each search starts one character past the last hit, and
  // npos ends the loop.
  for (size_t at = log.find("cannot be"); at != std::string::npos; at = log.find("cannot be", at + 1)) ++count;
  return count;
}

// A negative id, or a negative reference such as teamId, userId or livesId, refuses the record.
// Other values are mended: numbers go to the nearest end of their range (avatar 99 to 14,
// helpCount 9 to 5), flags other than 0 and 1 become 0, and a time that is not a real date in the
// padded form becomes empty, as with 2025-02-30 or a T between date and time.
TEST(TeamReplyTest, ImpossibleValuesAreMendedOrRefuseTheirRecordWithOneWarning) {
  const struct {
    const char* data;
    // Points to a ReadAs instantiation, so each row picks its own record type while the loop stays
    // free of templates.
    std::optional<JsonValue> (*read)(const TeamReply&);
    const char* expected;  // Members of the record as read, or null when it is refused.
  } kCases[] = {
      {R"({"id":-1,"teamId":-7,"isLeader":5,"helps":-2147483648,"joinTeamTime":"garbage"})", ReadAs<UserInfo>, nullptr},
      {R"({"id":4,"teamId":-7})", ReadAs<UserInfo>, nullptr},
      {R"({"id":4,"teamId":9,"isLeader":5,"isGoldenPass":-1,"helps":-2147483648,"joinTeamTime":"garbage",)"
       R"("level":-3,"avatar":99,"banner":-2,"frameId":6,"pendant1":11,"pendant2":-1,"champion":-1,"userStar":-9})",
       ReadAs<UserInfo>,
       R"({"id":4,"teamId":9,"isLeader":0,"isGoldenPass":0,"helps":0,"joinTeamTime":"","level":0,"avatar":14,)"
       R"("banner":0,"frameId":5,"pendant1":10,"pendant2":0,"champion":0,"userStar":0})"},
      {R"({"id":8,"skyRaceLevel":-1,"joinTeamTime":"2025-3-7 9:05:00"})", ReadAs<PlayerInfo>,
       R"({"id":8,"skyRaceLevel":0,"joinTeamTime":""})"},
      {R"({"id":-8,"teamName":"Foxes"})", ReadAs<PlayerInfo>, nullptr},
      {R"({"id":-7,"teamName":"Foxes"})", ReadAs<TeamData>, nullptr},
      {R"({"id":3,"capacity":51,"requiredLevel":-5,"score":-1})", ReadAs<TeamData>,
       R"({"id":3,"capacity":50,"requiredLevel":0,"score":0})"},
      {R"({"id":1,"userId":-1})", ReadAs<ChatInfo>, nullptr},
      {R"({"id":1,"teamId":2,"time":"2025-02-30 10:00:00","isGoldenPass":2,"avatar":-4})", ReadAs<ChatInfo>,
       R"({"id":1,"teamId":2,"time":"","isGoldenPass":0,"avatar":0})"},
      {R"({"id":1,"helpCount":9,"isUsed":2,"type":7,"time":"2025-03-07T09:05:00"})", ReadAs<LivesInfo>,
       R"({"id":1,"helpCount":5,"isUsed":0,"type":7,"time":""})"},
      {R"({"id":-1,"remark":"dream_pass"})", ReadAs<OrderInfo>, nullptr},
      {R"({"id":1,"amount":-5,"createTime":"tomorrow\n"})", ReadAs<OrderInfo>,
       R"({"id":1,"amount":0,"createTime":""})"},
      {R"({"id":1,"type":-1,"versions":-1,"toUserAvatar":15,"frameId":-1})", ReadAs<TeamCardInfo>,
       R"({"id":1,"type":0,"versions":0,"toUserAvatar":14,"frameId":0})"},
      {R"({"id":1,"livesId":-2})", ReadAs<HelpInfo>, nullptr},
      {R"({"id":1,"livesId":2,"helpUserId":3,"type":3,"createTime":"x"})", ReadAs<HelpInfo>,
       R"({"id":1,"livesId":2,"helpUserId":3,"type":1,"createTime":""})"},
  };
  for (const auto& [data, read, expected] : kCases) {
    SCOPED_TRACE(data);
    testing::internal::CaptureStderr();
    const auto record = read(Success(data));
    const std::string log = testing::internal::GetCapturedStderr();
    // One warning per record, however many of its values are wrong.
    EXPECT_EQ(Warnings(log), 1) << log;
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;  // A text quoted in the log cannot break its line.
    if (!expected) {
      EXPECT_FALSE(record);
      continue;
    }
    ASSERT_TRUE(record);
    const JsonValue members = *JsonValue::Parse(expected);
    // Walks the expected members only, so a row names just the values it is about and says nothing
    // of the others in the record.
    for (size_t i = 0; i < members.size(); ++i)
      EXPECT_EQ((*record)[members.keys()[i]], members[i]) << members.keys()[i];
  }
}

// Takes values at the ends of their ranges, such as avatar 14, banner 5, pendant1 10 and helpCount
// 5, to show that the limits themselves are allowed. An empty time is allowed as well.
TEST(TeamReplyTest, ValuesWithinTheirRangesPassWithoutAWord) {
  const std::string fine = R"({"id":2147483647,"teamId":0,"isLeader":1,"isGoldenPass":1,"helps":2147483647,)"
                           R"("joinTeamTime":"2025-12-31 23:59:59","level":3000,"avatar":14,"banner":5,"pendant1":10})";
  testing::internal::CaptureStderr();
  const auto player = TeamReply(Success(fine)).Data<UserInfo>();
  const auto requests = TeamReply(Success(R"([{"id":1,"helpCount":5,"type":1,"time":""}])")).List<LivesInfo>();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(player && requests);
  // Writing the record out and reading it again must give the same record. This runs after the
  // capture has ended, so the check for silence covers the first two readings only.
  EXPECT_EQ(ToJson(*player), ToJson(*TeamReply(Success(ToJson(*player).ToText())).Data<UserInfo>()));
  EXPECT_EQ(player->joinTeamTime, "2025-12-31 23:59:59");
  EXPECT_EQ(requests->size(), 1u);
}

TEST(TeamReplyTest, AListLeavesOutItsImpossibleEntriesAndTellsOfThemOnce) {
  std::string entries = R"([{"id":1},{"id":-2},{"id":3,"helpCount":-1})";
  // With the -2 and the helpCount of -1, these twenty make 22 impossible values. The log spells
  // out eight and sums up the rest as "14 more". The array stays open here and is closed where the
  // reply is put together.
  for (int i = 0; i < 20; ++i) entries += R"(,{"id":-5})";
  testing::internal::CaptureStderr();
  const auto requests = TeamReply(Success(R"({"list":)" + entries + "]}")).List<LivesInfo>();
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(requests);
  // Ids 1 and 3 remain: a bad helpCount is mended and keeps its entry, a bad id removes it.
  ASSERT_EQ(requests->size(), 2u);
  EXPECT_EQ(requests->back().helpCount, 0);
  EXPECT_EQ(Warnings(log), 1) << log;
  EXPECT_THAT(log, AllOf(HasSubstr("id -2 (the record is left out)"), HasSubstr("helpCount -1 (read as 0)"),
                         HasSubstr("and 14 more")));
}

// The comparison is by text, not by clock: at the hour '1' sorts before '9', so 10:00 comes before
// an unpadded 9:00.
TEST(TeamRecordsTest, FeedItemsAreOrderedByTheCharactersOfTheirTime) {
  const MyTeam::ItemInfo nine{.time = "2025-03-07 9:00:00"};
  const MyTeam::ItemInfo ten{.time = "2025-03-07 10:00:00"};
  EXPECT_EQ(ten.CompareTo(nine), -1);
  EXPECT_EQ(nine.CompareTo(ten), 1);
  EXPECT_EQ(ten.CompareTo(ten), 0);
}

}  // namespace
}  // namespace orvane
