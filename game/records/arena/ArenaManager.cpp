/*
 * Keeps the arena's settings in one per-run struct and fills it from the text constants of
 * ArenaConfig. The accessors return references into that struct, so every caller reads and writes
 * the same values. ApplyConfig has to run before the per-level lists are indexed, because they
 * start out empty. The player's own level takes another path and is kept in the device
 * preferences.
 */
#include "game/records/arena/ArenaManager.h"

#include <charconv>
#include <string_view>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/arena/ArenaConfig.h"

namespace {

// The initial values apply until ApplyConfig overwrites the first six fields. It leaves
// rankMapsIndex, isOpen and rewards alone, so those keep their values when the configuration is
// applied again.
struct ArenaStatics {
  int maxRoomCount = 50;
  int minUserCount = 25;
  double seasonSummaryTime = 60.0;
  std::vector<int> seasonTimes;
  std::vector<int> rankUpIndexs;
  std::vector<int> rankDropIndexs;
  int rankMapsIndex = 0;
  bool isOpen = false;
  // There is one string per level, with items separated by ";" and each naming a place or a range
  // of places: "#3-4[Medal:320,Gems:120]" covers places 3 and 4. Adjacent literals join into one
  // string and the comma ends a level, so a dropped comma would merge two levels and leave the
  // last entry empty.
  std::array<std::string, ArenaManager::kLevelCount> rewards{
      "#1[Medal:680,Gems:250];#2[Medal:460,Gems:180];#3-4[Medal:320,Gems:120];#5-10[Medal:200,Gems:80];"
      "#11-45[Medal:120,Gems:50];#46-50[Medal:60,Gems:20]",
      "#1[Medal:800,Gems:300];#2[Medal:540,Gems:220];#3-4[Medal:380,Gems:150];#5-10[Medal:240,Gems:100];"
      "#11-45[Medal:140,Gems:60];#46-50[Medal:70,Gems:20]",
      "#1[Medal:1000,Gems:350];#2[Medal:680,Gems:250];#3-4[Medal:470,Gems:170];#5-10[Medal:290,Gems:110];"
      "#11-45[Medal:170,Gems:70];#46-50[Medal:90,Gems:30]",
      "#1[Medal:1250,Gems:400];#2[Medal:850,Gems:290];#3-4[Medal:490,Gems:190];#5-10[Medal:370,Gems:130];"
      "#11-45[Medal:220,Gems:80];#46-50[Medal:110,Gems:30]",
      "#1[Medal:1500,Gems:500];#2[Medal:1010,Gems:360];#3-4[Medal:700,Gems:240];#5-10[Medal:440,Gems:160];"
      "#11-45[Medal:260,Gems:100];#46-50[Medal:130,Gems:40]",
      "#1[Medal:2000,Gems:600];#2[Medal:1350,Gems:430];#3-4[Medal:940,Gems:290];#5-10[Medal:590,Gems:190];"
      "#11-45[Medal:350,Gems:120];#46-50[Medal:180,Gems:50]",
      "#1[Medal:2500,Gems:700];#2[Medal:1690,Gems:500];#3-4[Medal:1180,Gems:330];#5-10[Medal:740,Gems:220];"
      "#11-45[Medal:440,Gems:140];#46-50[Medal:220,Gems:60]",
      "#1[Medal:3000,Gems:800];#2[Medal:2030,Gems:580];#3-4[Medal:1410,Gems:390];#5-10[Medal:880,Gems:260];"
      "#11-45[Medal:530,Gems:160];#46-50[Medal:270,Gems:60]",
      "#1[Medal:4000,Gems:900];#2[Medal:2710,Gems:650];#3-4[Medal:1890,Gems:430];#5-10[Medal:1180,Gems:290];"
      "#11-45[Medal:710,Gems:180];#46-50[Medal:360,Gems:70]",
      "#1[Medal:5000,Gems:1000];#2[Medal:3380,Gems:720];#3-4[Medal:2350,Gems:480];#5-10[Medal:1470,Gems:320];"
      "#11-45[Medal:880,Gems:200];#46-50[Medal:440,Gems:80]"};
};

ArenaStatics& Statics() { return foundation::RunState<ArenaStatics>(); }

// Text that does not start with a number, including empty text, leaves value at 0, since
// from_chars does not touch it on failure. Parsing stops at the first character that is not a
// digit.
int ParseInt(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Calls `each` with every ";"-separated item of `list`, double quotes removed.
template <class Each>
void ForEachItem(std::string_view list, const Each& each) {
  // The items are views into this local copy, so a callback must not keep one after it returns.
  std::string clean;
  for (const char c : list) {
    if (c != '"') clean += c;
  }
  std::string_view rest = clean;
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    each(rest.substr(0, end));
    // The last item has no separator after it, so the rest becomes empty and the loop ends. A
    // trailing ";" adds no item, but an empty item between two separators is still passed on.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
}

}  // namespace

bool& ArenaConfig::IsOpen() { return Statics().isOpen; }

std::vector<int> ArenaConfig::SeasonMinutes() {
  std::vector<int> minutes;
  ForEachItem(SeasonTime, [&](std::string_view item) { minutes.push_back(ParseInt(item)); });
  return minutes;
}

namespace {

// The first ("up") or second ("drop") number of each item of RankSplit.
std::vector<int> SplitPlaces(bool drop) {
  std::vector<int> places;
  ForEachItem(ArenaConfig::RankSplit, [&](std::string_view item) {
    const std::size_t dash = item.find('-');
    // From "20-45" this takes "20" for up and "45" for drop. An item without a dash counts whole
    // as the up place and gives 0 as the drop place. A number is added for every item, which keeps
    // the list positions equal to the levels.
    const std::string_view number =
        drop ? (dash == std::string_view::npos ? "" : item.substr(dash + 1)) : item.substr(0, dash);
    places.push_back(ParseInt(number));
  });
  return places;
}

}  // namespace

std::vector<int> ArenaConfig::UpPlaces() { return SplitPlaces(false); }
std::vector<int> ArenaConfig::DropPlaces() { return SplitPlaces(true); }

namespace ArenaManager {

int& MaxRoomCount() { return Statics().maxRoomCount; }
int& MinUserCount() { return Statics().minUserCount; }
double& SeasonSummaryTime() { return Statics().seasonSummaryTime; }
std::vector<int>& SeasonTimes() { return Statics().seasonTimes; }
std::vector<int>& RankUpIndexs() { return Statics().rankUpIndexs; }
std::vector<int>& RankDropIndexs() { return Statics().rankDropIndexs; }
int& RankMapsIndex() { return Statics().rankMapsIndex; }
std::array<std::string, kLevelCount>& rewards() { return Statics().rewards; }

// The vectors are assigned, not appended to, so repeated calls give the same lists. Changes made
// through the accessors to these six settings are lost, and iterators into the old lists must not
// be used afterwards.
void ApplyConfig() {
  ArenaStatics& statics = Statics();
  statics.maxRoomCount = ArenaConfig::MaxRoomCount;
  statics.minUserCount = ArenaConfig::MinRoomCount;
  statics.seasonSummaryTime = ArenaConfig::SummaryTime;
  statics.seasonTimes = ArenaConfig::SeasonMinutes();
  statics.rankUpIndexs = ArenaConfig::UpPlaces();
  statics.rankDropIndexs = ArenaConfig::DropPlaces();
}

int MyRank() { return PlayerPreferences::GetInt(kMyRankKey, 0); }
// The level is stored as given, so the caller keeps it within 0 to 9.
void SetMyRank(int level) { PlayerPreferences::SetInt(kMyRankKey, level); }

std::string LevelIcon(int level) { return "Icon_ArenaLevel_" + std::to_string(level); }

}  // namespace ArenaManager
