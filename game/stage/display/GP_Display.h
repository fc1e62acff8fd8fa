#pragma once
// The stage's heads-up display: the frame over the play field, the button cluster, skill
// buttons and timers, health and power, pick-up flights, mission counters and end banners.
// It listens to the run, is called by the stage director and the ship control, and posts
// only for the pause board, level and overdrive changes and coin bursts.
//
// One component; its work is split by topic over GP_Display*.cpp. Its scene objects come
// from the display template (DisplayTemplate.h), which fills the fields below.
#include <array>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/stage/state/Boundary.h"
#include "game/stage/state/Vec3AndFloat.h"

class Popup_EventLevelUp;

namespace Astrapod::Gameplay {

class GP_Display : public engine::Component {
 public:
  // The button cluster, in the order of allButtons.
  static constexpr int kChangeButton = 0, kTalentButton = 1, kOverdriveButton = 2, kDroneButton0 = 3, kDroneButton1 = 4;
  static constexpr int kButtons = 5;
  static constexpr int kDroneSlots = 2;
  // The timed effects of the column, in the order of itemTimers.
  static constexpr int kSuperTimer = 0, kOverdriveTimer = 1, kDroneTimer = 2, kDroidTimer = 3, kHealTimer = 4;
  static constexpr int kTimers = 5;
  // Rows of the column, top to bottom: the three boxes, then the five timers.
  static constexpr int kCoinEventRow = 0, kLuckyStarRow = 1, kDroneCardRow = 2, kFirstTimerRow = 3;
  static constexpr int kRows = kFirstTimerRow + kTimers;

  // ---- the frame and the button cluster ----
  bool lockUiTut = false;  // the cluster ignores holding and releasing the ship (tutorial)
  engine::Ref<engine::Transform> parentUiButtons;
  std::array<engine::Ref<engine::Transform>, kButtons> allButtons;
  engine::Vector3 posLeft, posRight;            // the cluster's home with the buttons left or right
  Boundary boudary{-2.5f, 2.5f, -6.75f, 6.5f};  // where the cluster follows a released ship
  std::array<engine::Ref<engine::SpriteRenderer>, kDroneSlots> iconDARenderers;
  engine::Ref<engine::GameObject> btnPause;
  engine::Ref<engine::Transform> gameCamera;  // the stage camera rig
  // 0 and 1 above and below the play field, 2 and 3 at the sides.
  std::array<engine::Ref<engine::SpriteRenderer>, 4> coverRenderers;
  float camSize = 9.6f;   // the fitted half-height
  float deltaPosCam = 0;  // camSize - 9.6
  engine::Ref<engine::GameObject> uiPVP, uiGPPVP, uiBegin;
  engine::Ref<engine::GameObject> mapParent;
  bool isReleased = true;                                                         // the ship is not held
  std::array<engine::Ref<engine::ParticleSystem>, kDroneSlots> droneBtnFocusEfx;  // "ready"
  bool inFadeUi = false;  // faded while the ship hovers over the cluster
  bool isOff = false;     // every button off for good (victory)
  bool hasDrone1 = false, hasDrone2 = false, hasLaser = false, hasTalent = false;

  // ---- skill buttons, drone cooldowns and the column of timers ----
  engine::Ref<engine::SpriteRenderer> overdriveIconRenderer, talentIconRenderer;
  engine::Ref<engine::TextLabel> textNumberPowerup, textTalentPoint;
  engine::Ref<engine::ParticleSystem> parFxSkill, parFxTalent;
  std::array<float, kDroneSlots> droneTimes{};       // game clock at which a cooldown ends
  std::array<float, kDroneSlots> deltaDroneTimes{};  // 1 / the cooldown
  std::array<engine::Ref<engine::SpriteRenderer>, kDroneSlots> droneTimeRenderers, droneBoxTimeRenderers;
  std::array<engine::Ref<engine::TextLabel>, kDroneSlots> droneTimeText;  // first child: shown while counting
  std::array<engine::Ref<engine::GameObject>, kDroneSlots> droneTimers;   // 0.6 while cooling down
  engine::Ref<engine::Transform> uiTimer;                                 // parent of the column
  engine::Ref<engine::Transform> itemBox, eventCoinBox, luckyStarBox;
  std::array<engine::Ref<engine::GameObject>, kTimers> itemTimers;
  // Timer k: its fills ("_Progress"), its end on the game clock, 1 / its length, running.
  std::array<std::vector<engine::Ref<engine::SpriteRenderer>>, kTimers> itemRenderers;
  std::array<float, kTimers> timeItem{};
  std::array<float, kTimers> deltaItemTime{};
  std::array<bool, kTimers> inTime{};
  int countTimeSuper = 0;   // super power-ups waiting behind the running one
  float superDuration = 0;  // the length of one super power-up
  engine::Ref<engine::TextLabel> textCountSupper;
  bool hasCardBox = false, hasCoinEvent = false, hasLuckyStar = false;

  // ---- health, damage alerts and power level ----
  engine::Ref<engine::SpriteRenderer> hpRenderer;
  engine::Vector2 hpBarSize{3.96f, 0.37f};
  engine::Ref<engine::TextLabel> textHp;
  engine::Ref<engine::GameObject> hpLowFxActive;
  engine::Ref<engine::anim::Animator> hpHitFxActive;  // the flash, trigger "Hit"
  engine::RoutineHandle offHit;
  engine::Ref<engine::anim::Animator> alertScreenAnimator;  // "alert"/"fade", triggers "Alert"/"Fade"
  engine::Ref<engine::Transform> parentHp;
  engine::Ref<engine::Transform> hpBar;
  engine::Ref<engine::Transform> parentPointLv;  // one child per point; its first child is the fill
  int points = 0;                                // the weapon's power level as last reported
  engine::Ref<engine::ParticleSystem> burstAtkEffect;

  // ---- pick-up flights, drops and coins ----
  engine::Ref<engine::Transform> btnSkill;
  engine::Ref<engine::ParticleSystem> lvUpFx;
  engine::LayerMask bulletLayer = 0;
  engine::Ref<engine::TextLabel> textTimeDebug;  // the coin counter

  // ---- mission counters, play-mode panels and end banners ----
  engine::Ref<engine::TextLabel> textCountKill;
  engine::Ref<engine::anim::Animator> animTextCountKill;
  engine::Ref<engine::GameObject> killCountObject;
  engine::Ref<engine::SpriteRenderer> killIconRenderer;
  engine::Sprite iconSpecial;
  engine::Ref<engine::TextLabel> textCountSupply;
  engine::Ref<engine::anim::Animator> animTextCountSupply;
  engine::Ref<engine::GameObject> supplyCountObj;
  engine::Ref<engine::TextLabel> textCountStars;
  engine::Ref<engine::anim::Animator> animTextCountStar;
  engine::Ref<engine::GameObject> starCountObj;
  std::array<engine::Ref<engine::GameObject>, 4> starObjects;  // 0..2 stars, 3 the mission level's
  int maxCount = 0, maxKill = 0, remainCount = 0;
  bool missionDone = false;
  int supplyCount = 0;
  bool isSMission = false;
  engine::Ref<engine::TextLabel> textWave;
  engine::Ref<engine::anim::Animator> animTextWave, animTextAbi;
  engine::Ref<engine::TextLabel> textSurvivalPoints, textSurvivalTime;
  float timeSurvival = 0;
  float addTimeScale = 0;
  engine::Ref<engine::GameObject> lightParent, lightFar, lightNear;
  std::vector<int> listFarId{10001, 10003, 10005, 10007};
  engine::Ref<engine::GameObject> objVictory, objFailed, objGameover;
  engine::Ref<Popup_EventLevelUp> popupEventLvUp, popupEventLvUp2;

  // ---- the frame and the button cluster ----
  void Init();               // parks the cluster off screen beside its home
  engine::Routine ShowUI();  // slides the cluster home
  void ShowUi();             // starts ShowUI
  void HoldPlayer(engine::Vector3 position);
  void ReleasePlayer(engine::Vector3 position);
  void HoverUI(bool _hover);
  void SetPlayerButtons();
  void HideChangeButton();
  void ShowChangeButton();
  // Hides buttons 2..4; a pending ShowSkillButtons is dropped.
  void HideSkillButtons();
  // Brings the skill buttons back and ends a running skill; nothing once the stage has ended.
  void ShowSkillButtons();
  void HideDroneSkillButtons();
  void ShowDroneSkillButtons();
  // Every button off for good (victory); a pending ShowSkillButtons is dropped.
  void OffButtons();
  // Freezes time and opens the pause board.
  void OnPauseGame();
  void HidePause();
  void HideMap();
  void FadeIn();
  void Summary() {}

  // ---- skills and timers ----
  void SetStateButtonPowerup();
  void SetStateButtonTalent(int _point);
  void UsePlayerSkill();
  void SetDroneTimer(int _slotIndex, float _duration);
  void ResetDroneTimer();
  void SetItemTimer(float _duration);
  void SetOverdriveTimer(int _slotIndex, float _duration);
  void SetDrone2Timer(int _slotIndex, float _duration);
  void SetDroid1Timer(float _duration);
  void SetHealTimer(float _duration);
  void SetCardBox();
  void SetCoinEvent1();
  void SetLuckyStarBox();
  void SetTimerPositions();
  engine::Vector3 GetPosition(int _itemIndex) const;

  // ---- health and power ----
  void SetHealthBar(float _crtHp);
  void ActiveHitEffect();
  void OffHitEffect();
  void OnPlayerTakeDamage();
  void UpLevel(int lv);
  engine::Routine ShowHpBar();

  // ---- pick-ups ----
  engine::Routine MoveItem(int _id, engine::Vector3 _posStart, engine::Vector3 _posEnd,
                           std::function<void()> _callback);
  engine::Routine MoveToTarget(engine::Ref<engine::Transform> _moveObj, engine::Vector3 _target,
                               std::function<void()> _callback);
  void CheckBulletTransformCoins();
  engine::Routine WaitForDropItemHeal();
  void OnChangeCoins();

  // ---- missions, modes and the end ----
  void StartPlay();
  void SetVariables();
  void OnChangePoints(int points);
  void OnChangePlayer(int id);
  engine::Routine IEUpdateSurvivalTime();
  void SetEndgame(bool _victory);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  ~GP_Display() override;

 private:
  // frame
  void FitScreen();
  void RegisterListeners();
  void ClusterHome();
  void ShowButton(int index, bool shown);
  bool ButtonExists(int index) const;
  void FadeButtons(float alpha);
  void OnResumeGame();
  void OnLockSkills();
  void OnUnlockSkills();
  // timers
  void StartTimer(int timer, float duration);
  void SetTimerFills(int timer, float share);
  std::array<bool, kRows> RowsPresent() const;
  void StepTimers();
  void StepDroneCooldowns();
  void SetDroneReady(int slot);
  void SetDroneFills(int slot, float share);
  void ShowBox(engine::Transform* box, bool& flag, int count, bool withCount);
  void SetSuperCountText();
  void OnChangeTalentPoint(int talentPoints);
  // health
  void OnUpdateHp(float health);
  void OnUpdateLevel(int level);
  void OnTakeDamage();
  void OnGetDropAbility(int index);
  void ShowPointsAvailable();
  void SetBarWidth(float width);
  engine::Routine HideHitAfterDelay();
  // pick-ups
  void FlyToRow(int poolId, int row, const Vec3AndFloat& picked, std::function<void(float remaining)> landed);
  void FlyToTarget(int poolId, engine::Vector3 from, engine::Vector3 target, std::function<void()> landed);
  void OnSupperUp(const Vec3AndFloat& obj);
  void OnCallDroid(const Vec3AndFloat& obj);
  void OnGetDroneCard(const Vec3AndFloat& obj);
  void OnGetCoinEvent(const Vec3AndFloat& obj);
  void OnGetLuckyStar(const Vec3AndFloat& obj);
  void OnGetItemHp(engine::Vector3 obj);
  void OnGetItemLvUp(engine::Vector3 obj);
  void OnGetItemOverdrive(engine::Vector3 obj);
  void OnAddCoin();
  void OnSpawnEnemy(engine::GameObject* spawned);
  void DropItem(int poolId);
  // missions
  void SetUpModeCounters();
  void OnKillEnemy(int n);
  void OnGetStar(int n);
  void OnGetSupply(int n);
  void ShowCounter(engine::TextLabel* text, engine::anim::Animator* animator, int n, int of);
};

}  // namespace Astrapod::Gameplay
