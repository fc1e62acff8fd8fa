#pragma once
// The winner-benefits board, as far as the holiday gift reads it: who counts as a rich player.
// The board itself comes with the timed events.
class Board_WinnerBenefits {
 public:
  // Gems from which a player counts as rich.
  static constexpr int richGems = 2500;
  // An unlocked active ship is rated above 4 stars (ratings cut down to a half star).
  static bool IsRichPlayer();
};
