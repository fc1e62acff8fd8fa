#pragma once
// Watches the ships and drones in the two slots while they are on trial, and ends a trial when
// its time is up or the player has bought what was lent.
#include <functional>

#include "engine/core/Component.h"

class CheckTrial : public engine::Component {
 public:
  // Runs after a slot was given back (the home screen sets it while it is shown).
  static std::function<void()>& resetEvent();
  // Some slot holds a running trial.
  static bool& isChecking();

  void OnEnable() override;
  void Update() override;

  // Ends the trial of `id` in `slot` when it is bought, over, or `force`d.
  static void CheckResetTrial(int slot, int id, bool force);
};
