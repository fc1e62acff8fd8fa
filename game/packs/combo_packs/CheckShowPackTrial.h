#pragma once
// Placed in a board's template: each time it becomes active it offers one trial-sale ship (the
// first whose rank differs from the one last shown at its position, rank above 0) in the
// unlock-ship popup; closed without buying, the popup flies into `btnGift` in 24 frames when
// one is set, else it plays its own hide.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Popup_ShipSalePack;

class CheckShowPackTrial : public engine::Component {
 public:
  static constexpr int kPositions = 3;
  static constexpr int kFlyFrames = 24;

  int position = 0;  // which of up to three placements this is
  engine::Ref<engine::Transform> btnGift;

  // The rank last shown at a position (-1 none), for the life of the process.
  static int& oldIndex(int position);

  void OnEnable() override;

 private:
  engine::Routine FlyAway();
  Popup_ShipSalePack* popup();

  engine::Ref<Popup_ShipSalePack> popupUnlock;
};
