#pragma once
// Drone 20004's skill object (99004): a row of 4, 6 or 8 small beam drones (by rank) centred
// along the bottom of the screen, each sweeping its beam; every target a beam reports takes
// the drone's skill damage. StopAttack hides the drones and returns the row to the pool 1 s
// later.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class GridLayoutManager;
namespace engine {
class Transform;
}

class Drone_Childs : public engine::Component {
 public:
  static constexpr int kPoolId = 99004;
  static constexpr int kDrones = 8;
  static constexpr float kRowWidth = 10.88f, kDemoRowWidth = 6.88f;
  static constexpr float kHideTime = 1;

  float damage = 0;
  engine::Ref<GridLayoutManager> grid;
  bool isActive = false;

  void OnEnable() override;
  // The beam drones a rank shows: 4 below rank 3, 6 at 3, 8 above.
  static int DronesOf(int rank) { return rank < 3 ? 4 : rank == 3 ? 6 : kDrones; }
  void SetAttack(bool demo, int rank);
  void StopAttack();
  void OnImpact(engine::Transform& target);

 private:
  engine::Routine PoolAfterHide();
};
