/*
 * Ties the survival and obstacle rankings to the shared ranking code: it builds their database
 * paths, names their seasons and passes records as JSON to RankWrites. The path functions build on
 * one another from the variant's root, so a change to one moves the paths built from it. Rooms
 * hands the same season and path rules to the seating routine, which keeps the rooms it fills and
 * the entries written here under the same nodes.
 */
#include "game/rankings/rules/SurvivalRanks.h"

#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/JsonParse.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/cloud/CloudSave.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/rankings/rules/SeasonText.h"

namespace SurvivalRanks {

namespace {

// Each number in allClassRewards is the first place of its class: place 5 is still in class 1,
// which starts at 2, and place 6 opens class 2. MaxUserCount closes the last class's label,
// "81~100".
constexpr RankWrites::RewardClasses kClasses{allClassRewards.data(), static_cast<int>(allClassRewards.size()),
                                             MaxUserCount};

}  // namespace

std::string pathRoot(EndlessType type) {
  return type == EndlessType::Obstacle ? OnlinePaths::ObstacleRankRoot() : OnlinePaths::EndlessRankRoot();
}

std::string SeasonPath(EndlessType type, std::string_view season) {
  return pathRoot(type) + "/all-seasons/" + std::string(season);
}

std::string UserListPath(EndlessType type, std::string_view season, std::string_view room) {
  return SeasonPath(type, season) + "/roomList/" + std::string(room) + "/userList";
}

std::string EntryPath(EndlessType type, std::string_view season, std::string_view room, std::string_view uid) {
  return UserListPath(type, season, room) + "/" + std::string(uid);
}

std::string UserDatasPath(EndlessType type, std::string_view uid) {
  return pathRoot(type) + "/user-datas/" + std::string(uid);
}

std::string GetSeasonShortDate(DateTime utcTime) {
  // The two-hour summary becomes 2 * 3600 seconds in ticks. On Tuesday 9 January 2024 the text
  // therefore names 2 to 9 January until 02:00, and 9 to 16 January from then on.
  const RankWeek week =
      WeekOf(utcTime, static_cast<int>(daySumary), TimeSpan(timeSummary * 3600 * DateTime::kTicksPerSecond));
  return DateText(week.start, DateOrder::MonthFirst) + "-:-" + DateText(week.end, DateOrder::MonthFirst);
}

int GetClassOfPlace(int place) { return kClasses.ClassOf(place); }
// The gem table runs parallel to the class table: place 21 is in class 3, and rewardGems[3] is
// 300. A new class needs an entry at the same index in both arrays.
int GemsOfPlace(int place) { return rewardGems[GetClassOfPlace(place)]; }
std::string GetStringNumberRank(int classIndex) { return kClasses.Label(classIndex); }

RoomSeat::Rooms Rooms(EndlessType type) {
  // The variant is captured by value, since the seating routine calls these functions after this
  // one has returned.
  return {[](DateTime now) { return GetSeasonShortDate(now); },
          [type](const std::string& season) { return SeasonPath(type, season); }, MaxUserCount};
}

void UploadUserRankDatas(EndlessType type, const Rankings::RankStruct& entry, std::string_view room,
                         std::string_view season, RankWrites::Answer answer) {
  // The id serves twice, as the last part of the path and as the user the write is made for. An
  // entry without one passes empty text.
  const std::string id = entry.userID.value_or("");
  RankWrites::UploadFor(id, EntryPath(type, season, room, id), JsonParse::ToJson(entry), answer);
}

void UploadUserDatas(EndlessType type, std::string_view uid, std::string_view room, std::string_view season,
                     RankWrites::Answer answer) {
  const EndlessRankStruct record{std::string(season), std::string(room), std::nullopt};
  RankWrites::UploadFor(uid, UserDatasPath(type, uid), JsonParse::ToJson(record), answer);
}

void ResetUserDatas(EndlessType type, std::string_view uid, RankWrites::Answer answer) {
  RankWrites::DeleteFor(uid, UserDatasPath(type, uid), answer);
}

void BackUpDatas(RankWrites::Answer answer) {
  const std::optional<engine::signin::SignInUser>& user = FirebaseAuthManager::Instance()->user;
  if (!user) {
    // The answer comes before anything is stored, so the device keeps its id and name when nobody
    // is signed in.
    if (answer) answer(false);
    return;
  }
  DataUser::SetUserID(user->uid);
  // A name already on the device is kept. The signed-in user's name fills in only when it is
  // missing or empty.
  if (DataUser::userName().value_or("").empty()) DataUser::SetUserName(ServiceManager::GetUser().name);
  // The callback is wrapped because the default argument is an empty function, and calling that
  // would throw.
  CloudSave::BackupGuarded(user->uid, [answer](bool saved) {
    if (answer) answer(saved);
  });
}

}  // namespace SurvivalRanks
