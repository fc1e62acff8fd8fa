#pragma once
// The campaign map board; here only what it says about the ability event.
class Board_Maps {
 public:
  // The play modes that take part in the ability event: Normal, Challange and PVP.
  static bool IsModeOfEvent();
  // "UNLOCK_EVENT_ABILITY" holds 1.
  static bool IsUnlockedEventAbility();
};
