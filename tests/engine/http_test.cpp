/*
 * Runs the HTTP client against small local servers that give prepared replies. Requests go through
 * the Http singleton, and their callbacks run while the test steps frames, so nothing is answered
 * until Frame() is called. The fixture gathers responses in the order they are heard, which lets
 * the tests check order as well as content.
 */
#include "engine/net/http.h"

#include <cstdlib>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/testing/canned_server.h"
#include "tests/support/engine_test.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class HttpTest : public EngineTest {
 protected:
  void Send(HttpRequest request) {
    Http::Instance().Send(std::move(request), [this](const HttpResponse& response) { responses.push_back(response); });
  }

  void RunUntilAnswered(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (responses.size() < count && std::chrono::steady_clock::now() < deadline) {
      Frame();
      std::this_thread::sleep_for(1ms);
    }
    // ASSERT_EQ leaves only this helper, so the calling test goes on after a timeout and can still
    // release a held server.
    ASSERT_EQ(responses.size(), count);
  }

  std::vector<std::string> Bodies() const {
    std::vector<std::string> bodies;
    for (const HttpResponse& response : responses) bodies.push_back(response.body);
    return bodies;
  }

  std::vector<HttpResponse> responses;
};

TEST_F(HttpTest, ASlowReplyHoldsUpNeitherFramesNorOtherReplies) {
  std::promise<void> release;
  // A shared future lets both slow requests wait on one release. The wait is bounded so a failed
  // run still ends, but outlasts the 10s deadline in RunUntilAnswered.
  const CannedServer server([released = release.get_future().share()](const CannedServer::Request& request) {
    if (request.target == "/slow") released.wait_for(20s);
    return CannedServer::Reply{request.target};
  });
  Send({.url = server.origin() + "/slow"});
  Http::Instance().WaitForReplies(5ms);
  Send({.url = server.origin() + "/slow"});
  Send({.url = server.origin() + "/quick"});
  // Both slow replies are still held here, so the one answer can only be /quick, though it was
  // sent last.
  RunUntilAnswered(1);
  release.set_value();
  RunUntilAnswered(3);
  EXPECT_THAT(Bodies(), ElementsAre("/quick", "/slow", "/slow"));
}

TEST_F(HttpTest, AScriptedRunGetsItsRepliesInOrderInTheNextStep) {
  const CannedServer server([](const CannedServer::Request& request) {
    // Holding back the first reply makes sure that the order heard comes from the order of
    // sending, not from which reply is ready first.
    if (request.target == "/1") std::this_thread::sleep_for(30ms);
    return CannedServer::Reply{request.target};
  });
  Http::Instance().WaitForReplies();
  for (const char* path : {"/1", "/2", "/3"}) Send({.url = server.origin() + path});
  EXPECT_THAT(responses, IsEmpty());
  Frame();
  EXPECT_THAT(Bodies(), ElementsAre("/1", "/2", "/3"));
  EXPECT_EQ(Http::Instance().pending(), 0);
}

TEST_F(HttpTest, AReplyComesOnTheMainThreadAndIsHeardAfterItsViewIsGone) {
  // The reply waits until the view has gone at the end of a step, as a slow server's would.
  std::promise<void> release;
  const CannedServer server([released = release.get_future().share()](const CannedServer::Request&) {
    released.wait_for(20s);
    return CannedServer::Reply{"ok"};
  });
  const Handle<Node> view = root().AddChild("view");
  // A default id matches no running thread, so the check also fails if the callback never runs.
  std::thread::id heard_on;
  bool shown = false;
  // The handle is captured by value and tests false once its node is gone, so the callback can
  // still run and skip the view.
  Http::Instance().Send({.url = server.origin() + "/score"}, [&, view](const HttpResponse& response) {
    heard_on = std::this_thread::get_id();
    responses.push_back(response);
    if (view) shown = true;
  });
  view->Destroy();
  Frame();
  release.set_value();
  RunUntilAnswered(1);
  EXPECT_EQ(heard_on, std::this_thread::get_id());
  EXPECT_FALSE(shown);
}

TEST_F(HttpTest, ReportsEveryKindOfFailure) {
  const CannedServer fine({"fine"});
  const CannedServer broken({"Sorry", 503});
  const CannedServer flooding({std::string(2'000'000, 'x')});
  // The temporary server is gone by the end of this statement, leaving an address where nothing
  // listens.
  const std::string stopped = CannedServer({""}).origin();
  const HttpRequest kRequests[] = {
      {.url = broken.origin()},
      {.url = flooding.origin()},
      {.url = stopped},
      {.url = "/no/host"},
      {.url = "file:///etc/passwd"},
      {.url = fine.origin(), .headers = {{"token", "a\r\nHost: elsewhere"}}},
  };
  // Requests go one at a time so that responses.back() belongs to the one just sent.
  for (const HttpRequest& request : kRequests) {
    Send(request);
    RunUntilAnswered(responses.size() + 1);
    EXPECT_FALSE(responses.back().ok()) << request.url;
  }
  EXPECT_EQ(responses.front().body, "Sorry");

  Http::Instance().SetOffline(true);
  Send({.url = fine.origin()});
  RunUntilAnswered(responses.size() + 1);
  EXPECT_FALSE(responses.back().ok());
  // Covers both requests to this server: the header with a line break and the offline one must
  // fail before reaching it.
  EXPECT_THAT(fine.requests(), IsEmpty());
}

TEST_F(HttpTest, ReachesLoopbackWithoutTheProxy) {
  const CannedServer proxy({"proxy"});
  const CannedServer server({"server"});
  setenv("http_proxy", proxy.origin().c_str(), 1);
  // With these exceptions unset, the bypass for loopback has to come from the client itself.
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  Http::Instance().WaitForReplies();
  Send({.url = server.origin()});
  // Starts like a loopback address but is a host name, so it must go to the proxy. The .invalid
  // ending never resolves, so only the proxy can answer.
  Send({.url = "http://127.example.invalid/"});
  unsetenv("http_proxy");
  RunUntilAnswered(2);
  EXPECT_THAT(Bodies(), ElementsAre("server", "proxy"));
}

}  // namespace
}  // namespace orvane
