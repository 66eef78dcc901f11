#include <chrono>
#include <ostream>
#include <string>
#include <string_view>

#include "server/http_listener.h"
#include "tests/server/raw_connection.h"
#include "tests/server/server_fixture.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kBadRequest = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kLogin = R"({"loginId":"ann"})";  // 17 bytes.

enum class Outcome { kServed, kRefused, kBadRequest };

struct FramingCase {
  const char* name;
  std::string_view headers;  // The lines that frame the body, each with its line break.
  Outcome outcome;
  std::string_view body = kLogin;
};

void PrintTo(const FramingCase& framing, std::ostream* out) { *out << framing.name; }

// A login, whose body is framed by the case's headers. The framing that request smuggling uses is answered 400, and
// one that can be read one way only is served, or refused when the server does not take it.
class FramingTest : public testing::TestWithParam<FramingCase> {
 protected:
  const TeamServer server{{}};
};

TEST_P(FramingTest, IsAnsweredAsItsFramingDeserves) {
  const FramingCase& framing = GetParam();
  const Connection client(server.port());
  ASSERT_TRUE(client.Send(std::string("POST /kestrin/app/account/login HTTP/1.1\r\nHost: 127.0.0.1\r\n") +
                          "Content-Type: application/json\r\n" + std::string(framing.headers) + "\r\n" +
                          std::string(framing.body)));
  const std::string answer = client.ReceiveUntilClosed(2s);
  switch (framing.outcome) {
    case Outcome::kServed:
      EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
      EXPECT_THAT(answer, HasSubstr(R"("msg":"success")"));
      break;
    case Outcome::kRefused:
      EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
      EXPECT_THAT(answer, HasSubstr(R"("code":500)"));
      break;
    case Outcome::kBadRequest:
      EXPECT_EQ(answer, kBadRequest);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, FramingTest,
    testing::Values(
        FramingCase{"Plain", "Content-Length: 17\r\n", Outcome::kServed},
        FramingCase{"BlanksAroundTheValue", "Content-Length: \t17 \r\n", Outcome::kServed},
        FramingCase{"LowerCaseName", "content-length: 17\r\n", Outcome::kServed},
        FramingCase{"LeadingZero", "Content-Length: 017\r\n", Outcome::kServed},
        FramingCase{"Letters", "Content-Length: abc\r\n", Outcome::kBadRequest},
        FramingCase{"PlusSign", "Content-Length: +17\r\n", Outcome::kBadRequest},
        FramingCase{"Negative", "Content-Length: -17\r\n", Outcome::kBadRequest},
        FramingCase{"Hexadecimal", "Content-Length: 0x11\r\n", Outcome::kBadRequest},
        FramingCase{"BlankInside", "Content-Length: 1 7\r\n", Outcome::kBadRequest},
        FramingCase{"Empty", "Content-Length: \r\n", Outcome::kBadRequest},
        FramingCase{"AList", "Content-Length: 17, 17\r\n", Outcome::kBadRequest},
        FramingCase{"Overflowing", "Content-Length: 18446744073709551633\r\n", Outcome::kBadRequest},
        FramingCase{"HugeButWhole", "Content-Length: 18446744073709551615\r\n", Outcome::kRefused},
        FramingCase{"TwoDiffering", "Content-Length: 17\r\nContent-Length: 5\r\n", Outcome::kBadRequest},
        FramingCase{"TwoEqual", "Content-Length: 17\r\ncontent-length: 17\r\n", Outcome::kBadRequest},
        FramingCase{"BlankBeforeTheColon", "Content-Length : 17\r\n", Outcome::kBadRequest},
        FramingCase{"FoldedLine", "Content-Length: 1\r\n 7\r\n", Outcome::kBadRequest},
        FramingCase{"BareLineBreak", "X-Pad: a\nContent-Length: 17\r\n", Outcome::kBadRequest},
        FramingCase{"NulInAValue", "X-Pad: a\0b\r\nContent-Length: 17\r\n"sv, Outcome::kBadRequest},
        FramingCase{"EncodedAndLength", "Transfer-Encoding: chunked\r\nContent-Length: 17\r\n", Outcome::kBadRequest},
        FramingCase{"LengthAndEncoded", "Content-Length: 17\r\nTransfer-Encoding: identity\r\n", Outcome::kBadRequest},
        FramingCase{"EncodedOnly", "Transfer-Encoding: chunked\r\n", Outcome::kRefused,
                    "11\r\n{\"loginId\":\"ann\"}\r\n0\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A line of the body that reads like a header is no header, even while the rest of the body is still to come.
TEST_F(ServerTest, ABodyLineDrawsNoContinue) {
  const std::string body = "{\"name\":\"Ann\",\r\nExpect: 100-continue\r\n\"avatar\":2}";
  const Connection client(server.port());
  ASSERT_TRUE(client.Send(
      "POST /kestrin/app/user/update HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: x\r\nContent-Type: application/json\r\n"
      "Content-Length: " +
      std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, body.size() - 2)));
  EXPECT_EQ(client.ReceiveUntilClosed(300ms), "<still open>");
  ASSERT_TRUE(client.Send(body.substr(body.size() - 2)));
  EXPECT_THAT(client.ReceiveUntilClosed(1s), StartsWith("HTTP/1.1 200"));
}

enum class BodyLimit { kUnset, kLargest };

// Whatever limit a listener is given, a body over a mebibyte is not waited for: its request is answered at once.
class ListenerLimitTest : public testing::TestWithParam<BodyLimit> {
 protected:
  ListenerLimitTest() {
    if (GetParam() == BodyLimit::kLargest) listener.set_payload_max_length(SIZE_MAX);
    listener.Post(".*",
                  [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "a/b"); });
    port = listener.Start("127.0.0.1", 0);
  }

  std::string Answer(std::string_view length, std::string_view body) const {
    const Connection client(port);
    client.Send("POST /any HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::string(length) + "\r\n\r\n" +
                std::string(body));
    return client.ReceiveUntilClosed(1s);
  }

  server::HttpListener listener;
  int port = 0;
};

TEST_P(ListenerLimitTest, ABodyOverAMebibyteIsNotWaitedFor) {
  EXPECT_THAT(Answer("2", "{}"), StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(Answer(std::to_string(size_t{1024 * 1024}), "{}"), HasSubstr("<still open>"));
  for (const std::string_view length : {"2097152", "18446744073709551615", "18446744073709551614"}) {
    EXPECT_THAT(Answer(length, "{}"), StartsWith("HTTP/1.1 413")) << length;
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, ListenerLimitTest, testing::Values(BodyLimit::kUnset, BodyLimit::kLargest),
                         [](const auto& info) { return info.param == BodyLimit::kUnset ? "Unset" : "Largest"; });

}  // namespace
}  // namespace orvane
