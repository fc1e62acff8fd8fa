#pragma once
// Boss 17, the hive: it rides down on the scrolling map with its hive, slows the map and stops
// it on arrival, and fights three phases through nine groups of bees flown in formations (a
// wave ends when its formation clip ends or its bees are all dead) and a soldier bee every
// 40 s. After its first phase the map runs again, at 1.5 times its speed, and carries the hive
// away; phase 2 plays its clips in turn, phase 3 hunts the ship in three dashes between idles.
// The clips fire hand volleys, a big bullet that bursts into seven, and a rocket salvo.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/bosses_late/frame/LateBossDirector.h"

namespace engine::anim {
class Animator;
}
class Boss17_AnimationEvents;
class Enemy_Datas;
class Enemy_LookAtPlayer;
class Invader_Controller;

class Boss17_Director : public LateBossDirector {
 public:
  static constexpr engine::Vector3 kStartPosition{0, 16.5f, 7}, kHivePosition{0, 15.95f, 9};
  static constexpr float kWarningY = 11, kSlowY = 7.5f, kStopY = 6.5f, kHiveGoneY = -15;
  static constexpr float kLeaveSpeed = 1.5f, kSoldierEvery = 40, kLastDefeatDelay = 1.75f;

  engine::Ref<Boss17_AnimationEvents> animEvents;
  engine::Ref<engine::Transform> beehave;
  engine::Ref<engine::anim::Animator> beeParent;
  engine::Ref<Invader_Controller> invader;
  std::array<std::vector<engine::Ref<Enemy_Datas>>, 9> allBeeAttack;  // groups 1 to 9
  engine::Ref<engine::anim::Animator> soldierBeeAnim;
  engine::Ref<Enemy_Datas> soldierBee;
  std::vector<engine::Ref<engine::Transform>> allRocketPoints;
  int idBltPreRocket = 80182;
  int idBltRocket = 80181;
  float damageRocket = 600;
  float bltSpeed = 8;
  int bltHandAttack = 80183;
  float damageBltHand = 450;
  std::vector<engine::Ref<engine::Transform>> handPoints;  // left, right
  engine::Ref<engine::Transform> pointBigBullet;
  int idExplBullet = 80184;
  float damageExplBullet = 800;
  int idChildBullet = 80183;
  float damageChildBullet = 400;
  engine::Ref<Enemy_LookAtPlayer> lookAtPlayer;
  engine::Ref<engine::Transform> parentMove;
  engine::Ref<engine::GameObject> boxHit;

  void Awake() override;
  void Appear(std::function<void()> appeared) override;

  void AttackHand(const engine::Transform& parentPoints);
  void AttackBigBullet();
  void OnSpawnChilds();
  void CallSoldierBee();
  // The groups phase 0, 1 or 2 sends out in turn (group G flies with the trigger "AttackG").
  static const std::vector<int>& WaveGroups(int phase);
  // The groups a part's death cleans up.
  static const std::vector<int>& CleanedGroups(int part);

 protected:
  void WireBridge() override;
  engine::Routine Phase(int phase) override;
  void OnPartDie(engine::GameObject& part) override;

 private:
  // One run of a wave schedule: the wave's end and its deaths.
  struct WaveState {
    bool isBeeEnded = false;
    int countDie = 0;
  };

  engine::Routine IEAppearOnMap();
  engine::Routine WarningBossAppear();
  engine::Routine IELeaveMap();
  engine::Routine IEAttack1();
  engine::Routine IEAttack2();
  engine::Routine IEAttack3();
  engine::Routine IEHuntPlayer(std::function<void()> callback);
  // A later phase's opening: hit boxes off through its transformation clip, then on with its part.
  engine::Routine OpenPhaseAfter(const char* transform, int part);
  engine::Routine WaveSchedule(int phase);
  engine::Routine IELaunchRockets();
  engine::Routine IEAttackRockets();
  int InitBee(int group, const std::shared_ptr<WaveState>& state);
  void CleanUp(int part);
  void SetAdapters(bool enabled);
};
