/*
 * Keeps date stamps as text in RunStore under the caller's keys and answers questions about
 * elapsed time and calendar days from them. Writes go through Stamp and reads through
 * ReadSavedMoment, so a missing stamp and an unreadable one are treated alike. Saving the current
 * time and the two travel-time queries also leave that time in crtDate.
 */
#include "game/foundation/time/MyLibrary.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/services/store/DeviceStore.h"
#include "game/foundation/debug/RunStore.h"
#include "game/foundation/time/DateText.h"

namespace {

using foundation::RunStore;

void Stamp(std::string_view key, DateTime moment) { RunStore().SetString(key, ToDateText(moment.ToLocalTime())); }

}  // namespace

std::optional<DateTime> MyLibrary::ReadSavedMoment(std::string_view key) {
  // The default doubles as the mark for "never stamped", so an absent key returns quietly while
  // other unparsable text is logged.
  const std::string text = RunStore().GetString(key, kTimeDefault);
  if (text == kTimeDefault) return std::nullopt;
  std::optional<DateTime> moment = ParseDateText(text);
  if (!moment) {
    engine::Log::Warning("the date stamp under \"" + std::string(key) + "\" is not a date (\"" + text +
                         "\"); read as never stamped");
    return std::nullopt;
  }
  return moment->ToLocalTime();
}

void MyLibrary::UpdateSystemTimeSaved(std::string_view key) {
  crtDate = DateTime::Now();
  Stamp(key, crtDate);
}

void MyLibrary::UpdateSystemTimeAddSaved(std::string_view key, double sec) {
  // Moves the stamp on from its own saved time, not from now; without a readable stamp nothing is
  // written.
  if (std::optional<DateTime> saved = ReadSavedMoment(key)) Stamp(key, saved->AddSeconds(sec));
}

void MyLibrary::SetTimeToDay(std::string_view _key) { Stamp(_key, DateTime::Now().Date()); }

void MyLibrary::SetTimeNowLocalTime(std::string_view _key) { SetTimeToDay(_key); }

DateTime MyLibrary::GetDateTimeSaved(std::string_view _key) { return ReadSavedMoment(_key).value_or(DateTime::Now()); }

double MyLibrary::GetTotalSecondsTravelTime(std::string_view key) {
  crtDate = DateTime::Now();
  std::optional<DateTime> saved = ReadSavedMoment(key);
  // -1 stands for no stamp; a stamp later than now gives a negative result too.
  return saved ? TotalSeconds(crtDate - *saved) : -1;
}

double MyLibrary::GetTotalMinutesTravelTime(std::string_view key) {
  crtDate = DateTime::Now();
  std::optional<DateTime> saved = ReadSavedMoment(key);
  return saved ? TotalMinutes(crtDate - *saved) : -1;
}

bool MyLibrary::IsNewDayLocalTime(std::string_view _key) {
  // A new day is a later local calendar date than the stamp's, read on today's clock. (Not
  // "a day of seconds since the stamped midnight": days of 23 or 25 hours would fire late
  // or twice.)
  const DateTime now = DateTime::Now();
  std::optional<DateTime> saved = ReadSavedMoment(_key);
  // No stamp counts as a new day. Asking also writes today's stamp, so a second call on the same
  // date returns false; a clock set back to an earlier date returns false and keeps the later
  // stamp.
  if (saved && now.DayNumber() <= saved->DayNumber()) return false;
  Stamp(_key, now.Date());
  return true;
}

TimeSpan MyLibrary::CheatTimeLogIn(std::string_view _key) {
  const DateTime now = DateTime::Now();
  std::optional<DateTime> saved = ReadSavedMoment(_key);
  // Zero or negative: a stamp of 12:00 read at 10:00 gives -2 hours.
  return saved && *saved > now ? now - *saved : TimeSpan(0);
}

TimeSpan MyLibrary::GetDailyTimeSpanToReset() {
  const DateTime now = DateTime::Now();
  // Both ends come from one clock reading, and the next local midnight may be 23 or 25 hours after
  // the last.
  return now.MidnightInDays(1) - now;
}

bool MyLibrary::IsInTimeRange(int hour0, int hour1) {
  const int hour = DateTime::Now().Hour();
  // Tested first so that equal bounds still cover one hour: 9 and 9 hold from 9:00 to 9:59.
  // Otherwise hour1 is left out, so 9 and 12 cover hours 9, 10 and 11.
  if (hour == hour0) return true;
  if (hour < hour0) return false;
  return hour < hour1;
}
