/*
 * Finds the prize for one place by cutting the prize text twice with the same splitter, first into
 * bands and then into the items of the matching band. The decoration characters are removed
 * beforehand, so each number ends at a separator or at the end of its piece.
 */
#include "game/arena/records/ArenaPrize.h"

#include <charconv>
#include <string>

namespace {

// Reads leading digits and stops at the first other character. Text without a leading number, or a
// number too large for int, leaves 0.
int ParseInt(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Splits `text` on `separator`, calling `each` with every piece until it returns true.
template <class Each>
bool AnyPiece(std::string_view text, char separator, const Each& each) {
  while (true) {
    const std::size_t end = text.find(separator);
    // When no separator is left, `end` is npos and substr takes the whole rest, so the last piece
    // is visited too. Empty text still yields one empty piece.
    if (each(text.substr(0, end))) return true;
    if (end == std::string_view::npos) return false;
    text = text.substr(end + 1);
  }
}

}  // namespace

ArenaPrize ArenaPrizeOf(std::string_view prizes, int place) {
  // The pieces below are views into this copy, so it has to outlive both splits.
  std::string clean;
  for (const char c : prizes) {
    if (c != ']' && c != '#' && c != '"') clean += c;
  }
  ArenaPrize prize;
  AnyPiece(clean, ';', [&](std::string_view band) {
    const std::size_t open = band.find('[');
    if (open == std::string_view::npos) return false;
    const std::string_view places = band.substr(0, open);
    const std::size_t dash = places.find('-');
    const int first = ParseInt(places.substr(0, dash));
    // A band without a dash covers a single place: "2[" gives first and last 2, while "3-4[" gives
    // 3 and 4.
    const int last = dash == std::string_view::npos ? first : ParseInt(places.substr(dash + 1));
    if (place < first || place > last) return false;
    AnyPiece(band.substr(open + 1), ',', [&](std::string_view item) {
      const std::size_t colon = item.find(':');
      const int amount = colon == std::string_view::npos ? 0 : ParseInt(item.substr(colon + 1));
      if (item.find("Medal") != std::string_view::npos) prize.medals = amount;
      if (item.find("Gems") != std::string_view::npos) prize.gems = amount;
      // Going on after each item lets medals and gems come in either order; a repeated name takes
      // the later amount.
      return false;
    });
    // Stops at the first matching band, so a later overlapping band has no effect.
    return true;
  });
  return prize;
}
