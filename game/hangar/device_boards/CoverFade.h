#pragma once
// The light covers over device slots and panels: they fade in (alpha up by 5 a second, once a
// frame, from where the first cover stands), the change under them happens, they hold (0.1 s
// unless told otherwise), and they fade out again, so a slot or panel never changes in plain
// view.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace CoverFade {

inline constexpr float kRate = 5, kHold = 0.1f;

// `midpoint` (may be none) runs once the covers are opaque.
engine::Routine Run(std::vector<engine::Ref<engine::SpriteRenderer>> covers, std::function<void()> midpoint,
                    float hold = kHold);

}  // namespace CoverFade
