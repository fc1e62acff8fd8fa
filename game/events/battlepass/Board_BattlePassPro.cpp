/*
 * Keeps the purchase count in run state; SetIAPCount takes no value and adds one.
 */
#include "game/events/battlepass/Board_BattlePassPro.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct PurchaseMission {
  int count = 0;
};
}  // namespace

void Board_BattlePassPro::SetIAPCount() { ++foundation::RunState<PurchaseMission>().count; }
int Board_BattlePassPro::IAPCount() { return foundation::RunState<PurchaseMission>().count; }
