/*
 * Expands a compact table of id runs into one EnemyKind per id. The looks are shared constants, so
 * changing one changes every run that uses it.
 */
#include "game/enemies/templates/EnemyKinds.h"

namespace {

using R = EnemyRole;

// The values after the sprite are size, hit box, health, speed and barrels. In each look the hit
// box is a little smaller than the drawn size.
constexpr EnemyLook kFighter{"Enemy_Fighter", 1.2f, 1.0f, 2400, 3, 1};
constexpr EnemyLook kSwooper{"Enemy_Swooper", 1.1f, 0.9f, 1000, 3.5f, 1};
constexpr EnemyLook kGuard{"Enemy_Guard", 1.5f, 1.3f, 6800, 2, 2};
constexpr EnemyLook kWall{"Enemy_Wall", 1.6f, 1.4f, 4200, 1.8f, 3};
constexpr EnemyLook kGunship{"Enemy_Gunship", 1.8f, 1.6f, 20000, 1.5f, 3};
constexpr EnemyLook kDrone{"Enemy_Drone", 0.9f, 0.8f, 2500, 4, 1};
constexpr EnemyLook kTurret{"Enemy_Turret", 1.4f, 1.2f, 19800, 0, 1};
constexpr EnemyLook kTower{"Enemy_Tower", 1.6f, 1.4f, 19800, 0, 2};
constexpr EnemyLook kRocket{"Enemy_Rocket", 0.6f, 0.45f, 9000, 12, 0};
constexpr EnemyLook kObstacle{"Enemy_Obstacle", 1.5f, 1.3f, 100000000, 0, 0};
constexpr EnemyLook kCrate{"Enemy_SupplyCrate", 1.2f, 1.0f, 7200, 1, 0};
constexpr EnemyLook kCarrier{"Enemy_Carrier", 2.2f, 1.9f, 300000, 0, 0};
constexpr EnemyLook kHeavy{"Enemy_Heavy", 2, 1.8f, 75000, 1.2f, 3};

// Runs of ids sharing a kind; the health table's value wins over the look's at run time.
struct Run {
  int first, last;
  EnemyRole role;
  EnemyLook look;
};

// Both ends of a run are included: {30006, 30014} gives nine kinds. Keep the runs ascending and
// apart, since the expansion neither sorts nor drops duplicates, and callers are promised id
// order. An id between two runs, such as 30061, gets no kind.
constexpr Run kRuns[] = {
    {30000, 30000, R::Flyer, kFighter}, {30001, 30001, R::Flyer, kFighter},
    {30002, 30002, R::Flyer, kGuard},   {30003, 30003, R::Flyer, kSwooper},
    {30004, 30004, R::Flyer, kSwooper}, {30005, 30005, R::Flyer, kWall},
    {30006, 30014, R::Flyer, kHeavy},   {30015, 30015, R::Turret, kTurret},
    {30016, 30016, R::Turret, kTower},  {30017, 30019, R::Flyer, kFighter},
    {30020, 30021, R::Rocket, kRocket}, {30022, 30028, R::Flyer, kGuard},
    {30029, 30030, R::Turret, kTurret}, {30031, 30037, R::Obstacle, kObstacle},
    {30038, 30038, R::Turret, kTower},  {30039, 30039, R::Carrier, kCarrier},
    {30040, 30040, R::Turret, kTower},  {30041, 30057, R::Obstacle, kObstacle},
    {30058, 30060, R::Flyer, kSwooper}, {31002, 31017, R::Flyer, kGunship},
    {32025, 32026, R::Flyer, kGuard},   {33002, 33005, R::Flyer, kGunship},
    {34001, 34006, R::Flyer, kDrone},   {36001, 36004, R::Flyer, kHeavy},
    {38001, 38001, R::Crate, kCrate},
};

}  // namespace

const std::vector<EnemyKind>& EnemyKinds() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<EnemyKind> kinds = [] {
    std::vector<EnemyKind> all;
    for (const Run& run : kRuns)
      for (int id = run.first; id <= run.last; ++id) all.push_back({id, run.role, run.look});
    return all;
  }();
  return kinds;
}
