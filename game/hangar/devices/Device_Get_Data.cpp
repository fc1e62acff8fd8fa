/*
 * Gives each device a main and a second stat of 0.
 */
#include "game/hangar/devices/Device_Get_Data.h"

float Device_Get_Data::GetStatValue1(const Device_Data& /*device*/) { return 0; }
float Device_Get_Data::GetStatValue2(const Device_Data& /*device*/) { return 0; }
