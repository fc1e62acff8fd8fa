#pragma once
// Reads an animator clip file:
//
//   {
//     "length": 0.5,                       seconds, required
//     "loop": false,
//     "events": [{"time": 0.5, "function": "OffBoard", "arg": 1}],   arg: int, float or string
//     "curves": [
//       {"path": "Panel", "property": "localScale.x", "keys": [[0, 1], [0.5, 0]]},
//       {"property": "active", "interpolation": "constant", "keys": [[0, 1], [0.4, 0]]},
//       {"path": "Beam", "component": "LineRenderer", "property": "widthMultiplier",
//        "keys": [[0, 0], [0.2, 1]]}
//     ]
//   }
//
// "component" defaults to "GameObject" for "active" and to "Transform" otherwise.
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace engine::anim {

// Raises DefinitionError, saying where in the file, for anything it cannot accept.
AnimationClip ParseAnimationClip(std::string name, std::string_view text);

}  // namespace engine::anim
