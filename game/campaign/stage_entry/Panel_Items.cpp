#include "game/campaign/stage_entry/Panel_Items.h"

#include "game/foundation/store/PlayerPreferences.h"

int Panel_Items::IndexItemFree() { return PlayerPreferences::GetInt("START_ITEM_FREE_INDEX", -1); }

void Panel_Items::SetIndexItemFree(int index) { PlayerPreferences::SetInt("START_ITEM_FREE_INDEX", index); }
