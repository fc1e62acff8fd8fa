#include "game/ship_weapons/core/Player_Attack.h"

#include "game/hangar/ships/Player_Get_Datas.h"

int Player_Attack::maxLv() { return Player_Get_Datas::GetMaxPowerUpPoints(); }
