#pragma once
// A pass's reward track as the collect sweep walks it: how many rows, the reached row, whether
// the VIP row is open, each row's two rewards and their three collect flags. Both passes' tracks
// are here, so both boards take their rewards through one collect sweep.
#include "game/records/bundles/Shop_Pack.h"

enum class PassColumn { Free = 0, Vip = 1 };

struct PassTrack {
  int rows;
  int (*reached)();  // the reached row, recomputed and stored; -1 none
  bool (*vipOpen)();
  Shop_Pack (*reward)(int row, PassColumn column);
  bool (*isFree)(int row);
  bool (*isVideo)(int row);
  bool (*isVip)(int row);
  void (*setFree)(int row, bool value);
  void (*setVideo)(int row, bool value);
  void (*setVip)(int row, bool value);
};

// What one tap takes: the main bundle, and the bonus bundle shown under "x2\nBONUS".
struct PassCollect {
  Shop_Pack main;
  Shop_Pack bonus;
};

// The classic pass: 30 rows opened by kills.
const PassTrack& ClassicPassTrack();
// The mission pass: 67 rows opened by mission points.
const PassTrack& MissionPassTrack();

// VIP level above 1 or a premium member: the video copy comes without a video.
bool TakesVideoCopyFree();

// Marks a row's reward as taken: the VIP column's flag, or the free column's copy (a multiple
// above 1 or a video) and the reward itself (a multiple other than 1, or no video).
void MarkCollected(const PassTrack& track, int row, PassColumn column, int multiple, bool video);

// One tap takes everything claimable: the tapped reward, then every reached row's untaken free
// reward (with its copy for players who take copies free), their untaken copies for those
// players, and the untaken VIP rewards while the VIP row is open. Marks all it takes.
PassCollect CollectAll(const PassTrack& track, int row, PassColumn column, int multiple, bool video);
