/*
 * Fills the daily reset's step that clears the packs' hidden-for-today flags.
 */
#include "game/packs/scene/PacksSteps.h"

#include "game/home/startup/DailyReset.h"
#include "game/records/gifts/Shop_Gifts.h"

void FillPacksDailySteps() {
  DailyReset::Fill(DailyReset::Step::GiftsDontShowToDay, [] {
    // The bound is inclusive: the flag after the special packs belongs to the weekly sales popup.
    for (int popup = 0; popup <= Shop_Gifts::kSpecialPacks; ++popup) Shop_Gifts::SetDontShowToDay(popup, false);
    Shop_Gifts::CheckResetVideos();
  });
}
