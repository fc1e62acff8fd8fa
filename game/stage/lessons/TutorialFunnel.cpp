/*
 * Guards analytics calls with a stored flag per key, so a repeated lesson logs nothing new. The
 * public markers go through InFunnelRun, which adds the run condition, while SendOnce uses the
 * flag alone.
 */
#include "game/stage/lessons/TutorialFunnel.h"

#include <functional>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/analytics/LogEvents.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace TutorialFunnel {
namespace {

constexpr int kLastFunnelStage = 4;

// Any value other than 0 counts as taken. The flag is written before the caller logs, so a second
// call with the same key returns false.
bool TakeFirstTime(const std::string& key) {
  if (PlayerPreferences::GetInt(key, 0) != 0) return false;
  PlayerPreferences::SetInt(key, 1);
  return true;
}

void InFunnelRun(const std::string& key, const std::function<void()>& log) {
  // The run is tested first: outside the funnel the key stays unclaimed, and the marker can still
  // be sent in a later run that qualifies.
  if (IsFunnelRun() && TakeFirstTime(key)) log();
}

}  // namespace

bool IsFunnelRun() {
  return GameMode::playMode() == PlayMode::Normal && !Stage_Datas::IsBranch() &&
         GP_Setup::Instance().stageIndex() <= kLastFunnelStage && Stage_Datas::ModeCurrent() == 0;
}

void SendOnce(const std::string& key, void (*log)()) {
  if (TakeFirstTime(key)) log();
}

void TransformPlayerStart(int index) {
  // The index is part of the key, so each index has its own one-time marker.
  InFunnelRun("First_TutTransformPlayerStart" + std::to_string(index),
              [index] { LogEvents::LogEventTutTransformPlayerStart(index); });
}
void TransformPlayerEnd(int index) {
  InFunnelRun("First_TutTransformPlayerEnd" + std::to_string(index),
              [index] { LogEvents::LogEventTutTransformPlayerEnd(index); });
}
void UseDroneSkillStart() { InFunnelRun("First_TutUseDroneSkillStart", LogEvents::LogEventTutUseDroneSkillStart); }
void UseDroneSkillEnd() { InFunnelRun("First_TutUseDroneSkillEnd", LogEvents::LogEventTutUseDroneSkillEnd); }
void UseTalent() { InFunnelRun("First_TutUseTalent", LogEvents::LogEventTutUseTalent); }
void ChangeGameSpeed() { InFunnelRun("First_TutChangeGameSpeed", LogEvents::LogEventTutChangeGameSpeed); }

}  // namespace TutorialFunnel
