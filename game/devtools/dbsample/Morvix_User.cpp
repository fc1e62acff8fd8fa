/*
 * Turns the two records into JSON objects whose keys match the field names.
 */
#include "game/devtools/dbsample/Morvix_User.h"

namespace Morvix {

engine::database::Json User::ToDictionary() const { return {{"uid", uid}, {"username", username}}; }

engine::database::Json LeaderBoardEntry::ToDictionary() const { return {{"uid", uid}, {"score", score}}; }

}  // namespace Morvix
