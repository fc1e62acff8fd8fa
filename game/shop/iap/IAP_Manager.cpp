#include "game/shop/iap/IAP_Manager.h"

#include "game/foundation/store/PlayerPreferences.h"

bool IAP_Manager::IsPaidUser() { return PlayerPreferences::GetInt("IsPaidUser", 0) == 1; }
