/*
 * Builds the slash-separated database paths of the arena as plain string joins, without touching
 * the database itself. Deeper paths are made from shallower ones, so a change to the rooms path
 * moves each room with it. The root is a default argument, worked out again at each call that
 * omits it, so paths follow a change of build setting; passing a root skips that lookup.
 */
#include "game/arena/records/ArenaPaths.h"

#include <cstdio>

#include "game/online/access/OnlinePaths.h"

std::string ArenaManager::pathRoot() { return OnlinePaths::ArenaRoot(); }

namespace ArenaPaths {

namespace {

// Pads with zeros to at least `width` characters: 12 at width 6 gives "000012", while a longer
// number keeps all its digits. A minus sign counts towards the width. Text beyond 47 characters
// would be cut.
std::string Numbered(const char* prefix, int width, int number) {
  char text[48];
  std::snprintf(text, sizeof text, "%s%0*d", prefix, width, number);
  return text;
}

}  // namespace

std::string RoomName(int room) { return Numbered("room-", 6, room); }
std::string LevelName(int level) { return Numbered("rank-", 3, level); }

std::string IsOpen(const std::string& root) { return root + "/is-open"; }
std::string RankConfigs(const std::string& root) { return root + "/rank-configs"; }
// Uses the bare number, so level 3 is "rank-3" here but "rank-003" through LevelName; the two
// forms are not interchangeable.
std::string RankConfig(int level, const std::string& root) {
  return RankConfigs(root) + "/rank-" + std::to_string(level);
}
std::string Rooms(int level, const std::string& root) { return root + "/rank-datas/" + LevelName(level) + "/rooms"; }
std::string Room(int level, int room, const std::string& root) {
  return Rooms(level, root) + "/roomList/" + RoomName(room);
}
std::string UserDatas(const std::string& root) { return root + "/user-datas"; }
std::string UserProfile(const std::string& uid, const std::string& root) {
  return UserDatas(root) + "/userList/" + uid;
}
std::string Summary(int season, int level, int room, const std::string& root) {
  return root + "/summary-datas/season-" + std::to_string(season) + "/" + LevelName(level) + "/rooms/roomList/" +
         RoomName(room);
}

}  // namespace ArenaPaths
