#include "engine/services/http/CurlHttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/http/HttpDate.h"
#include "engine/services/http/HttpTestServer_test.h"

namespace engine {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using test::Answer;
using test::DrainUntil;
using test::HttpTestServer;
using test::RefusingPort;
using ::testing::HasSubstr;

constexpr const char* kDateText = "Mon, 21 Dec 2026 05:10:00 GMT";
const sys_seconds kDate = sys_days{2026y / December / 21} + 5h + 10min;

std::optional<std::string> Silent(std::string_view) { return std::nullopt; }

// Every answer and failure must look the same whether the GET ran in the background
// and came back through the queue, or ran on the calling thread.
enum class Mode { Background, Blocking };
const char* Name(Mode mode) { return mode == Mode::Background ? "Background" : "Blocking"; }
void PrintTo(Mode mode, std::ostream* out) { *out << Name(mode); }

class HttpGetTest : public ::testing::TestWithParam<Mode> {
 protected:
  HttpResult Fetch(std::string url, milliseconds timeout = 5s) {
    HttpRequest request{std::move(url), timeout};
    if (GetParam() == Mode::Blocking) return client_.GetBlocking(request);
    const HttpRequestHandle handle = client_.Get(request);
    EXPECT_TRUE(DrainUntil(queue_, [&] { return handle.Done(); })) << "no answer reached the main thread";
    return handle.Done() ? handle.Result() : HttpResult{};
  }

  MainThreadQueue queue_;
  CurlHttpClient client_{queue_};
};

TEST_P(HttpGetTest, DateHeaderRoundTripsToTheSameUtcSecond) {
  HttpTestServer server(
      [](std::string_view) { return Answer("HTTP/1.1 200 OK", {std::string("Date: ") + kDateText}); });

  const HttpResult result = Fetch(server.Url());

  ASSERT_TRUE(result.Ok()) << result.message;
  EXPECT_EQ(result.response.status, 200);
  const auto date = result.response.headers.Find("date");
  ASSERT_TRUE(date);
  EXPECT_EQ(*date, kDateText);
  EXPECT_EQ(ParseHttpDate(*date), kDate);
}

TEST_P(HttpGetTest, HeaderNamesMatchInAnyCaseAndValuesAreTrimmed) {
  HttpTestServer server([](std::string_view) {
    return Answer("HTTP/1.1 200 OK", {"dAtE:   Thu, 01 Jan 1970 00:00:00 GMT  ", "X-Empty:", " folded: line"});
  });

  const HttpResult result = Fetch(server.Url());

  ASSERT_TRUE(result.Ok()) << result.message;
  const auto& headers = result.response.headers;
  for (const char* name : {"date", "Date", "DATE"})
    EXPECT_EQ(headers.Find(name), "Thu, 01 Jan 1970 00:00:00 GMT") << name;
  EXPECT_EQ(headers.Find("x-empty"), "");
  EXPECT_EQ(headers.Find("folded"), std::nullopt);
  EXPECT_EQ(headers.Find("Last-Modified"), std::nullopt);
}

TEST_P(HttpGetTest, ErrorStatusIsAnAnswerNotAFailure) {
  HttpTestServer server([](std::string_view) {
    return Answer("HTTP/1.1 503 Service Unavailable", {"Date: Fri, 31 Dec 1999 23:59:59 GMT"});
  });

  const HttpResult result = Fetch(server.Url());

  ASSERT_TRUE(result.Ok()) << result.message;
  EXPECT_EQ(result.response.status, 503);
  EXPECT_EQ(result.response.headers.Find("date"), "Fri, 31 Dec 1999 23:59:59 GMT");
}

// The body comes back byte for byte, zero bytes included (a picture fetched by a tool).
TEST_P(HttpGetTest, BodyArrivesWhole) {
  const std::string body("\x89PNG\0\r\n\x1a\n and more", 18);
  HttpTestServer server([&body](std::string_view) -> std::optional<std::string> {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  });

  const HttpResult result = Fetch(server.Url("/Earth.png"));

  ASSERT_TRUE(result.Ok()) << result.message;
  EXPECT_EQ(result.response.body, body);
}

TEST_P(HttpGetTest, RedirectIsFollowedAndOnlyTheFinalAnswersFieldsRemain) {
  HttpTestServer* self = nullptr;
  HttpTestServer server([&self](std::string_view target) {
    if (target == "/final") return Answer("HTTP/1.1 200 OK", {std::string("Date: ") + kDateText});
    return Answer("HTTP/1.1 302 Found",
                  {"Location: " + self->Url("/final"), "Date: Thu, 01 Jan 1970 00:00:00 GMT", "X-Hop: first"});
  });
  self = &server;

  const HttpResult result = Fetch(server.Url("/"));

  ASSERT_TRUE(result.Ok()) << result.message;
  EXPECT_EQ(result.response.status, 200);
  EXPECT_EQ(result.response.headers.Find("date"), kDateText);
  EXPECT_EQ(result.response.headers.Find("x-hop"), std::nullopt);
}

TEST_P(HttpGetTest, FailuresAreResultsWithAMessage) {
  HttpTestServer silent(Silent);
  RefusingPort refusing;
  struct Case {
    const char* what;
    std::string url;
    milliseconds timeout;
    HttpFailure expected;
  };
  const Case cases[] = {
      {"server never answers", silent.Url(), 200ms, HttpFailure::TimedOut},
      {"time-out under a millisecond", silent.Url(), 0ms, HttpFailure::TimedOut},
      {"nothing listens on the port", refusing.Url(), 5s, HttpFailure::CouldNotConnect},
      {"not a URL", "not a url", 5s, HttpFailure::BadUrl},
      {"no scheme", "127.0.0.1/", 5s, HttpFailure::BadUrl},
      {"empty", "", 5s, HttpFailure::BadUrl},
      {"not HTTP", "ftp://127.0.0.1/", 5s, HttpFailure::BadUrl},
      {"local file", "file:///etc/hostname", 5s, HttpFailure::BadUrl},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HttpResult result = Fetch(c.url, c.timeout);
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.failure, c.expected) << result.message;
    EXPECT_THAT(result.message, HasSubstr("GET " + c.url + ": "));
    EXPECT_GT(result.message.size(), ("GET " + c.url + ": ").size());
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, HttpGetTest, ::testing::Values(Mode::Background, Mode::Blocking),
                         [](const auto& info) { return std::string(Name(info.param)); });

TEST(HttpClientDelivery, AnswerRunsOnTheMainThreadOnlyWhenTheQueueIsDrained) {
  HttpTestServer server(
      [](std::string_view) { return Answer("HTTP/1.1 200 OK", {std::string("Date: ") + kDateText}); });
  // One answer from the server, one failure found before any traffic: both wait for the drain.
  for (const std::string& url : {server.Url(), std::string("not a url")}) {
    SCOPED_TRACE(url);
    MainThreadQueue queue;
    CurlHttpClient client(queue);
    int calls = 0;
    std::thread::id ranOn;
    const HttpRequestHandle handle = client.Get({url, 5s}, [&](const HttpResult&) {
      ++calls;
      ranOn = std::this_thread::get_id();
    });

    const auto deadline = steady_clock::now() + 10s;
    while (queue.Empty() && steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
    ASSERT_FALSE(queue.Empty()) << "the worker never posted the answer";
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.Done());

    queue.Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(handle.Done());
  }
}

TEST(HttpClientDelivery, SlowRequestDoesNotHoldBackAFastOne) {
  HttpTestServer silent(Silent);
  HttpTestServer quick([](std::string_view) { return Answer("HTTP/1.1 200 OK"); });
  MainThreadQueue queue;
  CurlHttpClient client(queue);

  const HttpRequestHandle slow = client.Get({silent.Url(), 8s});
  const HttpRequestHandle fast = client.Get({quick.Url(), 8s});

  ASSERT_TRUE(DrainUntil(queue, [&] { return fast.Done(); }));
  EXPECT_TRUE(fast.Result().Ok()) << fast.Result().message;
  EXPECT_FALSE(slow.Done());
}

TEST(HttpClientDelivery, ShuttingDownAnswersRequestsUnderWayAsCancelled) {
  HttpTestServer silent(Silent);
  MainThreadQueue queue;
  auto client = std::make_unique<CurlHttpClient>(queue);
  HttpFailure seen = HttpFailure::None;
  const HttpRequestHandle handle = client->Get({silent.Url(), 20s}, [&](const HttpResult& r) { seen = r.failure; });

  client.reset();
  queue.Drain();

  ASSERT_TRUE(handle.Done());
  EXPECT_EQ(seen, HttpFailure::Cancelled);
  EXPECT_EQ(handle.Result().failure, HttpFailure::Cancelled);
  EXPECT_THAT(handle.Result().message, HasSubstr("shut down"));
}

}  // namespace
}  // namespace engine
