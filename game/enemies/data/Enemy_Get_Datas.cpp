/*
 * Returns the damage it is given, so 50 stays 50.
 */
#include "game/enemies/data/Enemy_Get_Datas.h"

float Enemy_Get_Datas::GetDamagePowered(float damage) { return damage; }
