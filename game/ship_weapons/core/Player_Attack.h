#pragma once
// The weapon of a ship, which every ship variant derives from. The stage core and the ship
// start, stop, level and power it up through the virtual operations below, on
// Player_Ingame::currentPlayer. The base keeps the ship's rank, the device, item and kill
// bonuses, the super power-up timer and the short invisibility after a hit, and applies the
// two hit rules every variant's bullets end in:
//
//   bullet->SetBullet(..., [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); }, ...);
//
// The creation handler (Awake) reads the rank and the flags; a variant runs it first, then
// sets up its own data (which calls GetDeviceAddPowerPercent).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class Player_Ingame;

class Player_Attack : public engine::Component {
 public:
  // The four fitted devices of a ship as the weapon reads them: device id and both stats in
  // percent points, read from the hangar's saved slots and inventory (tests may answer it).
  struct FittedDevice {
    int typeId = 0;
    float stat1 = 0, stat2 = 0;
  };
  static std::function<std::vector<FittedDevice>(int shipId)>& fittedDevices();
  // Shows the clearing shockwave after a top-rank invisibility at `at`: one that only sweeps
  // enemy bullets away, with no damage of its own. The ship weapons' layouts answer it with
  // the ship's shockwave; until then the pooled 90024 is only shown.
  static std::function<void(engine::Vector3 at)>& clearingShockwave();

  int id = 0;                // template: the ship, 10001 to 10022
  bool IsHpBelow30 = false;  // template: normal wing hits get the low-hull bonus
  engine::Ref<Player_Ingame> playerIngame;
  bool demo = false;  // template: a show copy outside a stage
  float timeInvisible = -1;
  bool maincannonActived = false;
  bool stopAttack = false;
  int rank = 0;
  float timeCanInvisible = -1;
  engine::RoutineHandle invisibleCoroutine;
  bool IsVictory = false;
  float addPowerByDevice = 0, addRangeByDevice = 0, addSpeedByDevice = 0, addRateByDevice = 0, addCritByDevice = 0;
  float addPowerPerKill = 0;  // at most 2.5
  bool isAddPowerWhenKill = false;

  // The in-stage state above the weapon; found and kept on first use.
  Player_Ingame* playerIngameScript();
  static int maxLv();
  float xDmgByRank() const;
  float dmgTechItem0();
  int ShipIndex() const { return id - 10001; }

  virtual float GetWingCannonDamage() = 0;
  virtual float GetWingCannonMaxPowerDamage() = 0;
  virtual float GetMainCannonDamage() = 0;
  virtual void SetPlayerRank(int _rank) { rank = _rank; }
  virtual void StartAttack(bool _isStart) = 0;
  virtual void StopAttack() = 0;
  virtual void SkillOn(bool _touchAbility) = 0;
  virtual void SkillOff(bool _touchAbility) = 0;
  virtual void ResumeAttack() = 0;
  virtual void LevelUp() = 0;
  virtual void KillEnemy();
  virtual void SuperPowerUp();
  virtual void OnResetSuperPowerUp() {}

  void Awake() override;
  void OnDisable() override { ResetInvisible(); }

  // Ranks 5 and 6: the 2 s of invisibility after a hit, at most one start per 10 s.
  bool IsInvisible();
  bool SetInvisible();
  void ResetInvisible();
  // Ends super power once its time is over.
  void CheckResetSuperPowerUp();
  void UnlockSpecialCannon() { maincannonActived = true; }
  void GetDeviceAddPowerPercent();

  // Which targets a wing hit may execute below 30 % health: any but the bosses and
  // mini-bosses; only those whose pool id is neither 0 nor 36001 and above; any but 0 and
  // 36001 to 37999; or none.
  enum class Executable { NonBosses, BelowBossIds, NonFirstBosses, None };
  // The ship hit rule: one wing-cannon hit on `touched`, with the bonuses, the critical draw
  // and the execution of weak targets; `share` scales a splash or shared hit before the
  // critical draw, `falloff` the result, an execution's too (a chained bolt's fall-off). The
  // damage dealt, or 0 when nothing was hit.
  float HitWithWingCannon(engine::GameObject* touched, Executable executable = Executable::NonBosses, float share = 1,
                          float falloff = 1);
  // The ship hit rule from `baseDamage` taken as normal fire (so the low-hull bonus applies),
  // for hits whose base does not follow super power.
  float HitWithWingDamage(engine::GameObject* touched, float baseDamage, Executable executable = Executable::NonBosses,
                          float share = 1);
  // The main-cannon hit rule: the main-cannon damage, doubled on a critical draw, times the
  // handler's multiplier; no other bonus.
  float HitWithMainCannon(engine::GameObject* touched, float multiplier = 1);

  // Helpers of the variants. The wing damage of this ship's damage shape (by its id), normal
  // and in super power.
  float ShapedWingDamage();
  float ShapedWingSuperDamage();
  int Level();
  bool IsSuperPower();
  float Now() const;
  int AbilityCount(int ability) const;

 private:
  engine::Routine IEInvisible();
  float ShipHitOn(engine::GameObject* touched, float baseDamage, bool superPower, Executable executable, float share,
                  float falloff);
};
