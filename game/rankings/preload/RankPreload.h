#pragma once
// The campaign ranking upload that runs while the results scene loads: its entry point and
// result. The upload of the points is RankUpload; the checks before it (open switch, version,
// sign-in, ban) come with the sign-in, so until then every run ends at Exit.
#include <cstdint>

enum class RankResuft : std::int32_t {
  Loading = 0,
  Exit = 1,
  NetworkError = 2,
  Reload = 3,
  Done = 4,
};

class RankPreload {
 public:
  // The result of the latest upload, read by the results board.
  static RankResuft& rankResuft();
  // Called when a stage ends, before the results scene loads. With no upload to start yet,
  // every run ends at Exit.
  static void SetPreload(bool victory, int killCount, int countEnemies);
};
