/*
 * Gives both passes one shape, a table of function pointers over their stored records, and runs
 * one collect sweep over it. CollectAll takes the tapped reward first and then walks the reached
 * rows, adding to the main and bonus bundles and marking each reward through MarkCollected as it
 * goes. It only gathers bundles and sets flags; paying out the returned PassCollect is left to the
 * caller.
 */
#include "game/events/battlepass_board/PassTrack.h"

#include <algorithm>

#include "game/foundation/store/GameDatas.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/records/battlepass/Board_BattlePassPro.h"

namespace {

int ClassicReached() {
  // The level is worked out from the kills and stored before it is read, so asking for the reached
  // row also updates the record.
  Board_BattlePass::SetIndexUnlocked(Board_BattlePass::GetLevelBattlePass(Board_BattlePass::TotalKillsCount()));
  return Board_BattlePass::IndexUnlocked();
}

Shop_Pack ClassicReward(int row, PassColumn column) {
  const auto& packs = Shop_Pack::allBattlePassPacks();
  if (row < 0 || row >= static_cast<int>(packs.size())) return {};
  // The column's enum value is the position in the row's pair of packs, so Free must stay 0 and
  // Vip 1.
  return packs[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

int MissionReached() {
  Board_BattlePassPro::SetCurrentLevel(
      Board_BattlePassPro::GetLevelBattlePass(Board_BattlePassPro::CurrentBattlePassPoints()));
  return Board_BattlePassPro::CurrentLevel();
}

Shop_Pack MissionReward(int row, PassColumn column) {
  return Board_BattlePassPro::GetBPRewards(row, column == PassColumn::Free);
}

}  // namespace

const PassTrack& ClassicPassTrack() {
  // The entries are matched to PassTrack's fields by position. Several share a signature, so two
  // swapped ones would still compile and mix up the flags.
  static const PassTrack track{Board_BattlePass::kLevels,
                               &ClassicReached,
                               &Board_BattlePass::IsVipUnlocked,
                               &ClassicReward,
                               &Board_BattlePass::IsCollectedFree,
                               &Board_BattlePass::IsCollectedVideoFree,
                               &Board_BattlePass::IsCollectedVip,
                               &Board_BattlePass::SetCollectedFree,
                               &Board_BattlePass::SetCollectedVideoFree,
                               &Board_BattlePass::SetCollectedVip};
  return track;
}

const PassTrack& MissionPassTrack() {
  static const PassTrack track{Board_BattlePassPro::MaxLevel,
                               &MissionReached,
                               &Board_BattlePassPro::IsBoughtBattlePassVipPack,
                               &MissionReward,
                               &Board_BattlePassPro::IsCollectedFree,
                               &Board_BattlePassPro::IsCollectedVideoFree,
                               &Board_BattlePassPro::IsCollectedVip,
                               &Board_BattlePassPro::SetCollectedFree,
                               &Board_BattlePassPro::SetCollectedVideoFree,
                               &Board_BattlePassPro::SetCollectedVip};
  return track;
}

bool TakesVideoCopyFree() { return GameDatas::PlayerVipLevel() > 1 || GameDatas::IsProVersion(); }

void MarkCollected(const PassTrack& track, int row, PassColumn column, int multiple, bool video) {
  if (column == PassColumn::Vip) {
    track.setVip(row, true);
    return;
  }
  // The two tests together cover three cases: (2, true) sets both flags, (1, false) the reward's
  // flag alone and (1, true) the copy's flag alone.
  if ((multiple > 1 || video) && !track.isVideo(row)) track.setVideo(row, true);
  if ((multiple != 1 || !video) && !track.isFree(row)) track.setFree(row, true);
}

PassCollect CollectAll(const PassTrack& track, int row, PassColumn column, int multiple, bool video) {
  PassCollect taken;
  const Shop_Pack tapped = track.reward(row, column);
  if (multiple > 1 || video) Shop_Pack::AddPacks(taken.bonus, tapped);
  if (multiple != 1 || !video) Shop_Pack::AddPacks(taken.main, tapped);
  // The tapped row is marked before the sweep starts. The sweep reads the same flags, so it would
  // otherwise add this reward a second time.
  MarkCollected(track, row, column, multiple, video);

  // The cap keeps the sweep on existing rows, and a reached row of -1 makes the loop run not at
  // all.
  const int reached = std::min(track.reached(), track.rows - 1);
  const bool copiesFree = TakesVideoCopyFree();
  const bool vipOpen = track.vipOpen();
  for (int j = 0; j <= reached; ++j) {
    const Shop_Pack free = track.reward(j, PassColumn::Free);
    // For a player who takes copies free, a tap on row 2 with rows 0 to 4 reached has settled row
    // 2 above; rows 0, 1, 3 and 4 land here, each going once into main and once into bonus.
    if (!track.isFree(j)) {
      Shop_Pack::AddPacks(taken.main, free);
      // With the copy already taken, or not free for this player, the reward alone is marked,
      // which leaves an untaken copy open for a later video.
      if (track.isVideo(j) || !copiesFree) {
        MarkCollected(track, j, PassColumn::Free, 1, false);
      } else {
        Shop_Pack::AddPacks(taken.bonus, free);
        MarkCollected(track, j, PassColumn::Free, 2, true);
      }
    } else if (!track.isVideo(j) && copiesFree) {
      Shop_Pack::AddPacks(taken.bonus, free);
      MarkCollected(track, j, PassColumn::Free, 1, true);
    }
    if (!track.isVip(j) && vipOpen) {
      Shop_Pack::AddPacks(taken.main, track.reward(j, PassColumn::Vip));
      MarkCollected(track, j, PassColumn::Vip, 1, false);
    }
  }
  return taken;
}
