#pragma once
// Every pooled template the stage content takes by pool id: the pick-ups, the spawn points'
// warning mark (90009, shown for a moment, then back to the pool). The enemies' own
// templates come with the enemies (RegisterEnemyTemplates).
// Call once before the first pool manager of the run wakes (the Game scene's definition does).
#include <string_view>

inline constexpr std::string_view kWarningMarkTemplate = "PoolingObjects/Effects/Warning_Mark_90009";

void RegisterStageContentTemplates();
