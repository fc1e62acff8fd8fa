/*
 * Asks a web server for its time and turns the answer into a DateTime, with the device clock as
 * the fallback. The background and the blocking path send the same request and judge the answer
 * through ServerTime, so both accept and refuse alike. The background path reports a fallback with
 * false; the blocking one returns it unmarked.
 */
#include "game/foundation/time/TimeOnline.h"

#include <optional>
#include <utility>

#include "engine/core/World.h"
#include "engine/services/http/HttpClient.h"
#include "engine/services/http/HttpDate.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/time/Network.h"

using Morvix::Utility::Debug;

namespace {

engine::HttpRequest TimeRequest() { return {TimeOnline::endpoint, TimeOnline::timeout}; }

engine::HttpClient* Client() {
  auto* client = engine::World::Current().services().Find<engine::HttpClient>();
  if (!client) Debug::LogWarning("TimeOnline: no HTTP client is registered");
  return client;
}

// The server's time from an answer, or nothing for a failure, an error answer or a
// "date" header that is missing or malformed.
std::optional<DateTime> ServerTime(const engine::HttpResult& result) {
  if (!result.Ok()) {
    Debug::LogWarning("TimeOnline: " + result.message);
    return std::nullopt;
  }
  // An error answer is refused even when its date header is well formed.
  if (result.response.status >= 400) return std::nullopt;
  std::optional<std::string_view> header = result.response.headers.Find("date");
  if (!header) return std::nullopt;
  std::optional<std::chrono::sys_seconds> at = engine::ParseHttpDate(*header);
  if (!at) return std::nullopt;
  // Seconds since 1970 become ticks and are then shifted to the epoch DateTime counts from.
  const std::int64_t ticks = at->time_since_epoch().count() * DateTime::kTicksPerSecond + DateTime::kUnixEpochTicks;
  return DateTime(ticks, DateTimeKind::Utc);
}

DateTime AsAsked(DateTime utc, bool utcValue) { return utcValue ? utc : utc.ToLocalTime(); }

DateTime DeviceNow(bool utcValue) { return utcValue ? DateTime::UtcNow() : DateTime::Now(); }

DateTime Blocking(bool utcValue) {
  // Asked first so that a device without a connection does not wait out the time-out; GetValue has
  // no such check.
  if (!Network::InternetAccess()) return DeviceNow(utcValue);
  engine::HttpClient* client = Client();
  if (!client) return DeviceNow(utcValue);
  std::optional<DateTime> server = ServerTime(client->GetBlocking(TimeRequest()));
  return server ? AsAsked(*server, utcValue) : DeviceNow(utcValue);
}

}  // namespace

void TimeOnline::GetValueUTC(OnLoaded onLoaded) { GetValue(std::move(onLoaded), true); }

void TimeOnline::GetValue(OnLoaded onLoaded, bool utcValue) {
  auto answer = [onLoaded = std::move(onLoaded), utcValue](const engine::HttpResult& result) {
    // Calling an empty std::function throws, so a request without a callback ends here.
    if (!onLoaded) return;
    std::optional<DateTime> server = ServerTime(result);
    if (server) onLoaded(AsAsked(*server, utcValue), true);
    else onLoaded(DeviceNow(utcValue), false);
  };
  if (engine::HttpClient* client = Client()) {
    // The move is followed by a return, so `answer` is still whole for the post below.
    client->Get(TimeRequest(), std::move(answer));
    return;
  }
  // Without a client the failure still arrives like an answer: later, on the main thread.
  engine::HttpResult failure;
  failure.failure = engine::HttpFailure::Transfer;
  failure.message = "no HTTP client";
  engine::World::Current().mainThread().Post([answer = std::move(answer), failure] { answer(failure); });
}

DateTime TimeOnline::UTCValue() { return Blocking(true); }

DateTime TimeOnline::Value() { return Blocking(false); }
