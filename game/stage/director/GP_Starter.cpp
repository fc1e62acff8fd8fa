/*
 * Runs the ship's entrance as routines that hand over to each other. ShowPlayer starts FlyIn,
 * which ends by starting the sway; movePlayer holds whichever is running, so StartGame can stop it
 * before StartScale shrinks the ship. StartGame also launches the effect fade and the item
 * display, which run beside the shrink on their own timers. StartScale sets the state to Playing,
 * then calls back, then opens fire.
 */
#include "game/stage/director/GP_Starter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/datas/RunShip.h"
#include "game/stage/datas/ShipIntro.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

using Astrapod::Gameplay::GP_StateAnimPlayer;

namespace RunShip = Astrapod::Gameplay::RunShip;
namespace ShipIntro = Astrapod::Gameplay::ShipIntro;

namespace {

constexpr float kFlyInSpeed = 3;
constexpr float kFlyInAcceleration = 0.2f;  // per frame
constexpr float kFxFadeTime = 0.5f;
constexpr float kFireDelayAfterPowerUps = 1.8f;
constexpr float kItemsDelay = 1.5f;
constexpr float kItemInterval = 0.68f;
constexpr float kWaitingTimeScale = 0.05f;

// Every fifth campaign main stage has its own start.
bool IsMilestoneStage() {
  // The stage index is raised by one before the test, so 4, 9 and 14 qualify: (4 + 1) % 5 == 0.
  return GameMode::playMode() == PlayMode::Normal && !Stage_Datas::IsBranch() &&
         (Stage_Datas::StageCurrent() + 1) % 5 == 0;
}

bool IsLaterBossWave() { return GameMode::playMode() == PlayMode::FightBoss && GameMode::waveIndex() >= 1; }

}  // namespace

void GP_Starter::Awake() {
  const int chosen = IsMilestoneStage() ? 0 : 1;
  if (bgRend) bgRend->SetSprite(allBgSpr[chosen]);
  for (int i = 0; i < 2; ++i)
    if (parentEffects[i]) parentEffects[i]->SetActive(i == chosen);
}

// ---- intro ----

void GP_Starter::ShowPlayer() {
  if (GameMode::playMode() == PlayMode::PVP) return;  // the match's room board flies the ship in
  player->SetPosition({0, kIntroY, GameLayer::layerPlayer});
  player->SetLocalScale(engine::Vector3::one() * kIntroScale);
  gpStateAnimPlayer = std::make_unique<GP_StateAnimPlayer>();
  gpStateAnimPlayer->Init(*player);
  movePlayer = StartRoutine(FlyIn());
}

engine::Routine GP_Starter::FlyIn() {
  const engine::Vector3 target = ShipIntro::RestingPlace();
  float speed = kFlyInSpeed;  // the ship accelerates
  // MoveTowards does not overshoot and returns the target itself on the last step, so the exact
  // comparison ends the loop. The speed gain is per frame: 3 at first, 5 after ten frames.
  for (engine::Vector3 at = player->position(); at != target;) {
    at = engine::Vector3::MoveTowards(at, target, speed * engine::Time::deltaTime());
    player->SetPosition(at);
    speed += kFlyInAcceleration;
    co_await engine::NextFrame{};
  }
  // The sway borrows gpStateAnimPlayer as a raw pointer, so that object must outlive the routine.
  movePlayer = StartRoutine(ShipIntro::Sway(player, gpStateAnimPlayer.get()));
}

// ---- start ----

void GP_Starter::StartGame(std::function<void()> _gameStarted) {
  StopRoutine(movePlayer);
  scalePlayer = StartRoutine(StartScale(std::move(_gameStarted)));
  StartRoutine(StopLoopFxStart());
  if (!IsLaterBossWave()) StartRoutine(ShowItems());
}

engine::Routine GP_Starter::StartScale(std::function<void()> _gameStarted) {
  while (player->localScale().x > 1) {
    const float scale = engine::Mathf::MoveTowards(player->localScale().x, 1, engine::Time::deltaTime());
    player->SetLocalScale(engine::Vector3::one() * scale);
    // The step that reaches 1 does not yield, so play starts in that same frame; from 1.5 the
    // shrink takes about 0.5 s.
    if (scale > 1) co_await engine::NextFrame{};
  }
  GP_States::gameState() = GameState::Playing;
  _gameStarted();

  bool& superPowerUps = (*GP_Datas::listUseItems())[GP_Datas::kItemSuperPowerUps];
  if (superPowerUps) {
    // Cleared before the power-ups run, so the item is spent once.
    superPowerUps = false;
    StartRoutine(RunShip::SuperPowerUps(player, 3));
    // This wait has to come before the slow motion: 1.8 s of game time would last 36 s at scale
    // 0.05.
    co_await engine::WaitForSeconds{kFireDelayAfterPowerUps};
  }
  if (Player_Attack* weapon = RunShip::Weapon(player.get())) weapon->StartAttack(false);
  // The stage waits in slow motion until the first touch.
  if (GameMode::playMode() != PlayMode::PVP) engine::Time::SetTimeScale(kWaitingTimeScale);
}

engine::Routine GP_Starter::StopLoopFxStart() {
  if (startFxAnimator) startFxAnimator->SetTrigger("Fade");
  co_await engine::WaitForSeconds{kFxFadeTime};
  for (const engine::Ref<engine::ParticleSystem>& particles : allStartFxParticles)
    if (particles) particles->Stop();
}

engine::Routine GP_Starter::ShowItems() {
  co_await engine::WaitForSeconds{kItemsDelay};
  // Items that were not chosen are skipped without a wait; a chosen one takes its 0.68 s even when
  // the pool returns nothing.
  for (int item = GP_Datas::kItemPowerLevels; item >= GP_Datas::kItemDoubleCoins; --item) {
    if (!(*GP_Datas::listUseItems())[item]) continue;
    if (engine::GameObject* shown = PoolingManager::GetObject(kPoolItemShown + item, player->position())) {
      shown->transform().SetParent(player.get());
      shown->SetActive(true);
    }
    co_await engine::WaitForSeconds{kItemInterval};
  }
}
