#pragma once
// The run's talent, chosen before the run: its points (two to start, four at most, one more
// for every `coinPerPoint` coins collected), their markers around the ship, the guards on a
// use (a 0.2 s lock, a point, the lessons' lock, play) and the use itself: a talent object from
// the pool at the ship, the rocket talent's salvo, or an invisibility zone whose verdicts it
// passes every frame to the ship and the escort it registered in the zone. Talents go live only in runs whose stage
// target has reached Board_Begin::stageUnlockTalents, which the campaign never does.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/foundation/input/IntAndFloat.h"
#include "game/ship/core/IPlayerTalent.h"
#include "game/ship/talents/Talent_Invisible.h"

class Player_Talent : public IPlayerTalent {
 public:
  static constexpr int kMaxPoints = 4;
  static constexpr int kPoolRocket = 80005;
  static constexpr float kLock = 0.2f;
  static constexpr float kRocketSpeed = 18, kRocketLife = 8, kRocketInterval = 0.02f;
  // The dropped talent objects by talent index; 0 where the talent does something else.
  static constexpr int kTalentObjects[] = {94001, 0, 94003, 0, 94005, 94006, 0};
  static constexpr int kZoneTalent = 3, kHealingZoneTalent = 6;
  using Zones = std::vector<engine::Ref<Astrapod::Talent_Invisible>>;
  using Ships = std::vector<engine::Ref<engine::Transform>>;

  float duration = 0;  // game time before which no use may fire
  int talentIndex = 0;
  int pointCount = 2;
  std::vector<engine::Ref<engine::GameObject>> objPoints;
  engine::Ref<engine::GameObject> parentTalentPoints;
  int points = 0;
  int coinPerPoint = 100;
  int spendCoins = 0;
  int countBurstTut = 0;
  engine::LayerMask targetLayer = 0;
  Zones allZoneInvisible;   // the live zones of talent 3
  Ships listShipInvisible;  // every object ever registered in one of them
  Zones allZoneInvisible2;  // the live zones of talent 6
  Ships listShipInvisible2;

  void OnActiveTalentByUI() override;
  void OnHold(const IntAndFloat& hold);
  void OnActiveTalent();
  void OnChangeCoins();
  void UpdatePointCount();
  void DropItem(int poolId);
  void RocketFire();
  void SetZoneInvisible();
  void SetZoneInvisible2();
  // Tells the first hit-box adapter of `object` (or its children) with an IInvisible.
  static void SetInvisible(engine::GameObject* zone, engine::Transform& object, bool invisible, bool heal);
  void OnRocketCollided(engine::GameObject* hit, engine::Vector3 position);
  static float GetDuration() { return kLock; }

  void Start() override;
  // The zone reports of talents 3 and 6.
  void Update() override;

 private:
  void OnGameStarted();
  void ShowPoints() { SetPointsShown(true); }
  void HidePoints() { SetPointsShown(false); }
  void SetPointsShown(bool shown);
  bool MayUse() const;
  static void FirstUse(const char* key, void (*marker)());
  engine::Routine Rockets();
  void OpenZone(int poolId, Zones& zones, Ships& ships);
  static void ReportZones(Zones& zones, const Ships& ships, bool heal);

  float rocketDamage = 0;
};
