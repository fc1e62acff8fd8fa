#pragma once
// A room's entries as the ordered query answers them: the placeholder "null" dropped, each
// entry read from the keys it has (numbers also from their text), best score first.
#include <vector>

#include "engine/services/database/Json.h"
#include "game/rankings/rules/RankStruct.h"

namespace RoomList {

// Nothing (an empty list) when the answer holds no map or no entry.
std::vector<Rankings::RankStruct> Entries(const engine::database::Json& userList);

}  // namespace RoomList
