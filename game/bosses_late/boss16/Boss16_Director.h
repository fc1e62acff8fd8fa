#pragma once
// Boss 16: three phases on the late boss frame, with no appear or transformation clips. It
// waits above the field through the warning, flies to the start of its path, holds 2 s and
// then follows the path for the rest of the fight. One stream runs at a time beside the
// phase's clips: drop bullets (each leaves an explosion where it ends), random bullets, the
// feathers of phase 3, or a burst of three sound waves that a clip event starts and another
// ends. Clip events also drop eggs (two kinds in turn) and throw sword fans from the hands.
// A part's death keeps the stream running and opens the next phase at once; the last one
// explodes, stops everything, bursts the drops 2 s later and hands the boss back to the pool
// 2 s after that.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/bosses_late/frame/LateBossDirector.h"
#include "game/foundation/paths/SampledPath.h"

class Boss16_AnimationEvents;
class Enemy_Movement;

class Boss16_Director : public LateBossDirector {
 public:
  static constexpr engine::Vector3 kStartPosition{0, 14, 7};
  static constexpr float kApproachSpeed = 5, kPathHold = 2;

  engine::Ref<Boss16_AnimationEvents> animEvents;
  SampledPath path;
  engine::Ref<Enemy_Movement> moveScript;
  engine::RoutineHandle autoAttack;  // the one running stream
  engine::Ref<engine::Transform> pointBulletDrop;
  int idBulletDrop = 0;
  float dmgBulletDrop = 0;
  float rateDrop = 1.2f;
  int idExpl = 90053;
  engine::Ref<engine::Transform> pointBulletSounWave;
  int idBulletSoundWave = 0;
  float dmgBulletSoundWave = 0;
  engine::Ref<engine::Transform> pointBulletRandom;
  int idBulletRandom = 0;
  float dmgBulletRandom = 0;
  engine::Ref<engine::Transform> pointEgg;
  int idEgg1 = 0, idEgg2 = 0;
  int countEgg = 0;
  std::vector<engine::Ref<engine::Transform>> handParentPoints;  // left, right
  int idBltSword = 80197;
  float damageSword = 600;
  std::vector<engine::Ref<engine::Transform>> pointFeathers;
  int idFeather = 0;
  float dmgFeather = 0;

  void Appear(std::function<void()> appeared) override;

  enum class Stream { Drop, SoundWave, Random, Feathers };
  // Stops the running stream and starts `stream` in its slot.
  void SwitchStream(Stream stream);
  void DropEgg();
  void Attack3LEvent();
  void Attack3REvent();
  void Attack3TwoEvent();
  void SetActiveColliders(bool active) { SetHitBoxes(active); }
  // The next egg's pool id: idEgg2 first, then the two kinds in turn.
  int NextEggId() const { return countEgg % 2 == 0 ? idEgg2 : idEgg1; }

 protected:
  void WireBridge() override;
  engine::Routine Phase(int phase) override;
  void OnPartDie(engine::GameObject& part) override;
  bool HitBoxesOffDuringWarning() const override { return true; }

 private:
  engine::Routine IEAttack1();
  engine::Routine IEAttack2();
  engine::Routine IEAttack3();
  engine::Routine ToPathStart();
  engine::Routine IEAttackStream(Stream stream);
  engine::Routine IEHandAttack3(std::vector<engine::Vector3> positions, std::vector<float> angles);
  // Sets "Attack1" without waiting for its clip and runs the drop stream for `hold` seconds.
  engine::Routine HoldAttack1(float hold);
  // Plays `trigger` and switches to `stream` right after setting it.
  engine::Routine PlayWithStream(const char* trigger, Stream stream);
  void OpenPhasePart(int part);
  void FireStreamBullet(Stream stream);
  void SwordFan(int hand, std::initializer_list<engine::Vector3> offsets, std::initializer_list<float> angles);
};
