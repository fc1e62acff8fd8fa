/*
 * Guards the ranking writes against empty ids, which would otherwise address the parent of all
 * records, and works out reward classes from a table of first places.
 */
#include "game/rankings/rules/RankWrites.h"

#include "game/online/access/FirebaseDatabaseManager.h"

namespace RankWrites {

namespace {

// True means the answer has been given and the caller must stop.
bool RefuseEmpty(std::string_view id, const Answer& answer) {
  if (!id.empty()) return false;
  if (answer) answer(false);
  return true;
}

}  // namespace

void UploadFor(std::string_view id, const std::string& path, const std::string& json, const Answer& answer) {
  if (RefuseEmpty(id, answer)) return;
  FirebaseDatabaseManager::Instance()->UploadDatabase(path, json, answer);
}

void DeleteFor(std::string_view id, const std::string& path, const Answer& answer) {
  if (RefuseEmpty(id, answer)) return;
  FirebaseDatabaseManager::Instance()->DeleteDatabase(path, answer);
}

// Needs ascending first places. With 1, 2, 4, 7, 11, 16, place 8 passes 7 but not 11, so it is
// class 3. A place beyond lastPlace still gets the last class.
int RewardClasses::ClassOf(int place) const {
  int found = 0;
  for (int c = 0; c < count; ++c) {
    if (firsts[c] <= place) found = c;
  }
  return found;
}

std::string RewardClasses::Label(int classIndex) const {
  if (classIndex < 0 || classIndex >= count) return "";
  const int last = classIndex + 1 < count ? firsts[classIndex + 1] - 1 : lastPlace;
  if (last == firsts[classIndex]) return std::to_string(last);
  return std::to_string(firsts[classIndex]) + "~" + std::to_string(last);
}

}  // namespace RankWrites
