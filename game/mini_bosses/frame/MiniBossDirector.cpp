#include "game/mini_bosses/frame/MiniBossDirector.h"

#include "engine/anim/Animator.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/PoolingManager.h"

void MiniBossDirector::Appear(std::function<void()> appeared) {
  onAppeared = std::move(appeared);
  WireBridge();
  StartRoutine(WarningBossAppear());
}

engine::Routine MiniBossDirector::Warn(int shakeSteps, float shakeLevel, float waitSeconds) {
  co_await engine::WaitForEndOfFrame{};
  Boss_Appear::RaiseWarning(shakeSteps, shakeLevel);
  co_await engine::WaitForSeconds{waitSeconds};
  Morvix::AudioManager::PlayMusic(AllClipName::None);
  co_await engine::WaitForSeconds{Boss_Appear::kSilenceSeconds};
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
