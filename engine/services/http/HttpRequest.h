#pragma once
// What a GET asks for.
#include <chrono>
#include <string>

namespace engine {

struct HttpRequest {
  // The platform's default for requests that set no time-out of their own.
  static constexpr std::chrono::milliseconds kDefaultTimeout{100'000};

  std::string url;  // http:// or https:// only
  // Limit for the whole exchange, connecting included; values under 1 ms count as 1 ms.
  std::chrono::milliseconds timeout = kDefaultTimeout;
};

}  // namespace engine
