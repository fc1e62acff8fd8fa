#pragma once
// Reads a skeleton file:
//
//   {
//     "bones": [{"name": "root"}, {"name": "Gun", "parent": "root", "x": 0.4, "y": 1.2}],
//     "slots": [{"name": "Wing", "bone": "root", "attachment": "Wing", "attachments": ["Wing", "Wing_Broken"]}],
//     "skins": ["Skin1", "Skin2"],
//     "animations": {
//       "Attack": {"duration": 1.2,              the last key or event when left out
//                  "bones": {"Gun": {"translate": [[0, 0, 0], [0.6, 0, -0.3]]}},   [time, dx, dy]
//                  "events": [{"time": 0.6, "name": "Shoot"}]}
//     }
//   }
//
// Bones name their parent among the bones before them. A slot's "attachments" default to
// its setup "attachment" alone.
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace engine::anim {

// Raises DefinitionError, saying where in the file, for anything it cannot accept.
SkeletonData ParseSkeletonData(std::string path, std::string_view text);

}  // namespace engine::anim
