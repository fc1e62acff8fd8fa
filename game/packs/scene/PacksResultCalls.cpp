/*
 * Picks the special pack that a stage result brings and shows it before the results.
 * DueAfterResult only reads the handed-off result and the saved records; ShowAfterResult then
 * switches the pack on, records it and opens the popup through PacksHomeCalls.
 */
#include "game/packs/scene/PacksResultCalls.h"

#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/scene/PacksHomeCalls.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace PacksResultCalls {

int DueAfterResult() {
  if (!Board_Endgame::victory() || GameMode::playMode() != PlayMode::Normal || Stage_Datas::IsBranch()) return -1;
  const int stage = Board_Endgame::stageIndex();
  // Stars are saved by the results board after this: none yet means the stage's first win.
  if (Stage_Datas::GetAllStageStarCount(stage) > 0) return -1;
  if (stage == kBeginnerStage && !Gift_Pack::FirstShowBeginnerEndgame() && !Shop_Gifts::IsBeginnerReset())
    return Gift_PackView::kBeginnerPack;
  // Counted from 0, stage 9 gives 10 and stage 14 gives 15, both divisible by 5. Stage 4 fits the
  // rule too but lies below kFirstBossStage.
  if (stage >= kFirstBossStage && (stage + 1) % 5 == 0) return kDefeatBossPack;
  return -1;
}

bool ShowAfterResult(engine::Transform& loader, std::function<void()> closed) {
  const int pack = DueAfterResult();
  if (pack < 0) return false;
  Shop_Gifts::ActiveSpecPack(pack);
  Gift_Pack::SetIsPopPack(pack, 1);
  if (pack == Gift_PackView::kBeginnerPack) Gift_Pack::SetFirstShowBeginnerEndgame(1);
  // The loader goes on the same way whether or not something was granted, so the flag is dropped.
  return PacksHomeCalls::ShowPackTellingItsCloser(loader, pack, [closed](bool) {
    if (closed) closed();
  });
}

}  // namespace PacksResultCalls
