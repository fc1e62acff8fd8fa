/*
 * Keeps the weekly popup's opener in the run state, where callers read or replace it by reference.
 */
#include "game/records/packs/Popup_WeekSales.h"

#include "game/foundation/debug/RunState.h"

namespace {

struct WeekSalesStatics {
  Popup_WeekSales::Opener showAfterStage;
};

}  // namespace

Popup_WeekSales::Opener& Popup_WeekSales::showAfterStage() {
  return foundation::RunState<WeekSalesStatics>().showAfterStage;
}
