/*
 * Splits the pack data by lifetime: the starter ship and the three popup hooks live in the run
 * state and are assigned through references, while the offered flags go to PlayerPreferences.
 */
#include "game/records/packs/Gift_Pack.h"

#include <string>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

struct GiftPackStatics {
  int idShipStarter = 10003;
  std::function<void(engine::Transform&, Gift_Pack::Exit)> showBeginner;
  Gift_Pack::AfterResult showAfterResult;
  Gift_Pack::ShowPack showPack;
};

}  // namespace

int& Gift_Pack::idShipStarter() { return foundation::RunState<GiftPackStatics>().idShipStarter; }

// A missing key reads as 0, so a pack counts as not offered until exactly 1 is stored.
bool Gift_Pack::FirstShowBeginnerEndgame() { return PlayerPreferences::GetInt("FirstShowBeginnerEndgame", 0) == 1; }
void Gift_Pack::SetFirstShowBeginnerEndgame(int value) { PlayerPreferences::SetInt("FirstShowBeginnerEndgame", value); }
bool Gift_Pack::IsPopPack(int i) { return PlayerPreferences::GetInt("PopPack" + std::to_string(i), 0) == 1; }
// The index is part of the key: i = 2 writes "PopPack2", the key IsPopPack(2) reads.
void Gift_Pack::SetIsPopPack(int i, int value) { PlayerPreferences::SetInt("PopPack" + std::to_string(i), value); }
std::function<void(engine::Transform&, Gift_Pack::Exit)>& Gift_Pack::showBeginner() {
  return foundation::RunState<GiftPackStatics>().showBeginner;
}
Gift_Pack::AfterResult& Gift_Pack::showAfterResult() { return foundation::RunState<GiftPackStatics>().showAfterResult; }
Gift_Pack::ShowPack& Gift_Pack::showPack() { return foundation::RunState<GiftPackStatics>().showPack; }
