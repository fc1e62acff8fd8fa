#pragma once
// Reads an animator controller file:
//
//   {
//     "parameters": [{"name": "Hide", "type": "trigger"},
//                    {"name": "IsDown", "type": "bool", "default": false},
//                    {"name": "Level", "type": "int"}, {"name": "Speed", "type": "float", "default": 1}],
//     "layers": [{
//       "name": "Base Layer",
//       "defaultState": "Show",                   the first state when left out
//       "states": [{"name": "Show", "clip": "Anim/Popup/Show", "speed": 1}, {"name": "Idle"}],
//       "transitions": [
//         {"from": "Show", "to": "Idle", "exitTime": 1},
//         {"from": "*", "to": "Hide", "conditions": [{"parameter": "Hide"}]},
//         {"from": "*", "to": "Hit", "conditions": [{"parameter": "Hit"}], "toSelf": true},
//         {"from": "Idle", "to": "Big", "conditions": [{"parameter": "Level", "mode": "greater", "threshold": 2}]}
//       ]
//     }]
//   }
//
// "from": "*" is any state; such a transition never enters the state it leaves unless it
// says "toSelf" (then it starts that state over). Condition modes: "if" (the default; a set trigger or a true
// bool), "ifNot" (bools), "greater" and "less" (ints and floats), "equals" and "notEqual"
// (ints). A transition needs conditions, an exit time, or both; any-state transitions have
// no exit time.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace engine::anim {

// Gives the clip at a path, or raises DefinitionError saying why it cannot.
using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(std::string_view path)>;

// Raises DefinitionError, saying where in the file, for anything it cannot accept.
AnimatorController ParseAnimatorController(std::string_view text, const ClipLoader& loadClip);

}  // namespace engine::anim
