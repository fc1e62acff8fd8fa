#pragma once
// An exchange of the event-coin event: n exchanges of one row of the exchange table take
// n x its price in event coins and n of its stock, and grant n x its units. Card rows deal
// their cards among up to nine drones or ships of the row's card class; a card row with no such
// drone or ship is refused before anything is taken.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "game/shop/grant/RewardGrant.h"

namespace EventExchange {

inline constexpr int kMostCandidates = 9;
// Star ratings of the card classes 1 to 7 (drones) and 1 to 8 (ships).
inline constexpr float kDroneClassStars[] = {2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f};
inline constexpr float kShipClassStars[] = {2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.0f};

// The drones or ships a card row may deal to: active drones rated at most the class's stars
// (class 1) or exactly them; active ships that are not legendary rated exactly the class's
// stars, or every active legendary ship (class 8). Ratings are cut down to a half star.
std::vector<int> CardCandidates(int rewardIndex, int cardClass);
// Whether `count` exchanges of the row can be made now: stock left, event coins enough, and
// for a card row a drone or ship to receive them.
bool CanExchange(int row, int count);
// Makes the exchanges and answers the cells to show (one per drone, ship or device type that
// received some); none, with nothing taken, when CanExchange answers false.
std::optional<std::vector<GrantedCell>> Exchange(const engine::Component& sender, int row, int count,
                                                 engine::Random& random);

}  // namespace EventExchange
