#pragma once
// The campaign ranking upload that runs while the results scene loads. When a stage ends the
// stage director calls SetPreload; a won normal stage of a player who has joined earns points,
// and the upload checks the ranking (open switch and version, three tries 2 s apart), signs in,
// checks the ban, then stores the points (RankUpload). The results board reads rankResuft.
//
//   RankPreload::SetPreload(victory, GP_Datas::killCount(), GP_Datas::Instance().countEnemies);
//
// The object lives for the whole run, so the upload goes on while the scenes change. Each
// upload has its own routine and network-time requests: a later one never silences an earlier
// one, and the last to end sets rankResuft.
#include <array>
#include <cstdint>

#include "engine/core/Routine.h"
#include "game/foundation/debug/Singleton.h"
#include "game/rankings/rules/RoomSeat.h"

enum class RankResuft : std::int32_t {
  Loading = 0,
  Exit = 1,
  NetworkError = 2,
  Reload = 3,
  Done = 4,
};

class RankPreload : public Singleton<RankPreload> {
 public:
  // Tries of the open switch before the upload gives up.
  static constexpr int kOpenTries = 3;

  // The network clock; the upload's own (NetworkClock) unless a test sets one.
  RoomSeat::Clock clock;

  // The result of the latest upload, read by the results board.
  static RankResuft& rankResuft();
  // Called when a stage ends, before the results scene loads.
  static void SetPreload(bool victory, int killCount, int countEnemies);
  // The points a stage that just ended earns: 0 unless it is a normal, non-branch campaign stage
  // of a player who has the rankings unlocked and has joined them (victory is the caller's test).
  static int RunPoints(int killCount, int countEnemies);
  // The run's two ships (-1 for a slot the run has none in), as its entry shows them.
  static std::array<int, 2> RunShips();
  // Starts the upload of `rankPoints` for the run's two ships.
  static void PreloadRankings(int rankPoints, std::array<int, 2> ships);

 private:
  engine::Routine Upload(int rankPoints, std::array<int, 2> ships);
};
