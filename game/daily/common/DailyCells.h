#pragma once
// What the daily boards share on their screens: a reward cell filled by the reward-cell look of
// the calendar and the covers, the next cell of a list, the short floating message, the ship
// trial that a reward lends, and the premium offer.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/shop/cells/RewardCells.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace DailyCells {

// Small steps of the boards' screens, each doing nothing on a missing part: write a label, and
// dim a button ("_EffectAmount": 1 dimmed, 0 normal). Showing and hiding is engine::Show.
using engine::SetText;
void Dim(const engine::Ref<engine::SpriteRenderer>& renderer, float amount);
// Changes the picture, keeping the size the template drew it at.
void SetSprite(const engine::Ref<engine::SpriteRenderer>& renderer, const std::string& sprite);

// A cell filled with reward `index` and `value` by the reward-cell look of its place.
using Place = CellPlace;
using RewardCells::Show;
// Fills a cover cell with a granted cell.
void Show(Box_Rewards& cell, const GrantedCell& granted, std::string_view bonus = {});

// On a reward cover's list: the cells a reward fills lie in rows of `columns`, `step` apart,
// each row and the rows together centred on the list, however few they are.
class CentredRows : public engine::Component {
 public:
  int columns = 5;
  float step = 1.3f;
};

// The cell at position i of a list: child i, or a new reward cell added to it; shown.
Box_Rewards* CellAt(engine::Transform& list, int i);
// Hides every child of the list from position `used` on.
void HideFrom(engine::Transform& list, int used);
// On a list with CentredRows (a reward cover's): hides every child from position `used` on and
// lays the first `used` out in the centred rows.
void HideFromAndCentre(engine::Transform& list, int used);
// Fills the cover list's cells with the granted cells in order, hides the rest, centres the
// filled ones and shows the list.
void ShowGranted(engine::Transform& list, const std::vector<GrantedCell>& cells);

// A short message floating up from the object pool (90037), at `at`.
void FloatingText(const std::string& text, engine::Vector3 at);

// Lends the ship the trial rule offers for `seconds`: starts or extends its trial, keeps the
// ships of both hangar slots to put back, puts it into slot 0 unless a slot holds it, and marks
// it as the hangar's last trial. ID -1 when no ship is offered.
ShipTrial LendShip(double seconds);

// The try-ship notice for a lent ship, made once under `parent`: its exit forgets the hangar's
// last trial; its confirm runs `confirm` (and closes it).
void ShowTryShip(engine::Transform& parent, const ShipTrial& ship, double seconds, std::function<void()> confirm);

// The reach-VIP notice for a new level (nothing for -1), whose exit runs `exit`.
void ShowReachVip(int vipLevel, std::function<void()> exit);

// The premium membership offer, closing by itself, whose answer nobody waits for.
void OpenPremiumOffer();

}  // namespace DailyCells
