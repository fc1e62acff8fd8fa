/*
 * Appends the running app's identifier to storeListingAddress.
 */
#include "game/foundation/config/GameHyperlinks.h"

#include "engine/core/World.h"

std::string GameHyperlinks::LinkRateUs() { return storeListingAddress + engine::World::Current().app().identifier; }
