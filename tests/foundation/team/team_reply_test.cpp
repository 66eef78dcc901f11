#include "foundation/team/team_reply.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/team/team_records.h"

namespace orvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(TeamReplyTest, ReadsBothListFormsAndSkipsUnreadableEntries) {
  const std::string entries = R"([{"id":1,"extra":[]}, null, 7, {"id":"two"}, {"id":3,"helpCount":4,"time":null}])";
  for (const std::string& data : {entries, R"({"totalCount":5,"list":)" + entries + "}"}) {
    const auto requests = TeamReply(R"({"msg":"success","code":0,"data":)" + data + "}").List<MyTeam::LivesInfo>();
    ASSERT_TRUE(requests);
    ASSERT_EQ(requests->size(), 2u);
    EXPECT_EQ(requests->front().helpCount, 0);
    EXPECT_EQ(requests->back().helpCount, 4);
  }
}

TEST(TeamReplyTest, GarbageAndRefusalsHoldNoRecords) {
  const struct {
    std::string text;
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
    SCOPED_TRACE(text.substr(0, 60));
    const TeamReply reply(text);
    EXPECT_EQ(reply.readable(), readable);
    EXPECT_EQ(reply.refused(), refused);
    EXPECT_FALSE(reply.Data<MyTeam::TeamData>());
    EXPECT_FALSE(reply.List<MyTeam::TeamData>());
  }
}

TEST(TeamReplyTest, KeepsCredentialsOutOfTheLog) {
  for (const char* text : {R"({"data":{"list":[{"name":"Ann","loginId":"secret"}]}})",
                           R"({"name":"Ann","data":{"token":"secret"}})", R"({"name":"Ann","loginId":"secret)"}) {
    EXPECT_THAT(TeamReply(text).ForLog(), AllOf(HasSubstr("Ann"), Not(HasSubstr("secret"))));
  }
}

TEST(TeamRecordsTest, FeedItemsAreOrderedByTheCharactersOfTheirTime) {
  const MyTeam::ItemInfo nine{.time = "2025-03-07 9:00:00"};
  const MyTeam::ItemInfo ten{.time = "2025-03-07 10:00:00"};
  EXPECT_EQ(ten.CompareTo(nine), -1);
  EXPECT_EQ(nine.CompareTo(ten), 1);
  EXPECT_EQ(ten.CompareTo(ten), 0);
}

}  // namespace
}  // namespace orvane
