#pragma once
// The plain moves mini-boss directors give their parts: the mover's position is read once,
// then stepped toward the target by speed × frame time and written back every frame (so
// whatever else moved it meanwhile is overwritten) until it equals the target; then `arrived`
// runs. A target object is re-read every frame, so a moving target is followed.
//
//   StartRoutine(mini_boss_moves::MoveObject(child, point, 8, 0, nullptr, true));
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace mini_boss_moves {

// Toward `target`'s position, local positions when `local`, world positions otherwise.
engine::Routine MoveObject(engine::Ref<engine::Transform> objMove, engine::Ref<engine::Transform> target, float speed,
                           float delay, std::function<void()> arrived, bool local);
// Toward a fixed position.
engine::Routine MoveObject(engine::Ref<engine::Transform> objMove, engine::Vector3 target, float speed, float delay,
                           std::function<void()> arrived, bool local);

}  // namespace mini_boss_moves
