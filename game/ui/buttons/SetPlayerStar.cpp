/*
 * Plays a ship's rating as a timed routine: hide the stars, wait, look the ship up, then size and
 * show one star after another. LookOf decides each star from the rating and its index alone.
 */
#include "game/ui/buttons/SetPlayerStar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/records/ships/Data_Players.h"

namespace {

constexpr float kFirstStarDelay = 1;  // game seconds
constexpr float kNextStarDelay = 0.1f;
constexpr float kStarSize = 1.28f;
constexpr float kHalfFill = 0.64f;

// The drawn width of star `i`'s filled part and whether it shows, for rating `rating`.
struct StarLook {
  bool shown;
  float fill;
};
// For 3.7, star 2 has 1.7 left and is full, star 3 has 0.7 left and is half, and star 4 is hidden.
// For 3.2, star 3 has only 0.2 left and is hidden. A hidden star still gets the full fill width.
StarLook LookOf(float rating, int i) {
  const float left = rating - static_cast<float>(i);
  if (left >= 0.5f && left < 1) return {true, kHalfFill};
  return {rating - 0.5f > static_cast<float>(i), kStarSize};
}

}  // namespace

SetPlayerStar::SetPlayerStar() : indexPlayer(Gift_Pack::idShipStarter()) {}

void SetPlayerStar::OnEnable() {
  // A run left from an earlier activation would show stars in the middle of the new one.
  if (starRoutine) StopRoutine(starRoutine);
  starRoutine = StartRoutine(ShowStars(indexPlayer));
}

void SetPlayerStar::HideStars() {
  for (auto& star : allStars) star->gameObject().SetActive(false);
}

engine::Routine SetPlayerStar::ShowStars(int shipId) {
  HideStars();
  co_await engine::WaitForSeconds{kFirstStarDelay};
  const Player_Info* ship = listPlayers ? listPlayers->Find(shipId) : nullptr;
  if (!ship) {
    engine::Log::Error("SetPlayerStar on " + gameObject().name() + ": the ship catalogue has no entry for ship " +
                       std::to_string(shipId) + "; no stars are shown");
    co_return;
  }
  // Copied before the waits below, so the catalogue entry is not read again once the stars start
  // to come up.
  const float rating = ship->Star;
  for (int i = 0; i < static_cast<int>(allStars.size()); ++i) {
    if (i > 0) co_await engine::WaitForSeconds{kNextStarDelay};
    const StarLook look = LookOf(rating, i);
    engine::SpriteRenderer& star = *allStars[static_cast<std::size_t>(i)];
    star.gameObject().SetActive(look.shown);
    star.SetSize({kStarSize, kStarSize});
    star.transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()->SetSize({look.fill, kStarSize});
  }
}
