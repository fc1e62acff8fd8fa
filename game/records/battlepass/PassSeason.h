#pragma once
// The season machine both battle passes run: a season of fixed length, then a pause, then a
// fresh season. Open and paused are two store flags; the season and pause clocks are stamps.
#include <string_view>

struct PassSeason {
  std::string_view openKey;    // 1 while a season runs (default 1)
  std::string_view pausedKey;  // 1 during the pause (default 0)
  std::string_view seasonClock;
  std::string_view pauseClock;
  double seasonSeconds;
  double pauseSeconds;
  void (*resetSeason)();  // starts the season's progress from zero

  bool IsOpen() const;
  void SetOpen(bool value) const;
  bool IsPaused() const;
  void SetPaused(bool value) const;
  // The season has run its length; a first call stamps the season clock and answers false.
  bool IsExpired() const;
  // The pause has run its length (false when it never began).
  bool IsPauseOver() const;
  void Close() const;
  void Start() const;
  // Closes an expired season, or starts a new one after the pause; whether a season is open.
  bool Check() const;
  // Seconds left of the season, or of the pause when paused.
  double SecondsLeft() const;
};
