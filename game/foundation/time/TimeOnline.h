#pragma once
// The network clock: the time from the "date" header of a web server's answer, for timed
// features that must not follow a device clock set by hand.
//
//   TimeOnline::GetValueUTC([record](DateTime time, bool success) { ... });
//
// The answer reaches `onLoaded` on the main thread, in the frame's drain of the
// main-thread queue, never on the worker thread that received it.
#include <chrono>
#include <functional>
#include <string>

#include "game/foundation/time/DateTime.h"

class TimeOnline {
 public:
  using OnLoaded = std::function<void(DateTime time, bool success)>;

  // Settings: the web server asked for the time (its root page; the request carries no
  // data of the game), and how long one request may take, also when blocking.
  static inline std::string endpoint = "https://www.cloudflare.com/";
  static inline std::chrono::milliseconds timeout{5000};

  static void GetValueUTC(OnLoaded onLoaded);
  // Asks in the background; `onLoaded(time, true)` with the server's time (as UTC, or
  // local when `utcValue` is false), or `onLoaded(device now, false)` on any failure.
  static void GetValue(OnLoaded onLoaded, bool utcValue);

  // Blocking reads: the server's time, or the device's when the device reports no
  // connection or the request fails. They stall the caller for up to `timeout`.
  static DateTime UTCValue();
  static DateTime Value();
};
