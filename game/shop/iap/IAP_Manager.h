#pragma once
// In-app purchases; here only whether the player has ever paid.
class IAP_Manager {
 public:
  // "IsPaidUser" holds 1.
  static bool IsPaidUser();
};
