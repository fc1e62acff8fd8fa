/*
 * Holds the authored wave tables and joins them with the rows of the data file into one WaveLists.
 * Each table is a static built on the first call and handed out by const reference, so callers
 * that change one must copy it. LoadWaveLists fills in the authored tables first and reads the
 * file afterwards, so a failed read still returns those. The campaign, arena, match and evade
 * pieces are not copied by the loader, which takes those tables from the file: editing them here
 * does not by itself change what it returns.
 */
#include "game/stage_content/tables/WaveLists.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/services/json/Json.h"

namespace authored_waves {

const WaveTable& TryPlayer() {
  static const WaveTable table = {{5, 66, 9010}};
  return table;
}

// The row number is the stage index. Rows 0, 4 and 9 end in 9010, 7008 and 9002, the first three
// entries of CampaignBossWaves, so the two tables have to be changed together.
const WaveTable& CampaignFirstRows() {
  static const WaveTable table = {{25, 9010},    {164},    {113, 5}, {2, 161}, {95, 11, 7008},
                                  {159, 3, 160}, {92, 96}, {6, 15},  {11, 13}, {93, 94, 9002}};
  return table;
}

// Entry 0 belongs to stage 0 and entry k above it to stage 5 × k - 1: entry 10 (9007) closes stage
// 49 and entry 40 (9019) stage 199. Adding or removing an entry moves every later boss to another
// stage.
const std::vector<int>& CampaignBossWaves() {
  static const std::vector<int> waves = {9010, 7008, 9002, 7001, 9003, 7003, 9004, 7002, 9005, 7004,
                                         9007,  // stages 0, 4, 9 ... 49
                                         7005, 9006, 7006, 9008, 7010, 9009, 7009, 9011, 7011, 9012,   // 54 ... 99
                                         7006, 9013, 7013, 9014, 9008, 9012, 9011, 9013, 9014, 7014,   // 104 ... 149
                                         7015, 9017, 7016, 9018, 7017, 7014, 7015, 9017, 7016, 9019};  // 154 ... 199
  return waves;
}

// The boss waves stand at indices 3, 9, 16, 25 and 35, and are the five ids of row 0 in
// StartListBossWaves, in the same order.
const WaveList& ArenaRank0List0() {
  static const WaveList list = {1,  3,  25, 9010, 94, 12, 4,  92,   12, 7008, 13, 11, 8,  17, 20, 34, 9002, 21,
                                52, 45, 40, 47,   41, 42, 59, 7001, 70, 87,   73, 76, 78, 80, 99, 83, 118,  9003};
  return list;
}

const WaveList& ArenaRank0NormalPool() {
  static const WaveList pool = {89, 85,  84, 87,  85,  77,  86,  81,  80,  101, 102, 100, 83,  75,  88,
                                74, 118, 30, 117, 124, 119, 127, 129, 126, 132, 125, 123, 130, 122, 133};
  return pool;
}

// Neighbouring ranks overlap: a row begins with the ids that end the row before it, so 7003 and
// 9004 close rank 0 and open rank 1. Rows differ in length, with four ids up to rank 7, five at
// rank 8 and nine at rank 9, so a draw must use the size of the row.
const WaveTable& ArenaBossPools() {
  static const WaveTable pools = {
      {7001, 9003, 7003, 9004},       {7003, 9004, 7002, 9005},
      {7002, 9005, 7004, 9007},       {7004, 9007, 7005, 9006},
      {7005, 9006, 7006, 9008},       {7006, 9008, 7010, 9009},
      {7010, 9009, 7009, 9011},       {7009, 9011, 9012, 7006},
      {9012, 7006, 9013, 7013, 9014}, {9013, 7013, 9014, 7014, 9017, 9018, 7015, 7016, 7017}};
  return pools;
}

// Both variants have ten rows of five ids and differ in one place only, the fourth boss of rank 8:
// 7010 for the arena, 7005 for matches.
const std::vector<WaveList>& StartListBossWaves(bool pvp) {
  static const std::vector<WaveList> arena = {{9010, 7008, 9002, 7001, 9003}, {9002, 7001, 9003, 7003, 9004},
                                              {9003, 7003, 9004, 7002, 9005}, {9004, 7002, 9005, 7004, 9007},
                                              {9005, 7004, 9007, 7005, 9006}, {9007, 7005, 9006, 7006, 9008},
                                              {9006, 7006, 9008, 7010, 9009}, {9008, 7010, 9009, 7009, 9011},
                                              {9009, 7009, 9011, 7010, 9012}, {9011, 7005, 9012, 7006, 9013}};
  // Built from a copy of the arena table, which must therefore be declared first. A change to an
  // arena row also reaches the matches, except in row 8, which is replaced whole.
  static const std::vector<WaveList> match = [] {
    std::vector<WaveList> lists = arena;
    lists[8] = {9009, 7009, 9011, 7005, 9012};
    return lists;
  }();
  return pvp ? match : arena;
}

// The first number of a pair is the row index, and the indices have gaps: the third pair belongs
// to row 3, not row 2. Use that number, never the position in this vector.
const std::vector<std::pair<int, WaveList>>& EvadeRows() {
  static const std::vector<std::pair<int, WaveList>> rows = {
      {0, {3}}, {1, {0, 42, 12, 7, 9, 26, 2, 10, 29, 35, 29, 43, 2, 12, 37, 20, 34, 33, 12, 2, 1}}, {3, {5}}, {5, {4}}};
  return rows;
}

// Each of the three lists has ten rows: the first is written out, the other two put three rows of
// their own before the seven shared ones. Position 0 here becomes index 1 in listMapBranchDatas.
const std::vector<WaveTable>& BranchLists() {
  static const WaveTable shared = {{10, 1, 5}, {2, 4, 6}, {3, 7, 9}, {5, 10, 8}, {6, 2, 1}, {8, 4, 3}, {9, 7, 10}};
  static const std::vector<WaveTable> lists = [] {
    // The head is taken by value, so the insertion extends a copy and leaves the shared rows
    // untouched for the next list.
    auto withHead = [](WaveTable head, const WaveTable& tail) {
      head.insert(head.end(), tail.begin(), tail.end());
      return head;
    };
    return std::vector<WaveTable>{{{2, 1, 5},
                                   {1, 6, 8},
                                   {4, 5, 6},
                                   {10, 1, 5},
                                   {7, 4, 6},
                                   {5, 10, 8},
                                   {6, 2, 1},
                                   {3, 7, 9},
                                   {8, 4, 3},
                                   {9, 7, 10}},
                                  withHead({{1, 3, 5}, {9, 5, 6}, {7, 2, 9}}, shared),
                                  withHead({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, shared)};
  }();
  return lists;
}

// The position is the boss index, so the empty entries must stay: without those at 12 and 13, boss
// 14 would be found at 12. A filled entry has eight rows, with a 7000s id as the second of the
// fourth row and a single boss id in the last. Check for an empty entry before taking a row.
const std::vector<WaveTable>& FightBosses() {
  static const std::vector<WaveTable> bosses = {
      {{26, 1}, {5, 15}, {13, 19}, {21, 7001}, {94, 17}, {23, 24}, {103, 35}, {9002}},
      {{104}, {11, 92}, {105, 106}, {107, 7003}, {22, 51}, {6, 49}, {108, 68}, {9003}},
      {{95, 96}, {110, 109}, {52, 57}, {81, 7002}, {83, 86}, {77, 70}, {78, 85}, {9004}},
      {{62, 56}, {64, 84}, {76, 82}, {63, 7004}, {79, 88}, {80, 58}, {90, 99}, {9005}},
      {{111, 101}, {65, 71}, {73, 87}, {75, 7005}, {86, 102}, {90, 72}, {74, 60}, {9007}},
      {{50, 30}, {112, 84}, {100, 88}, {78, 7006}, {90, 58}, {80, 79}, {82, 85}, {9006}},
      {{37, 48}, {81, 65}, {47, 75}, {71, 7005}, {55, 72}, {49, 74}, {44, 67}, {9008}},
      {{99, 108}, {102, 100}, {109, 111}, {85, 7006}, {30, 74}, {83, 80}, {73, 77}, {9009}},
      {{90, 121}, {127, 125}, {124, 126}, {82, 7010}, {60, 129}, {132, 123}, {121, 122}, {9011}},
      {{75, 88}, {130, 132}, {109, 118}, {117, 7009}, {133, 129}, {120, 77}, {130, 133}, {9012}},
      {{157, 148}, {143, 152}, {149, 141}, {138, 7011}, {140, 147}, {145, 155}, {153, 158}, {9013}},
      {{150, 144}, {146, 147}, {142, 138}, {151, 7013}, {141, 158}, {140, 156}, {149, 155}, {9014}},
      {},
      {},
      {{179, 190}, {170, 186}, {189, 188}, {182, 7010}, {172, 169}, {168, 185}, {178, 167}, {7014}},
      {{184, 190}, {165, 172}, {167, 174}, {190, 7017}, {170, 192}, {177, 187}, {186, 181}, {9017}},
      {{181, 192}, {199, 191}, {184, 183}, {193, 7016}, {193, 198}, {206, 207}, {194, 195}, {9018}},
      {},
      {},
      {{196, 200}, {197, 203}, {201, 206}, {210, 7015}, {212, 189}, {191, 186}, {205, 204}, {9019}}};
  return bosses;
}

// Row counts differ by challenge: ten for the first two, which are equal copies, nine for the
// third, which leaves out id 10, and twelve for the fourth, which also uses ids 11 and 12.
const std::vector<WaveTable>& Challanges() {
  // The same ten rows as the last list of BranchLists, but held separately, so an edit to one does
  // not reach the other.
  static const WaveTable standard = {{1, 2, 3}, {4, 5, 6},  {7, 8, 9}, {10, 1, 5}, {2, 4, 6},
                                     {3, 7, 9}, {5, 10, 8}, {6, 2, 1}, {8, 4, 3},  {9, 7, 10}};
  static const std::vector<WaveTable> challanges = {
      standard,
      standard,
      {{1, 9, 3}, {4, 5, 6}, {7, 8, 2}, {9, 1, 5}, {2, 4, 6}, {3, 7, 9}, {6, 2, 1}, {5, 7, 8}, {8, 4, 3}},
      {{1, 5, 3},
       {4, 2, 6},
       {7, 12, 9},
       {10, 1, 12},
       {2, 4, 11},
       {3, 7, 9},
       {5, 10, 8},
       {6, 2, 11},
       {8, 4, 3},
       {9, 7, 10},
       {11, 5, 6},
       {12, 8, 1}}};
  return challanges;
}

// Rows are picked by index, so their order matters. An id may stand in several rows, as 59 does in
// rows 5 and 6 and 87 in rows 8 and 11, so taking it out of one row does not keep it from being
// drawn from another.
const WaveTable& EndlessPools() {
  static const WaveTable pools = {
      {25, 4, 1, 2, 3, 113, 95, 12, 94, 15, 5},
      {6, 96, 12, 92, 93, 8, 14, 11, 13, 10},
      {18, 20, 19, 17, 22, 24, 23, 21, 34},
      {38, 50, 52, 36, 40, 35, 39, 45},
      {46, 51, 37, 43, 47, 44, 41},
      {48, 49, 55, 59, 61, 42},
      {56, 57, 59, 66, 63},
      {69, 70, 89, 64, 68},
      {87, 71, 53, 58, 62},
      {73, 72, 67, 65},
      {85, 89, 76, 84},
      {87, 77, 85, 78},
      {86, 80, 79, 81},
      {102, 99, 100, 101},
      {88, 90, 83, 75},
      {82, 30, 74, 118},
      {117, 119, 120, 124},
      {126, 127, 128, 129},
      {132, 121, 123, 125},
      {130, 133, 122, 60},
      {157, 150, 148, 145},
      {144, 143, 142},
      {152, 149, 140},
      {147, 158, 151},
      {141, 146, 153},
      {155, 156, 138},
      {73, 76, 58, 68, 56, 74, 79, 162},
      {121, 123, 125, 130, 133, 122, 60,  118, 117, 119, 120, 124, 126, 127, 128, 129, 132, 90,
       83,  75,  82,  30,  89,  84,  87,  77,  85,  78,  81,  86,  80,  102, 99,  100, 101, 88,
       71,  53,  62,  65,  72,  85,  66,  57,  59,  63,  64,  69,  70,  89,  157, 150, 148, 145,
       144, 143, 142, 141, 152, 149, 140, 146, 147, 138, 151, 153, 155, 156, 158}};
  return pools;
}

// Builds 29 rows from seven base lists, many repeated as they are or with 0 or 1 added at the end.
// Changing a base list changes each row made from it, except row 1, which is written out: it is
// the first base list with a 1 in second place.
const WaveTable& ObstaclePools() {
  static const WaveTable pools = [] {
    const WaveList a = {9, 33, 6, 17, 35, 26, 29, 27, 34};
    const WaveList b = {18, 36, 28, 30, 19, 11, 8};
    const WaveList c = {16, 31, 12, 7, 14, 15};
    const WaveList d = {13, 10, 20, 21, 23};
    const WaveList e = {24, 32, 21, 22, 25};
    const WaveList f = {37, 38, 43, 42, 41};
    const WaveList g = {44, 40, 45, 39};
    auto plus = [](WaveList list, std::initializer_list<int> tail) {
      list.insert(list.end(), tail);
      return list;
    };
    WaveList all;
    // Joins the base lists without removing duplicates, so 21, which is in two of them, stands
    // twice in the last row.
    for (const WaveList* part : {&a, &b, &c, &d, &e, &f, &g}) all.insert(all.end(), part->begin(), part->end());
    return WaveTable{{0, 1},
                     {9, 1, 33, 6, 17, 35, 26, 29, 27, 34},
                     a,
                     plus(a, {0}),
                     a,
                     a,
                     plus(b, {0}),
                     b,
                     plus(b, {1}),
                     b,
                     c,
                     plus(c, {0}),
                     c,
                     c,
                     plus(d, {1}),
                     d,
                     d,
                     plus(d, {0}),
                     e,
                     plus(e, {1}),
                     e,
                     plus(e, {0}),
                     f,
                     plus(f, {1}),
                     f,
                     plus(g, {0}),
                     g,
                     plus(g, {1}),
                     plus(all, {0, 1})};
  }();
  return pools;
}

}  // namespace authored_waves

// Does the file read anew on each call and keeps no copy, so the caller should hold on to the
// result.
WaveLists LoadWaveLists() {
  WaveLists lists;
  lists.listMapTryPlayerDatas = authored_waves::TryPlayer();
  // The empty table holds index 0, so that the authored lists land on 1 to 3; it stays empty if
  // the file cannot be read.
  lists.listMapBranchDatas.push_back({});  // the evade rows come from the data file
  for (const WaveTable& branch : authored_waves::BranchLists()) lists.listMapBranchDatas.push_back(branch);
  lists.listMapFightBossDatas = authored_waves::FightBosses();
  lists.listMapChallangeDatas = authored_waves::Challanges();
  lists.listMapEndlessDatas = authored_waves::EndlessPools();
  lists.listMapObstacleDatas = authored_waves::ObstaclePools();

  const std::string path(kWaveListsPath);
  const std::optional<std::string> text = engine::World::Current().resources().LoadText(path);
  if (!text) {
    engine::Log::Error("Wave lists missing: " + path);
    return lists;
  }
  // Parsing goes into a separate record, so a malformed file cannot leave half-filled tables in
  // the result.
  engine::JsonResult<GeneratedWaveLists> read = engine::FromJson<GeneratedWaveLists>(*text);
  if (!read) {
    engine::Log::Error("Wave lists unreadable: " + path + ": " + read.error);
    return lists;
  }
  lists.listMapDatas = std::move(read.value->listMapDatas);
  lists.AllArenaStartMaps = std::move(read.value->AllArenaStartMaps);
  lists.AllArenaRandomMaps = std::move(read.value->AllArenaRandomMaps);
  lists.AllPvPStartMaps = std::move(read.value->AllPvPStartMaps);
  // Assigns to the slot reserved above instead of appending, which would put the evade rows at
  // index 4.
  lists.listMapBranchDatas[0] = std::move(read.value->listMapBranchEvade);
  return lists;
}
