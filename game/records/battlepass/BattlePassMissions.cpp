// The mission pass's draws, redraws and progress reports.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressCounts.h"
#include "game/foundation/time/DateText.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/records/tech/Tech_Talent.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"

namespace {

using Mission = Board_BattlePassPro::BattlePassMission;
// Stands in when no unlocked talent is left to draw. It is not taken from a list, so several
// missions can carry it at once.
constexpr int kFallbackTalent = Tech_Talent::startIndex;

enum class Kind { Ship, Drone, Talent };

// Daily missions use the positive types 1 ship, 2 drone and 3 talent. Weekly ones use the negative
// types -1 and -2 for ships, -3 for drones and -4 for talents. Any other value falls through to
// Talent.
Kind KindOf(int type) {
  if (type == 1 || type == -1 || type == -2) return Kind::Ship;
  if (type == 2 || type == -3) return Kind::Drone;
  return Kind::Talent;
}

std::vector<int> UnlockedShips() {
  std::vector<int> ships;
  for (int id : Player_Get_Datas::GetListAllIdPlayerActived())
    if (Player_Saved_Datas::IsPlayerUnlocked(id)) ships.push_back(id);
  return ships;
}

std::vector<int> UnlockedDrones() {
  std::vector<int> drones;
  for (int i = 0; i < Drone_Get_Datas::CountDrones; ++i)
    if (Drone_Saved_Datas::IsDroneUnlocked(Drone_Get_Datas::kFirstDrone + i))
      drones.push_back(Drone_Get_Datas::kFirstDrone + i);
  return drones;
}

std::vector<int> UnlockedTalents() {
  std::vector<int> talents;
  const int vip = GameDatas::PlayerVipLevel();
  for (int stat = Tech_Talent::startIndex; stat < ProgressCounts::NumberTechStats; ++stat)
    if (Tech_Talent::IsUnlocked(stat, vip) && Tech_Datas::IsStatUnlocked(stat)) talents.push_back(stat);
  return talents;
}

std::vector<int> Candidates(Kind kind) {
  switch (kind) {
    case Kind::Ship: return UnlockedShips();
    case Kind::Drone: return UnlockedDrones();
    case Kind::Talent: break;
  }
  return UnlockedTalents();
}

// Takes a random element out of the list.
int DrawFrom(std::vector<int>& list) {
  // The list must not be empty. The upper bound is exclusive, so the index stays inside the list.
  const int at = engine::Random::Global().Range(0, static_cast<int>(list.size()));
  const int id = list[static_cast<std::size_t>(at)];
  // Erasing the drawn id keeps later draws from the same list from repeating it.
  list.erase(list.begin() + at);
  return id;
}

int DrawTalent(std::vector<int>& talents) { return talents.empty() ? kFallbackTalent : DrawFrom(talents); }

void Save(int index, bool unlocked, int type, int id) {
  // Building a new Mission means that nothing of the one previously stored at this index, such as
  // its points, is carried over.
  Mission mission;
  mission.Index = index;
  mission.IsUnlock = unlocked;
  mission.Type = type;
  mission.ID = id;
  Board_BattlePassPro::SetMissionInfo(index, mission);
}

// Every daily, weekly and purchase mission index.
std::vector<int> AllMissionIndexes() {
  std::vector<int> indexes;
  for (int i = 0; i < Board_BattlePassPro::NumberDailyMissions; ++i) indexes.push_back(i);
  for (int i = 0; i < Board_BattlePassPro::NumberWeekMissions; ++i)
    indexes.push_back(Board_BattlePassPro::kFirstWeekMission + i);
  indexes.push_back(Board_BattlePassPro::kPurchaseMission);
  return indexes;
}

bool IsWeekly(int index) {
  return index >= Board_BattlePassPro::kFirstWeekMission && index < Board_BattlePassPro::kPurchaseMission;
}

// Adds progress to every open, unclaimed mission that `matches`.
void AddProgress(int count, const std::function<bool(const Mission&)>& matches) {
  for (int index : AllMissionIndexes()) {
    Mission mission = Board_BattlePassPro::GetMissionInfo(index);
    if (mission.IsDone || !Board_BattlePassPro::IsOpen(mission) || !matches(mission)) continue;
    // Points may run past the goal, since nothing caps them here. IsHasMissionDone compares with
    // >=, so an overshoot still counts as reached.
    mission.Point += count;
    Board_BattlePassPro::SetMissionInfo(index, mission);
  }
}

}  // namespace

// Divides the daily slots into ships first, then drones, then talents. The counts are settled
// before any id is drawn, and the three lists shrink as the slots are filled.
void Board_BattlePassPro::ResetDailyMissions() {
  std::vector<int> ships = UnlockedShips(), drones = UnlockedDrones(), talents = UnlockedTalents();
  const int shipCount = static_cast<int>(ships.size()), droneCount = static_cast<int>(drones.size());
  const int talentCount = static_cast<int>(talents.size());
  // With fewer than three ships, two slots are reserved whatever the number unlocked. Otherwise
  // the count is random from 2 up to and including the number of ships.
  const int shipMissions = shipCount < 3 ? 2 : engine::Random::Global().Range(2, shipCount + 1);
  // Drones can take at most what the ships leave. The bound turns negative when the ship count
  // exceeds the daily slots, and the next line then plans no drones.
  const int droneBound = std::min(droneCount, NumberDailyMissions - shipMissions);
  int droneMissions = droneCount == 0 || droneBound < 0 ? 0 : engine::Random::Global().Range(0, droneBound + 1);
  const int left = NumberDailyMissions - shipMissions - droneMissions;
  // When there are too few talents for the remaining slots, drones take up the shortage as far as
  // enough are unlocked. With 1 drone planned, 4 slots left and 2 talents, the drone count rises
  // to 3.
  if (left > talentCount) droneMissions = std::min(droneMissions + left - talentCount, droneCount);
  for (int index = 0; index < NumberDailyMissions; ++index) {
    // A slot whose list has run dry falls to the next kind, so a reserved ship slot without a ship
    // becomes a drone or a talent mission.
    if (index < shipMissions && !ships.empty()) Save(index, true, 1, DrawFrom(ships));
    else if (index < shipMissions + droneMissions && !drones.empty()) Save(index, true, 2, DrawFrom(drones));
    else Save(index, true, 3, DrawTalent(talents));
  }
}

void Board_BattlePassPro::ResetWeekMissions() {
  // The stored deadline is the midnight five days ahead.
  PlayerPreferences::SetString(KeyWeekTime, ToDateText(DateTime::Now().MidnightInDays(5)));
  std::vector<int> ships = UnlockedShips(), drones = UnlockedDrones(), talents = UnlockedTalents();
  for (int i = 0; i < NumberWeekMissions; ++i) {
    const int index = kFirstWeekMission + i;
    // The first three weekly missions start unlocked; the later ones are drawn now but saved as
    // locked.
    const bool unlocked = i <= 2;
    // Slots 0 and 3 are ship missions of type -1 as long as a ship is left. Otherwise they take
    // part in the random draw like the other slots.
    if ((i == 0 || i == 3) && !ships.empty()) {
      Save(index, unlocked, -1, DrawFrom(ships));
      continue;
    }
    // Draws 2, 3 or 4 for ship, drone or talent. The tests below let a choice slide onward: a 2
    // without ships left also satisfies draw <= 3 and gives a drone, or a talent if there are no
    // drones either.
    const int draw = engine::Random::Global().Range(2, 5);
    if (draw == 2 && !ships.empty()) Save(index, unlocked, -2, DrawFrom(ships));
    else if (draw <= 3 && !drones.empty()) Save(index, unlocked, -3, DrawFrom(drones));
    else Save(index, unlocked, -4, DrawTalent(talents));
  }
}

// Type and ID are both 0 because this mission is recognised by its index alone, as in SetIAPCount.
void Board_BattlePassPro::ResetIAPMissions() { Save(kPurchaseMission, true, 0, 0); }

void Board_BattlePassPro::SetKillCount(int idShip, int killCount) {
  AddProgress(killCount, [idShip](const Mission& m) {
    // Ship, drone and talent missions share the ID field, so the type has to match as well. One
    // report can advance a daily and a weekly mission for the same ship.
    return m.ID == idShip &&
           ((m.Index < kFirstWeekMission && m.Type == 1) || (IsWeekly(m.Index) && (m.Type == -1 || m.Type == -2)));
  });
}

void Board_BattlePassPro::SetDroneSkillLaunchCount(int idDrone, int count) {
  AddProgress(count, [idDrone](const Mission& m) {
    return m.ID == idDrone && ((m.Index < kFirstWeekMission && m.Type == 2) || (IsWeekly(m.Index) && m.Type == -3));
  });
}

void Board_BattlePassPro::SetTalentLaunchCount(int idTalent, int count) {
  // Callers number talents from 0, while missions store the stat index. Talent 2 is therefore
  // looked up as startIndex + 2.
  const int stat = idTalent + Tech_Talent::startIndex;
  AddProgress(count, [stat](const Mission& m) {
    return m.ID == stat && ((m.Index < kFirstWeekMission && m.Type == 3) || (IsWeekly(m.Index) && m.Type == -4));
  });
}

void Board_BattlePassPro::SetIAPCount() {
  AddProgress(1, [](const Mission& m) { return m.Index == kPurchaseMission; });
}

// Swaps the mission's ship, drone or talent for another of the same kind. Returns false, with
// nothing saved, when no different one is available.
bool Board_BattlePassPro::ResetMission(int index) {
  Mission mission = GetMissionInfo(index);
  const Kind kind = KindOf(mission.Type);
  std::vector<int> candidates = Candidates(kind);
  // Keep apart from the other unclaimed missions of the same group and kind.
  const bool weekly = IsWeekly(index);
  const int first = weekly ? kFirstWeekMission : 0;
  const int count = weekly ? NumberWeekMissions : NumberDailyMissions;
  for (int other = first; other < first + count; ++other) {
    if (other == index) continue;
    const Mission sibling = GetMissionInfo(other);
    // Claimed missions do not block their id, so it can be drawn again.
    if (sibling.IsDone || KindOf(sibling.Type) != kind) continue;
    std::erase(candidates, sibling.ID);
  }
  // The current id is removed only while another candidate remains: with 4 as the current id, {4,
  // 7} becomes {7}. A lone {4} stays, is drawn, and ends in the false return below.
  if (candidates.size() > 1) std::erase(candidates, mission.ID);
  if (candidates.empty()) return false;
  const int pick = DrawFrom(candidates);
  if (pick == mission.ID) return false;
  // The points were earned with the old id, so they start again from 0. Index and type stay the
  // same, and with them the arguments that GetValue takes for the goal.
  mission.Point = 0;
  mission.ID = pick;
  SetMissionInfo(index, mission);
  return true;
}

bool Board_BattlePassPro::IsHasMissionDone() {
  for (int index : AllMissionIndexes()) {
    const Mission mission = GetMissionInfo(index);
    // True at the first mission that is open, has reached its goal and has not been claimed yet.
    if (IsOpen(mission) && !mission.IsDone && mission.Point >= GetValue(index, mission.Type)) return true;
  }
  return false;
}
