#pragma once
// The game's network clock read from a loopback server for as long as this lives: each answer
// carries the date `date()` gives (an HTTP date, e.g. "Fri, 18 Dec 2026 10:00:00 GMT"); the
// game's own clock address again afterwards. Links with HttpTestServer_test.cpp.
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/http/HttpTestServer_test.h"
#include "game/foundation/time/TimeOnline.h"

namespace e2e {

class NetworkClock {
 public:
  explicit NetworkClock(std::function<std::string()> date)
      : server_([date = std::move(date)](std::string_view) {
          return std::optional<std::string>("HTTP/1.1 200 OK\r\nDate: " + date() +
                                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        }) {
    TimeOnline::endpoint = server_.Url("/");
  }
  ~NetworkClock() { TimeOnline::endpoint = kept_; }
  NetworkClock(const NetworkClock&) = delete;
  NetworkClock& operator=(const NetworkClock&) = delete;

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
  std::string kept_ = TimeOnline::endpoint;
  engine::test::HttpTestServer server_;
};

}  // namespace e2e
