#include "game/mini_bosses/frame/MiniBossDirector.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/enemies/looks/EnemySound.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ui/effects/VibrateCamera.h"

void MiniBossDirector::Appear(std::function<void()> appeared) {
  onAppeared = std::move(appeared);
  WireBridge();
  StartRoutine(WarningBossAppear());
}

engine::Routine MiniBossDirector::Alarm(int shakeSteps, float shakeLevel, float waitSeconds) {
  co_await engine::WaitForEndOfFrame{};
  Boss_Appear::RaiseWarning(shakeSteps, shakeLevel);
  co_await engine::WaitForSeconds{waitSeconds};
  Morvix::AudioManager::PlayMusic(AllClipName::None);
  co_await engine::WaitForSeconds{Boss_Appear::kSilenceSeconds};
}

engine::Routine MiniBossDirector::Warn(int shakeSteps, float shakeLevel, float waitSeconds) {
  co_await Alarm(shakeSteps, shakeLevel, waitSeconds);
  if (onAppeared) onAppeared();
}

void MiniBossDirector::BeginClip(engine::anim::Animator* animator, std::string_view trigger, bool& ended) {
  if (animator) animator->SetTrigger(trigger);
  ended = false;
  handshake_.Begin(trigger);
}

void MiniBossDirector::Register(engine::GameObject& part) {
  if (auto* alive = part.GetComponent<IAlive>())
    alive->SetDieCallback([self = engine::Ref<MiniBossDirector>(this)](engine::GameObject& dying) {
      if (self) self->OnGunDie(dying);
    });
}

int MiniBossDirector::OpenParts(const std::vector<engine::Ref<engine::GameObject>>& parts, bool activate) {
  for (const auto& part : parts) {
    if (!part) continue;
    if (activate) {
      part->SetActive(true);
    } else if (part->transform().childCount() > 0) {
      if (auto* box = part->transform().GetChild(0)->gameObject().GetComponent<engine::Collider2D>())
        box->SetEnabled(true);
    }
    Register(*part);
  }
  return static_cast<int>(parts.size());
}

engine::Routine MiniBossDirector::MoveTo(engine::Vector3 target, float speed) {
  // Positions read back through the parents are floats: within a hair is there.
  while (engine::Vector3::Distance(transform().position(), target) > 1e-4f) {
    transform().SetPosition(engine::Vector3::MoveTowards(transform().position(), target, speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
}

engine::Routine MiniBossDirector::Die(Enemy_LookAtPlayer* aim, Enemy_Movement* movement, bool bossDeathSound) {
  if (aim) aim->SetEnabled(false);
  if (movement) movement->StopMove();
  VibrateCamera::ActionVibrateStatic(100, 0.15f);
  Explode(transform().position());
  co_await engine::WaitForSeconds{kDieSeconds};
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy6, 1);
  VibrateCamera::ActionVibrateStatic(30, 0.2f);
  if (bossDeathSound) EnemySound::PlaySoundBossDie();
  ReportDefeat();
}

void MiniBossDirector::Explode(engine::Vector3 at) {
  if (engine::GameObject* blast = PoolingManager::GetObject(kExplosionId)) {
    blast->transform().SetPosition({at.x, at.y, at.z - 1});
    blast->SetActive(true);
  }
}

void MiniBossDirector::ReportDefeat() {
  auto* destroy = GetComponent<Enemy_Destroy>();
  if (!destroy) return;
  destroy->OnDefeated();
  destroy->OnBusrtItems();
}
