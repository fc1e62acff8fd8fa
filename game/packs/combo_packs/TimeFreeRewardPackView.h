#pragma once
// The free supplies on the combo board: four cards drawn ahead and shown, collected for free
// every 12 hours (the clock of TimeFreeRewardPack). Collecting grants exactly the cards shown,
// restarts the wait and draws four new ones. Half the draws are a card of a random offered
// ship, half a card of one of the first four drones.
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/packs/combo_tabs/TimeFreeRewardPack.h"

class Box_Rewards;
namespace Quorlan {
class ScrollView;
}

class TimeFreeRewardPackView : public engine::Component, public TimeFreeRewardPack {
 public:
  static constexpr float timeUpdate = 1;

  // ---- scene data ----
  engine::Ref<engine::GameObject> coverObject, tagObject;
  engine::Ref<engine::TextLabel> textTimer;
  std::vector<engine::Ref<Box_Rewards>> allBoxRewards;
  engine::Ref<engine::Transform> listRewards;
  engine::Ref<engine::GameObject> coverRewards;
  engine::Ref<Quorlan::ScrollView> scrollView;  // set by the host
  engine::Random random;

  void OnEnable() override;
  void OnCollect();
  void OnPressedButtonExitRewardCover();
  // Draws the cards still missing and shows all four.
  void SetRewards();
  int GetIdRandom();

 private:
  engine::Routine UpdateTimer();
  void GetRewards();
  void RandomCards();
};
