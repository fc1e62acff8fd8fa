#pragma once
// The special packs a won campaign stage brings, before its results: the beginner pack after
// the first win at the sixth stage (once), the defeat-boss pack after the first win at each
// boss stage from stage 9 on. The pack is switched on, recorded as offered at a stage's end
// and its popup shown under the results scene's loader.
#include <functional>

#include "engine/core/Transform.h"

namespace PacksResultCalls {

constexpr int kBeginnerStage = 5;   // the sixth stage, counted from 0
constexpr int kFirstBossStage = 9;  // boss stages are those before each fifth
constexpr int kDefeatBossPack = 0;

// The special pack the handed-off result brings; -1 none. Read before the results board saves
// the stage's stars.
int DueAfterResult();
bool ShowAfterResult(engine::Transform& loader, std::function<void()> closed);

}  // namespace PacksResultCalls
