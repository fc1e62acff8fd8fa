/*
 * Runs a wave's count-down as one routine: SetLastWave starts it, the spawners' `ended` callbacks
 * shrink `pending`, and the routine polls PendingSpawners until nothing is owed. It then posts the
 * wave's end, and a wave that is not the last goes on checking its height until it can be
 * destroyed. Evade stages replace the count with an end-of-map point, or with the end line when
 * there is none.
 */
#include "game/stage_content/map/Wave.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/map/Call_Data.h"
#include "game/stage_content/map/Spawner.h"
#include "game/stage_content/tables/Stage_Datas.h"

using Morvix::Utility::Debug;

namespace {
constexpr float kSpawnLine = 9.6f;

SpawnTypes TypeOf(const Spawner& spawner) {
  return spawner.dataScript ? spawner.dataScript->spawnType : SpawnTypes::None;
}
}  // namespace

float Wave::GetWaveReduceStartY() const { return startPoint ? startPoint->localPosition().y : 0; }

float Wave::GetWaveLength() const { return endPoint ? endPoint->localPosition().y : kDefaultLength; }

void Wave::SetLastWave(bool last) { StartRoutine(CheckSpawnEnded(last)); }

// In normal play, an even branch number makes an evade stage: 4 is one, 3 is not.
bool Wave::IsEvadeStage() const {
  return GameMode::playMode() == PlayMode::Normal && Stage_Datas::IsBranch() &&
         Stage_Datas::StageBranchCurrent() % 2 == 0;
}

void Wave::CountSpawners() {
  for (Spawner* spawner : gameObject().GetComponentsInChildren<Spawner>()) {
    // Markers are not waited for: a start point just announces the wave, and an end-of-map point
    // is left alone. A spawner without data counts as None and lands in the default case, so it is
    // waited for.
    switch (TypeOf(*spawner)) {
      case SpawnTypes::StartWavePoint: spawner->ended = [this](Spawner&) { OnWaveStarted(); }; break;
      case SpawnTypes::EndMapPoint: break;
      default:
        pending.emplace_back(spawner);
        spawner->ended = [this](Spawner& done) {
          std::erase_if(pending, [&done](const engine::Ref<Spawner>& s) { return s == &done; });
        };
        break;
    }
  }
}

// An evade wave ends when its end-of-map point fires, whatever its enemies do.
void Wave::CountEvadeSpawners() {
  for (Spawner* spawner : gameObject().GetComponentsInChildren<Spawner>()) {
    if (TypeOf(*spawner) != SpawnTypes::EndMapPoint) continue;
    // One entry stands for all the end points, and whichever fires first clears the list.
    if (pending.empty()) pending.emplace_back(spawner);
    spawner->ended = [this](Spawner&) { pending.clear(); };
  }
  if (pending.empty()) {
    evadeWithoutEnd = true;
    Debug::LogWarning("Evade wave " + std::to_string(indexWave) + " has no end-of-map point; it ends at its end line");
  }
}

int Wave::PendingSpawners() {
  if (evadeWithoutEnd) return EndWorldY() <= kSpawnLine ? 0 : 1;
  // A destroyed or inactive spawner can no longer report its end, so it is dropped here; otherwise
  // the wait would not finish.
  const auto stuck = [this](const engine::Ref<Spawner>& s) {
    if (s && s->gameObject().activeInHierarchy()) return false;
    Debug::LogWarning("Wave " + std::to_string(indexWave) + ": a spawner left before it ended");
    return true;
  };
  std::erase_if(pending, stuck);
  return static_cast<int>(pending.size());
}

engine::Routine Wave::CheckSpawnEnded(bool last) {
  lastWave = last;
  pending.clear();
  evadeWithoutEnd = false;
  if (IsEvadeStage()) CountEvadeSpawners();
  else CountSpawners();
  co_await engine::WaitUntil{[this] { return PendingSpawners() < 1; }};

  // Goes out before SpawnEndedEvent, so the wave's end is heard ahead of the stage's.
  EventDispatcherExtension::PostEvent(*this, EventID::WaveEndedEvent, indexWave);
  if (lastWave) {
    EventDispatcherExtension::PostEvent(*this, EventID::SpawnEndedEvent);
    co_return;
  }
  if (!endPoint) co_return;  // never removed
  while (true) {
    // Tested before the first wait, so a wave already below -30 goes at once; one that crosses
    // later may linger for up to 10 s.
    if (endPoint->position().y < kRemovalY) {
      gameObject().SetActive(false);
      world().Destroy(&gameObject());
      co_return;
    }
    co_await engine::WaitForSeconds{kRemovalCheckSeconds};
  }
}

void Wave::OnWaveStarted() {
  switch (GameMode::playMode()) {
    case PlayMode::Normal:
      // The bound is strict: 7001 is announced as a boss wave, 7000 is not.
      if (Stage_Datas::LevelCurrent() > 0 && Stage_Datas::ModeCurrent() == 1 && indexWave > kBossWaveAbove)
        EventDispatcherExtension::PostEvent(*this, EventID::WaveBossStartEvent);
      break;
    case PlayMode::Arena:
    case PlayMode::PVP:
      Debug::Log("Start point");
      EventDispatcherExtension::PostEvent(*this, EventID::WaveStartEvent);
      break;
    default: break;
  }
  if (lastWave) EventDispatcherExtension::PostEvent(*this, EventID::SpawnStartEvent);
}

float Wave::EndWorldY() const { return endPoint ? endPoint->position().y : transform().position().y + kDefaultLength; }
