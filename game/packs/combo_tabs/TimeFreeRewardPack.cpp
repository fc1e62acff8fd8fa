/*
 * Keeps the free supplies' last collection as a stored stamp and their cards as stored ids, with
 * the elapsed seconds cached in run state. IsTimeAdsReady refreshes that cache and totalSecs only
 * reads it, so check readiness first for a current figure.
 */
#include "game/packs/combo_tabs/TimeFreeRewardPack.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"

namespace {

struct FreeSupplyStatics {
  double totalSecs = 0;
};

double& TotalSecs() { return foundation::RunState<FreeSupplyStatics>().totalSecs; }

}  // namespace

bool TimeFreeRewardPack::IsTimeAdsReady() {
  TotalSecs() = MyLibrary::GetTotalSecondsTravelTime(keySysTime);
  if (TotalSecs() == -1 || TotalSecs() >= timeAds) return true;
  // A clock set back an hour gives -3600 and a new stamp; the cached figure stays -3600 until the
  // next check.
  if (TotalSecs() < -1) StampCollected();
  return false;
}

double TimeFreeRewardPack::totalSecs() { return TotalSecs(); }
std::string TimeFreeRewardPack::Key(int slot) { return "SLOT_FREE_CARDS_" + std::to_string(slot); }
int TimeFreeRewardPack::Card(int slot) { return PlayerPreferences::GetInt(Key(slot), -1); }
void TimeFreeRewardPack::SetCard(int slot, int id) { PlayerPreferences::SetInt(Key(slot), id); }
void TimeFreeRewardPack::StampCollected() { MyLibrary::UpdateSystemTimeSaved(keySysTime); }
