/*
 * Raw bytes are written to a listening server over a plain socket, so that malformed requests
 * arrive exactly as spelled, and the text that comes back is compared until the connection closes.
 * Two tables of cases drive parameterised tests, one varying how a login's body is framed and the
 * other the rest of the request. Tests on the shared fixture then pin the answers to servable
 * requests, and the last group runs the bare listener with a route of its own. A reply that should
 * have ended the connection but did not shows up as the text "<still open>", which some tests
 * expect and the others trip over.
 */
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

// The refusals are compared whole, so the order of the headers and the absence of a body are part
// of what is fixed here.
constexpr std::string_view kBadRequest = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// Answers a body that is announced as encoded and has no Content-Length beside it.
constexpr std::string_view kLengthRequired =
    "HTTP/1.1 411 Length Required\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// Answers a length that is a readable number but more than is accepted, as opposed to one that
// cannot be read, which gets 400.
constexpr std::string_view kTooLarge =
    "HTTP/1.1 413 Payload Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// The length is written out again in the cases below as 17, 017, 0x11, "1 7" and the chunk size 11
// (hexadecimal), and is hidden in the overflowing number, so a change to this text must change
// them too.
constexpr std::string_view kLogin = R"({"loginId":"ann"})";  // 17 bytes.
constexpr std::string_view kServed = "";

// The views point at string literals, which outlive the tests. The name becomes part of the test's
// name, so it must be unique within the table and hold only letters and digits.
struct FramingCase {
  const char* name;
  std::string_view headers;  // The lines that frame the body, each with its line break.
  std::string_view answer;   // The whole answer of a refusal; empty for a request that is served.
  std::string_view body = kLogin;
};

// GoogleTest finds this by the argument's type, so it must stay in the type's namespace; without
// it a failure would show the case as raw bytes.
void PrintTo(const FramingCase& framing, std::ostream* out) { *out << framing.name; }

// A login, whose body is framed by the case's headers. The framing that request smuggling uses is answered 400, and
// one that can be read one way only is served, or refused with the status that says why.
class FramingTest : public testing::TestWithParam<FramingCase> {
 protected:
  // GoogleTest makes a new fixture object for each case, so each one talks to a server of its own.
  const TeamServer server{{}};
};

TEST_P(FramingTest, IsAnsweredAsItsFramingDeserves) {
  const FramingCase& framing = GetParam();
  const Connection client(server.port());
  // The case's headers bring their own line breaks, so the lone one after them is the blank line
  // that ends the header block. Converting the views to strings keeps their full length, including
  // a NUL inside.
  ASSERT_TRUE(client.Send(std::string("POST /kestrin/app/account/login HTTP/1.1\r\nHost: 127.0.0.1\r\n") +
                          "Content-Type: application/json\r\n" + std::string(framing.headers) + "\r\n" +
                          std::string(framing.body)));
  const std::string answer = client.ReceiveUntilClosed(2s);
  if (framing.answer.empty()) {
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answer, HasSubstr(R"("msg":"success")"));
  } else {
    // Equality also catches surplus bytes, such as a second answer if the body were taken for
    // another request.
    EXPECT_EQ(answer, framing.answer);
  }
}

// The overflowing length is 2^64 + 17, which would wrap to the right 17 in 64 bits, so it must be
// refused as unreadable; 2^64 - 1 still fits and is merely too large. Two lengths are refused even
// when they agree. The folded line could be read as 1 or as 17. The case with a NUL needs its sv
// suffix, since a view made from a plain literal would stop at the NUL and lose the Content-Length
// line.
INSTANTIATE_TEST_SUITE_P(
    Lengths, FramingTest,
    testing::Values(
        FramingCase{"Plain", "Content-Length: 17\r\n", kServed},
        FramingCase{"BlanksAroundTheValue", "Content-Length: \t17 \r\n", kServed},
        FramingCase{"LowerCaseName", "content-length: 17\r\n", kServed},
        FramingCase{"LeadingZero", "Content-Length: 017\r\n", kServed},
        FramingCase{"Letters", "Content-Length: abc\r\n", kBadRequest},
        FramingCase{"PlusSign", "Content-Length: +17\r\n", kBadRequest},
        FramingCase{"Negative", "Content-Length: -17\r\n", kBadRequest},
        FramingCase{"Hexadecimal", "Content-Length: 0x11\r\n", kBadRequest},
        FramingCase{"BlankInside", "Content-Length: 1 7\r\n", kBadRequest},
        FramingCase{"Empty", "Content-Length: \r\n", kBadRequest},
        FramingCase{"AList", "Content-Length: 17, 17\r\n", kBadRequest},
        FramingCase{"Overflowing", "Content-Length: 18446744073709551633\r\n", kBadRequest},
        FramingCase{"HugeButWhole", "Content-Length: 18446744073709551615\r\n", kTooLarge},
        FramingCase{"TwoDiffering", "Content-Length: 17\r\nContent-Length: 5\r\n", kBadRequest},
        FramingCase{"TwoEqual", "Content-Length: 17\r\ncontent-length: 17\r\n", kBadRequest},
        FramingCase{"BlankBeforeTheColon", "Content-Length : 17\r\n", kBadRequest},
        FramingCase{"FoldedLine", "Content-Length: 1\r\n 7\r\n", kBadRequest},
        FramingCase{"BareLineBreak", "X-Pad: a\nContent-Length: 17\r\n", kBadRequest},
        FramingCase{"NulInAValue", "X-Pad: a\0b\r\nContent-Length: 17\r\n"sv, kBadRequest},
        FramingCase{"EncodedAndLength", "Transfer-Encoding: chunked\r\nContent-Length: 17\r\n", kBadRequest},
        FramingCase{"LengthAndEncoded", "Content-Length: 17\r\nTransfer-Encoding: identity\r\n", kBadRequest},
        FramingCase{"EncodedOnly", "Transfer-Encoding: chunked\r\n", kLengthRequired,
                    "11\r\n{\"loginId\":\"ann\"}\r\n0\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The request is an owned string, unlike the views of the framing cases, because many are put
// together at run time and a view of them would dangle.
struct UnservableCase {
  const char* name;
  std::string request;
  // For a 405 it runs on into the Allow line, which must therefore come directly after the status
  // line.
  std::string_view status;  // The status line's code and reason.
};

void PrintTo(const UnservableCase& unservable, std::ostream* out) { *out << unservable.name; }

// Method and version go in unchecked, so that wrong ones can be sent. Extra headers must bring
// their own line breaks, as the last one added here ends the header block.
std::string DateRequest(std::string_view method, std::string_view version, std::string_view headers = "") {
  return std::string(method) + " /social_app/app/common/date " + std::string(version) + "\r\nHost: 127.0.0.1\r\n" +
         std::string(headers) + "\r\n";
}

// The declared length is true and the body is only blanks, so size alone decides whether it is
// refused early; one that is let through fails later, as not being JSON.
std::string Login(size_t length) {
  return "POST /kestrin/app/account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(length) +
         "\r\n\r\n" + std::string(length, ' ');
}

// A request that cannot be served as it stands is answered with the status that says why, and closed, while the
// client still holds its end open.
class UnservableTest : public testing::TestWithParam<UnservableCase> {
 protected:
  const TeamServer server{{}};
};

TEST_P(UnservableTest, IsAnsweredWithItsOwnStatusAndClosed) {
  const UnservableCase& unservable = GetParam();
  const Connection client(server.port());
  ASSERT_TRUE(client.Send(unservable.request));
  // The client object lives to the end of the test, so the close seen here comes from the server.
  const std::string answer = client.ReceiveUntilClosed(2s);
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 " + std::string(unservable.status) + "\r\n"));
  EXPECT_THAT(answer, HasSubstr("Content-Length: 0\r\n"));
  // Nothing may follow the blank line, neither a body nor the marker of a connection left open.
  EXPECT_THAT(answer, testing::EndsWith("\r\n\r\n")) << "the connection is closed";
}

// Methods fall into three groups: no valid token is 400, a token that is not known (lower-case
// "get" included) is 501, and a known one that is not served is 405. The 8 KiB header line is
// "X-Pad: " with 7 bytes plus 8185, so 8192 before its line break. An overlong request line gets
// 414 where an overlong header gets 431. The compressed body is only 2 bytes long, so its encoding
// is the reason for the refusal, not its size.
INSTANTIATE_TEST_SUITE_P(
    Requests, UnservableTest,
    testing::Values(
        UnservableCase{"Empty", "\r\n\r\n", "400 Bad Request"},
        UnservableCase{"NoVersion", "GET /social_app/app/common/date\r\n\r\n", "400 Bad Request"},
        UnservableCase{"TwoBlanks", "GET  /social_app/app/common/date HTTP/1.1\r\n\r\n", "400 Bad Request"},
        UnservableCase{"NoTarget", "GET HTTP/1.1\r\n\r\n", "400 Bad Request"},
        UnservableCase{"LowerCaseVersion", DateRequest("GET", "http/1.1"), "400 Bad Request"},
        // Lines that never end in a carriage return and a line feed cannot end the header block either.
        UnservableCase{"BareLineBreaksOnly", "GET /social_app/app/common/date HTTP/1.1\nHost: 127.0.0.1\n\n",
                       "400 Bad Request"},
        UnservableCase{"BareLineBreakAfterTheHeaders",
                       "GET /social_app/app/common/date HTTP/1.1\r\nHost: 127.0.0.1\r\n\n", "400 Bad Request"},
        UnservableCase{"CarriageReturnsOnly", "GET /social_app/app/common/date HTTP/1.1\rHost: 127.0.0.1\r\r",
                       "400 Bad Request"},
        UnservableCase{"Http2Preface", "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n", "505 HTTP Version Not Supported"},
        UnservableCase{"Version99", DateRequest("GET", "HTTP/9.9"), "505 HTTP Version Not Supported"},
        UnservableCase{"Version09", DateRequest("GET", "HTTP/0.9"), "505 HTTP Version Not Supported"},
        UnservableCase{"LowerCaseMethod", DateRequest("get", "HTTP/1.1"), "501 Not Implemented"},
        UnservableCase{"UnknownMethod", DateRequest("BREW", "HTTP/1.1"), "501 Not Implemented"},
        UnservableCase{"MethodThatIsNotAToken", DateRequest("G(T", "HTTP/1.1"), "400 Bad Request"},
        UnservableCase{"Put", DateRequest("PUT", "HTTP/1.1"), "405 Method Not Allowed\r\nAllow: GET, POST"},
        UnservableCase{"Head", DateRequest("HEAD", "HTTP/1.1"), "405 Method Not Allowed\r\nAllow: GET, POST"},
        UnservableCase{"HeaderLineOf8KiB", DateRequest("GET", "HTTP/1.1", "X-Pad: " + std::string(8185, 'a') + "\r\n"),
                       "431 Request Header Fields Too Large"},
        UnservableCase{"HeaderLineOf12KiB",
                       DateRequest("GET", "HTTP/1.1", "X-Pad: " + std::string(12 * 1024, 'a') + "\r\n"),
                       "431 Request Header Fields Too Large"},
        UnservableCase{"TargetOf9KiB",
                       "GET /social_app/app/common/date?" + std::string(9 * 1024, 'a') + " HTTP/1.1\r\n\r\n",
                       "414 URI Too Long"},
        UnservableCase{"BodyOneByteOver16KiB", Login(16 * 1024 + 1), "413 Payload Too Large"},
        UnservableCase{"BodyOf2MiB", Login(2 * 1024 * 1024), "413 Payload Too Large"},
        UnservableCase{"CompressedBody",
                       "POST /kestrin/app/account/login HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: "
                       "2\r\n\r\n{}",
                       "415 Unsupported Media Type"}),
    [](const auto& info) { return std::string(info.param.name); });

// What the game is answered stays as it was, to the byte.
TEST_F(ServerTest, ServableRequestsAreAnsweredAsBefore) {
  // A connection is opened for each request, because the server closes it after answering.
  const auto answer = [&](const std::string& request) {
    const Connection client(server.port());
    client.Send(request);
    return client.ReceiveUntilClosed(2s);
  };
  // Stops before the number, so that each expectation adds its own body length: 55 bytes for the
  // date, 46 for the refused token.
  const std::string json_head = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: ";
  // Holds while the fixture's clock stands at the time written here.
  EXPECT_EQ(answer(DateRequest("GET", "HTTP/1.1")), json_head + "55\r\nContent-Type: application/json\r\n\r\n" +
                                                        R"({"code":0,"data":"2025-03-07 09:05:00","msg":"success"})");
  // A 1.0 request gets the same bytes, with HTTP/1.1 in the status line too.
  EXPECT_EQ(answer(DateRequest("GET", "HTTP/1.0")), answer(DateRequest("GET", "HTTP/1.1")));
  // A refusal by an endpoint is still HTTP 200; the failure is told by the code in the JSON.
  EXPECT_EQ(
      answer("GET /kestrin/app/user/info/me HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: nope\r\n\r\n"),
      json_head + "46\r\nContent-Type: application/json\r\n\r\n" + R"({"code":500,"data":null,"msg":"not logged in"})");
  // The HTTP library's own answer: Debian 12's writes its headers in order of name, Debian 13's in an order of its own.
  EXPECT_THAT(answer("POST /kestrin/app/nothing HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}"),
              testing::AnyOf("HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n",
                             "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
  // The longest line that is read.
  EXPECT_THAT(answer(DateRequest("GET", "HTTP/1.1", "X-Pad: " + std::string(8183, 'a') + "\r\n")),
              HasSubstr(R"("msg":"success")"));
  const Connection client(server.port());
  // Exactly 16384 bytes, the most that is accepted: the message about JSON shows that the body
  // reached the login, where one byte more is answered 413.
  client.Send(Login(16 * 1024));
  EXPECT_THAT(client.ReceiveUntilClosed(2s), HasSubstr(R"("msg":"the body is not a JSON object")"));
}

// A line of the body that reads like a header is no header, even while the rest of the body is still to come.
TEST_F(ServerTest, ABodyLineDrawsNoContinue) {
  // 49 bytes, of which the first 47 are sent at once and the closing "2}" is held back, so the
  // server has the line that looks like a header while it still waits.
  const std::string body = "{\"name\":\"Ann\",\r\nExpect: 100-continue\r\n\"avatar\":2}";
  const Connection client(server.port());
  ASSERT_TRUE(client.Send(
      "POST /kestrin/app/user/update HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: x\r\nContent-Type: application/json\r\n"
      "Content-Length: " +
      std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, body.size() - 2)));
  // Equality means that not a byte has come, so no interim "100 Continue" either.
  EXPECT_EQ(client.ReceiveUntilClosed(300ms), "<still open>");
  ASSERT_TRUE(client.Send(body.substr(body.size() - 2)));
  // Only the status line is checked: an unknown token or a body that is no JSON would be refused
  // with HTTP 200 as well.
  EXPECT_THAT(client.ReceiveUntilClosed(1s), StartsWith("HTTP/1.1 200"));
}

enum class BodyLimit { kUnset, kLargest };

// Whatever limit a listener is given, a body over a mebibyte is not waited for: its request is answered at once.
class ListenerLimitTest : public testing::TestWithParam<BodyLimit> {
 protected:
  // The limit and the route are set before the start, so they are in force for the first request.
  // Port 0 lets the system choose a free port, and the one it chose is kept for the clients.
  ListenerLimitTest() {
    if (GetParam() == BodyLimit::kLargest) listener.set_payload_max_length(SIZE_MAX);
    listener.Post(".*",
                  [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "a/b"); });
    port = listener.Start("127.0.0.1", 0);
  }

  // The length is text and independent of the body, so a test can promise far more than it sends,
  // or a number at the very edge of 64 bits.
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
  // Exactly a mebibyte is still waited for: 2 of 1048576 bytes have come, so the connection stays
  // open.
  EXPECT_THAT(Answer(std::to_string(size_t{1024 * 1024}), "{}"), HasSubstr("<still open>"));
  // 2 MiB, 2^64 - 1 and 2^64 - 2. With the limit at SIZE_MAX on a 64-bit system none of them
  // exceeds it, so a comparison with that limit alone would leave the client waiting.
  for (const std::string_view length : {"2097152", "18446744073709551615", "18446744073709551614"}) {
    EXPECT_THAT(Answer(length, "{}"), StartsWith("HTTP/1.1 413")) << length;
  }
}

// The listener waits for no encoded body, and its routes never see one.
TEST_P(ListenerLimitTest, AnEncodedBodyNeedsALength) {
  // The same chunked bytes follow every header, even "identity", so the refusal depends on the
  // header being there and not on which coding it names. A 200 would mean that the catch-all route
  // had run.
  for (const std::string_view encoding : {"chunked", "gzip, chunked", "identity"}) {
    const Connection client(port);
    client.Send("POST /any HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: " + std::string(encoding) +
                "\r\n\r\n2\r\n{}\r\n0\r\n\r\n");
    EXPECT_THAT(client.ReceiveUntilClosed(1s), StartsWith("HTTP/1.1 411 Length Required\r\n")) << encoding;
  }
}

// Both tests run under both limits, which shows that the set limit changes neither the mebibyte
// bound nor the refusal of encoded bodies.
INSTANTIATE_TEST_SUITE_P(Limits, ListenerLimitTest, testing::Values(BodyLimit::kUnset, BodyLimit::kLargest),
                         [](const auto& info) { return info.param == BodyLimit::kUnset ? "Unset" : "Largest"; });

}  // namespace
}  // namespace orvane
