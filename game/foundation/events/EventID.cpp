/*
 * Turns an event identifier into its name through a table built from the shared identifier list,
 * after a compile-time check that the list can be indexed by value.
 */
#include "game/foundation/events/EventID.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, kEventIDCount> kNames = {
#define GAME_EVENT_ID_NAME(name, value, Payload) #name,
    GAME_EVENT_IDS(GAME_EVENT_ID_NAME)
#undef GAME_EVENT_ID_NAME
};

// The list is in value order without gaps, so a name's index is its value.
constexpr bool InValueOrder() {
  int expected = 0;
  bool ordered = true;
#define GAME_EVENT_ID_CHECK(name, value, Payload) ordered = ordered && (value) == expected++;
  GAME_EVENT_IDS(GAME_EVENT_ID_CHECK)
#undef GAME_EVENT_ID_CHECK
  return ordered && expected == kEventIDCount;
}
static_assert(InValueOrder());

}  // namespace

std::string ToString(EventID eventID) {
  const auto value = static_cast<std::int32_t>(eventID);
  // Checked before indexing: 85 gives "85" and -1 gives "-1".
  if (value < 0 || value >= kEventIDCount) return std::to_string(value);
  return std::string(kNames[static_cast<std::size_t>(value)]);
}
