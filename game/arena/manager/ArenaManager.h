#pragma once
// The arena manager; here only the map set of the current arena season.
class ArenaManager {
 public:
  // The season record's "indexMap": which start list of the rank the arena plays.
  static int& RankMapsIndex();
};
