#pragma once
// The game's network clock read from a loopback server for as long as this lives: each answer
// carries the date `date()` gives (an HTTP date, e.g. "Fri, 18 Dec 2026 10:00:00 GMT"); or, as a
// machine offline finds it, a loopback port that refuses every connection. The game's own clock
// address again afterwards. Links with HttpTestServer_test.cpp.
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/services/http/HttpTestServer_test.h"
#include "game/foundation/time/TimeOnline.h"

namespace e2e {

// The network clock's address set to `url` for as long as this lives.
class ClockAddress {
 public:
  explicit ClockAddress(std::string url) { TimeOnline::endpoint = std::move(url); }
  ~ClockAddress() { TimeOnline::endpoint = kept_; }
  ClockAddress(const ClockAddress&) = delete;
  ClockAddress& operator=(const ClockAddress&) = delete;

 private:
  std::string kept_ = TimeOnline::endpoint;
};

class NetworkClock {
 public:
  explicit NetworkClock(std::function<std::string()> date)
      : server_([date = std::move(date)](std::string_view) {
          return std::optional<std::string>("HTTP/1.1 200 OK\r\nDate: " + date() +
                                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        }),
        address_(server_.Url("/")) {}

  // The machine's time now, as an HTTP date.
  static std::string Now() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char date[64];
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &utc);
    return date;
  }

 private:
  engine::test::HttpTestServer server_;
  ClockAddress address_;
};

// The network clock out of reach: every ask is refused at once.
class UnreachableNetworkClock {
 private:
  engine::test::RefusingPort port_;
  ClockAddress address_{port_.Url()};
};

}  // namespace e2e
