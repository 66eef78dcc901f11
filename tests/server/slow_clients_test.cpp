#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>

#include "server/http_listener.h"
#include "tests/server/raw_connection.h"
#include "tests/server/server_fixture.h"
#include "tests/support/hostile_files.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kSlowHeaders = "GET /social_app/app/common/date HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ";
constexpr std::string_view kSlowBody =
    "POST /kestrin/app/user/update HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: x\r\n"
    "Content-Type: application/json\r\nContent-Length: 1000\r\n\r\n{";

class SlowClientTest : public ServerTest {
 protected:
  // Half trickle their headers in and half their bodies, a byte each per period, until the test ends.
  void OpenSlowClients(int count, std::chrono::milliseconds period) {
    for (int i = 0; i < count; ++i) {
      slow.emplace_back(server.port());
      ASSERT_TRUE(slow.back().connected());
      ASSERT_TRUE(slow.back().Send(i % 2 == 0 ? kSlowHeaders : kSlowBody));
    }
    trickle = std::jthread([this, period](std::stop_token stop) {
      while (!stop.stop_requested()) {
        for (const Connection& connection : slow) connection.Send("a");
        std::this_thread::sleep_for(period);
      }
    });
  }

  std::vector<Connection> slow;
  std::jthread trickle;  // Ends before the connections close.
};

TEST_F(SlowClientTest, ManySlowClientsLeaveHonestRequestsAnswered) {
  OpenSlowClients(64, 200ms);
  std::this_thread::sleep_for(300ms);  // Every slow client has begun.

  auto slowest = Clock::duration::zero();
  for (int round = 0; round < 10; ++round) {
    const auto start = Clock::now();
    EXPECT_TRUE(ann.GetDate().Succeeded());
    EXPECT_EQ(bob.Profile()["name"], "Bob");
    slowest = std::max(slowest, Clock::now() - start);
  }
  EXPECT_LT(slowest, 1s) << "the slowest pair of honest requests took "
                         << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms";
  trickle = {};
}

// A team whose chat page is as long as it gets, of lines whose characters are each written as six, over 450 KB.
class LongAnswerTest : public ServerTest {
 protected:
  LongAnswerTest() {
    for (int line = 0; line < 30; ++line) ann.Say(foxes, std::string(2600, static_cast<char>(1 + line % 8)));
  }

  std::string ChatRequest() const {
    return "GET /kestrin/app/chat/list/team/" + std::to_string(foxes) +
           "?pageNo=1&limit=30 HTTP/1.1\r\nHost: x\r\ntoken: " + ann.token + "\r\n\r\n";
  }

  static constexpr int kSmallBuffer = 4096;
};

// Clients that never read their answers hold no worker, however many there are, and are given up on in time.
TEST_F(LongAnswerTest, ClientsThatNeverReadLeaveHonestRequestsAnswered) {
  std::vector<Connection> stalled;
  for (int i = 0; i < 24; ++i) {
    stalled.emplace_back(server.port(), kSmallBuffer);
    ASSERT_TRUE(stalled.back().Send(ChatRequest()));
  }
  std::this_thread::sleep_for(300ms);  // Every stalled client has been answered as far as it takes.
  auto slowest = Clock::duration::zero();
  for (int round = 0; round < 5; ++round) {
    const auto start = Clock::now();
    EXPECT_EQ(bob.Profile()["name"], "Bob");
    EXPECT_EQ(bob.Get(Path("/app/chat/list/team/", foxes)).Data()["totalCount"], 30);
    slowest = std::max(slowest, Clock::now() - start);
  }
  EXPECT_LT(slowest, 1s) << "the slowest pair of honest requests took "
                         << std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count() << " ms";
}

// A request sent behind another on one connection is not answered, and the connection is closed after the first
// answer, which arrives whole, also when the second request comes while the first answer is still on its way.
TEST_F(LongAnswerTest, ASecondRequestOnAConnectionLeavesTheFirstAnswerWhole) {
  for (const auto gap : {0ms, 150ms}) {
    const Connection client(server.port(), kSmallBuffer);
    ASSERT_TRUE(client.Send(gap == 0ms ? ChatRequest() + ChatRequest() : ChatRequest()));
    std::this_thread::sleep_for(gap);
    if (gap > 0ms) {
      ASSERT_TRUE(client.Send(ChatRequest()));
    }
    std::this_thread::sleep_for(150ms);
    const std::string answer = client.ReceiveUntilClosed(3s);
    const size_t head_end = answer.find("\r\n\r\n");
    ASSERT_NE(head_end, std::string::npos) << gap.count() << " ms";
    const std::string head = answer.substr(0, head_end);
    EXPECT_THAT(head, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(head, testing::HasSubstr("Connection: close\r\n"));
    const size_t length_at = head.find("Content-Length: ");
    ASSERT_NE(length_at, std::string::npos);
    EXPECT_EQ(answer.size() - head_end - 4, std::stoul(head.substr(length_at + 16)))
        << "the first answer, whole and alone, after a gap of " << gap.count() << " ms";
    EXPECT_THAT(answer, testing::EndsWith(R"("msg":"success"})"));
  }
}

TEST(SlowRequestTest, IsCutOffAtTheTimeLimitWhileAPromptOneIsAnswered) {
  const TeamServer server({.request_time_limit = 400ms});
  const Connection headers(server.port());
  const Connection body(server.port());
  const Connection prompt(server.port());
  ASSERT_TRUE(headers.Send(kSlowHeaders));
  ASSERT_TRUE(body.Send(kSlowBody));
  // A request in two parts that together arrive within the limit.
  ASSERT_TRUE(prompt.Send("GET /social_app/app/common/date HTTP/1.1\r\n"));
  std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(prompt.Send("Host: 127.0.0.1\r\n\r\n"));
  EXPECT_THAT(prompt.ReceiveUntilClosed(1s), testing::StartsWith("HTTP/1.1 200"));

  const auto start = Clock::now();
  for (const Connection* slow : {&headers, &body}) {
    EXPECT_EQ(slow->ReceiveUntilClosed(2s).substr(0, 12), "HTTP/1.1 408");
  }
  const auto waited = Clock::now() - start;
  EXPECT_GT(waited, 200ms);
  EXPECT_LT(waited, 1s);
}

// A client that waits for leave to send its body is given it once, and one that sent it anyway is not told to go on;
// an expectation that is repeated is still one.
TEST_F(ServerTest, ExpectContinueIsAnsweredOnce) {
  for (const std::string_view expectation :
       {"Expect: 100-continue\r\n", "Expect: 100-continue\r\nX-Pad: a\r\nexpect: 100-continue\r\n"}) {
    SCOPED_TRACE(expectation);
    const std::string headers =
        "POST /kestrin/app/user/update HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: x\r\nContent-Type: application/json\r\n" +
        std::string(expectation) + "Content-Length: 2\r\n\r\n";
    const Connection waiting(server.port());
    ASSERT_TRUE(waiting.Send(headers));
    EXPECT_EQ(waiting.ReceiveUntilClosed(300ms), "HTTP/1.1 100 Continue\r\n\r\n<still open>");
    ASSERT_TRUE(waiting.Send("{}"));
    EXPECT_THAT(waiting.ReceiveUntilClosed(1s), testing::StartsWith("HTTP/1.1 200"));

    const Connection eager(server.port());
    ASSERT_TRUE(eager.Send(headers + "{}"));
    EXPECT_THAT(eager.ReceiveUntilClosed(1s), testing::StartsWith("HTTP/1.1 200"));
  }
}

// Header lines that together take at least `bytes`, in lines of 1000 bytes: the HTTP library of Debian 13 refuses a
// request of more than 100 header lines by itself.
std::string Padding(size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "X-Pad: " + std::string(991, 'a') + "\r\n";
  return text;
}

TEST_F(ServerTest, HeaderBlocksOver16KiBAreRefused) {
  const std::string start = "GET /social_app/app/common/date HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  const Connection at_once(server.port());
  ASSERT_TRUE(at_once.Send(start + Padding(16 * 1024) + "\r\n"));
  EXPECT_THAT(at_once.ReceiveUntilClosed(1s), testing::StartsWith("HTTP/1.1 431"));

  const Connection in_pieces(server.port());
  ASSERT_TRUE(in_pieces.Send(start + Padding(16 * 1024)));
  std::this_thread::sleep_for(100ms);
  in_pieces.Send("\r\n");
  EXPECT_THAT(in_pieces.ReceiveUntilClosed(1s), testing::StartsWith("HTTP/1.1 431"));

  const Connection under(server.port());
  ASSERT_TRUE(under.Send(start + Padding(15 * 1024) + "\r\n"));
  EXPECT_THAT(under.ReceiveUntilClosed(1s), testing::StartsWith("HTTP/1.1 200"));
}

// Each byte read on its own, so that every line break and the header block's end are split between reads.
TEST_F(ServerTest, AHeaderBlockThatComesAByteAtATimeIsReadAsAWhole) {
  const auto byte_by_byte = [&](std::string_view request) {
    const Connection client(server.port());
    for (const char byte : request) {
      client.Send(std::string_view(&byte, 1));
      std::this_thread::sleep_for(2ms);
    }
    return client.ReceiveUntilClosed(1s);
  };
  EXPECT_THAT(byte_by_byte("GET /social_app/app/common/date HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"),
              testing::StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(byte_by_byte("GET /social_app/app/common/date HTTP/1.1\r\nHost: 127.0.0.1\n\n"),
              testing::StartsWith("HTTP/1.1 400"));
  EXPECT_THAT(byte_by_byte("GET /social_app/app/common/date HTTP/1.1\r\nHost: 127.0.0.1\r\r\n"),
              testing::StartsWith("HTTP/1.1 400"));
}

TEST(HalfClosedRequestTest, AWholeRequestIsAnsweredAndAPartOneIsDropped) {
  const TeamServer server({});
  const Connection whole(server.port());
  ASSERT_TRUE(whole.Send("GET /social_app/app/common/date HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  whole.StopSending();
  EXPECT_THAT(whole.ReceiveUntilClosed(2s), testing::StartsWith("HTTP/1.1 200"));

  const Connection part(server.port());
  ASSERT_TRUE(part.Send(kSlowBody));
  part.StopSending();
  EXPECT_EQ(part.ReceiveUntilClosed(2s), "");
}

// The process's limit of descriptors, lowered for a while and then given back whatever happens.
struct LoweredLimit {
  rlimit before{};
  explicit LoweredLimit(rlim_t descriptors) {
    ::getrlimit(RLIMIT_NOFILE, &before);
    rlimit lowered = before;
    lowered.rlim_cur = descriptors;
    ::setrlimit(RLIMIT_NOFILE, &lowered);
  }
  LoweredLimit(const LoweredLimit&) = delete;
  ~LoweredLimit() { ::setrlimit(RLIMIT_NOFILE, &before); }
};

// A crowd of connections that never send a byte, held by a process of its own so that its descriptors do not count
// against the server's. It opens them all at once and keeps them until it is ended.
class IdleCrowd {
 public:
  IdleCrowd(int port, int connections) : pid_(::fork()) {
    if (pid_ != 0) return;
    // Only calls that are safe in a child of a process with threads.
    rlimit allowed{};
    ::getrlimit(RLIMIT_NOFILE, &allowed);
    allowed.rlim_cur = allowed.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &allowed);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < connections; ++i) {
      const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
      if (sock < 0 || ::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) break;
    }
    for (;;) ::pause();
  }
  IdleCrowd(const IdleCrowd&) = delete;
  ~IdleCrowd() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_;
};

// With a soft limit far below what the default bounds hold, the bounds are lowered to fit it: a crowd of idle
// connections is pushed out oldest first, and a request that comes behind it is accepted and answered, where the
// server would otherwise have run out of descriptors and accepted nothing more.
TEST(DescriptorLimitTest, TheBoundsFitTheProcesssLimit) {
  if (!kDescriptorsMayRunOut) GTEST_SKIP() << "no descriptors can be used up under the sanitizers";
  const LoweredLimit lowered(300);
  const TeamServer server({});
  const IdleCrowd crowd(server.port(), 1000);
  std::this_thread::sleep_for(1s);  // The crowd has come.

  const Connection prompt(server.port());
  ASSERT_TRUE(prompt.Send("GET /social_app/app/common/date HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  EXPECT_THAT(prompt.ReceiveUntilClosed(3s), testing::StartsWith("HTTP/1.1 200"));
}

// A wait for the connections that fails and then passes, as when the kernel is short of memory for a while, does not
// end the reading of requests. Here the wait fails while the process may hold fewer descriptors than it has open.
TEST(FailedWaitTest, RequestsAreReadAgainOnceTheWaitWorks) {
  if (!kDescriptorsMayRunOut) GTEST_SKIP() << "no descriptors can be used up under the sanitizers";
  const TeamServer server({});
  std::vector<Connection> idle;
  for (int i = 0; i < 40; ++i) idle.emplace_back(server.port());
  std::this_thread::sleep_for(200ms);  // Every one is being read.
  {
    const LoweredLimit lowered(16);
    ASSERT_TRUE(idle.front().Send("G"));  // Wakes the reading thread, whose wait now fails.
    std::this_thread::sleep_for(300ms);
  }

  const Connection prompt(server.port());
  ASSERT_TRUE(prompt.Send("GET /social_app/app/common/date HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  EXPECT_THAT(prompt.ReceiveUntilClosed(3s), testing::StartsWith("HTTP/1.1 200"));
}

// A flood of whole requests while every worker is held: those beyond the waiting limit are answered 503 at once, and
// do not hold a descriptor each until a worker is free; those within it are answered once the workers are.
TEST(WaitingLimitTest, RequestsBeyondTheLimitAreAnsweredBusyAtOnce) {
  std::mutex mutex;
  std::condition_variable released_changed;
  bool released = false;
  server::HttpListener listener;
  listener.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
    std::unique_lock lock(mutex);
    released_changed.wait(lock, [&] { return released; });
    response.set_content("ok", "text/plain");
  });
  const int port = listener.Start("127.0.0.1", 0);
  const auto release = [&] {
    const std::lock_guard lock(mutex);
    released = true;
    released_changed.notify_all();
  };
  struct ReleaseAtEnd {
    std::function<void()> release;
    ~ReleaseAtEnd() { release(); }
  } release_at_end{release};

  constexpr size_t kFlood = 300;
  const size_t kWaiting = listener.limits().waiting;
  ASSERT_GT(kFlood, kWaiting);
  std::vector<Connection> flood;
  for (size_t i = 0; i < kFlood; ++i) {
    flood.emplace_back(port);
    ASSERT_TRUE(flood.back().Send("GET /any HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
  }
  std::this_thread::sleep_for(500ms);  // Every request has arrived.
  std::vector<const Connection*> held;
  size_t busy = 0;
  for (const Connection& connection : flood) {
    const std::string answer = connection.ReceiveUntilClosed(5ms);
    if (answer.starts_with("HTTP/1.1 503 Service Unavailable\r\n")) {
      ++busy;
    } else {
      EXPECT_EQ(answer, "<still open>");
      held.push_back(&connection);
    }
  }
  EXPECT_EQ(busy, kFlood - kWaiting);

  release();
  for (const Connection* connection : held) {
    EXPECT_THAT(connection->ReceiveUntilClosed(3s), testing::StartsWith("HTTP/1.1 200"));
  }
}

// Answers that their clients do not take are held to the limit: the connection that has been writing longest goes
// first, and the newest is still written as its client reads.
TEST(UnsentLimitTest, TheLongestWritingConnectionIsDroppedBeyondTheLimit) {
  // Far more than the kernel holds for a connection, so that most of each answer waits to be written.
  constexpr size_t kAnswer = 16 * 1024 * 1024;
  server::HttpListener listener;
  listener.set_limits({.unsent_bytes = kAnswer * 3 / 2});
  listener.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(kAnswer, 'x'), "text/plain");
  });
  const int port = listener.Start("127.0.0.1", 0);
  std::vector<Connection> stalled;
  for (int i = 0; i < 4; ++i) {
    stalled.emplace_back(port, 4096);  // A client that reads slowly, as over a slow network.
    ASSERT_TRUE(stalled.back().Send("GET /any HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    std::this_thread::sleep_for(100ms);  // Each is answered in turn, and writes what its client takes.
  }
  for (size_t i = 0; i + 1 < stalled.size(); ++i) {
    const std::string answer = stalled[i].ReceiveUntilClosed(2s);
    EXPECT_FALSE(answer.ends_with("<still open>")) << i;
    EXPECT_LT(answer.size(), kAnswer) << i;
  }
  const std::string newest = stalled.back().ReceiveUntilClosed(5s);
  EXPECT_THAT(newest, testing::StartsWith("HTTP/1.1 200"));
  EXPECT_TRUE(newest.ends_with(std::string(64, 'x')));
  EXPECT_GT(newest.size(), kAnswer);
}

}  // namespace
}  // namespace orvane
