#pragma once
// Test support: a tiny HTTP server on 127.0.0.1 and helpers to wait for answers.
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
class MainThreadQueue;
}

namespace engine::test {

// Serves one connection at a time on an ephemeral port. Each request is answered with
// the raw text that `reply` gives for its target ("/path"); when `reply` gives nothing,
// the connection is held open without a word. Stops when destroyed, or by itself after
// kLifetime so a broken test cannot leave it running.
class HttpTestServer {
 public:
  using Reply = std::function<std::optional<std::string>(std::string_view target)>;
  static constexpr std::chrono::seconds kLifetime{30};

  explicit HttpTestServer(Reply reply);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  std::string Url(std::string_view target = "/") const;

 private:
  void Serve();
  void Respond(int connection);

  Reply reply_;
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> held_;  // server thread only until joined
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A port on 127.0.0.1 that is bound but never listens: connecting to it is refused.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  std::string Url() const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

// A complete answer without body: the status line, the given fields, then
// "Content-Length: 0" and "Connection: close".
std::string Answer(std::string_view statusLine, const std::vector<std::string>& fields = {});

// Drains `queue` on the calling thread until `done()` holds; false after `limit`.
bool DrainUntil(MainThreadQueue& queue, const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace engine::test
