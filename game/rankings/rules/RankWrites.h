#pragma once
// The one way the rankings write a record under a player's or entry's id.
#include <functional>
#include <string>
#include <string_view>

namespace RankWrites {

using Answer = std::function<void(bool done)>;

// Writes json to path, the database's word going to answer; an empty id answers false at
// once and writes nothing.
void UploadFor(std::string_view id, const std::string& path, const std::string& json, const Answer& answer);
// Deletes path likewise.
void DeleteFor(std::string_view id, const std::string& path, const Answer& answer);

// A reward class's first places, best first, and the last place of the last class.
struct RewardClasses {
  const int* firsts;
  int count;
  int lastPlace;

  // The last class whose first place is not past the place.
  int ClassOf(int place) const;
  // "2~3", or the first place alone when the class holds one place; nothing past the last class.
  std::string Label(int classIndex) const;
};

}  // namespace RankWrites
