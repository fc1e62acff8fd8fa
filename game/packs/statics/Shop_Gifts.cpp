#include "game/packs/statics/Shop_Gifts.h"

void Shop_Gifts::ChangeRewards(int& /*index*/, int& /*value*/, int /*val1*/, int /*val2*/, int /*idPack*/) {}
