/*
 * Words the time left in a season or in the pause that follows it, and moves the season on along
 * the way. OfSeason settles which of the two is running and passes its seconds to Text, which
 * splits them into days, hours, minutes and seconds.
 */
#include "game/events/battlepass_board/PassCountdown.h"

#include <algorithm>
#include <cstdio>

#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/battlepass/PassSeason.h"

namespace PassCountdown {

namespace {

std::string TwoDigits(long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02ld", value);
  return text;
}

}  // namespace

std::string Text(const std::string& prefix, double seconds) {
  // Negative time counts as 0. 90061 seconds give 1 day, and the rest of 3661 gives 1 hour, 1
  // minute and 1 second.
  const auto left = static_cast<long>(std::max(static_cast<float>(seconds), 0.f));
  return Morvix::Utility::FormatText(
      prefix + ": {0}d {1}h {2}m {3}s",
      {TwoDigits(left / 86400), TwoDigits(left % 86400 / 3600), TwoDigits(left % 3600 / 60), TwoDigits(left % 60)});
}

std::string OfSeason(const PassSeason& season) {
  std::string shown;
  // A season just started is looked at again from the top, with the prefix reset; after three
  // passes without time left the text stays empty.
  for (int pass = 0; pass < 3; ++pass) {
    std::string prefix = "txt_season_end";
    if (season.IsExpired()) {
      season.Close();
      if (season.IsPauseOver()) {
        season.Start();
        continue;
      }
      prefix = "txt_season_start";
    }
    const double remaining = season.SecondsLeft();
    if (remaining <= 0) {
      shown.clear();
      continue;
    }
    return Text(language::LanguageManager::GetText(prefix) + " ", remaining);
  }
  return shown;
}

}  // namespace PassCountdown
