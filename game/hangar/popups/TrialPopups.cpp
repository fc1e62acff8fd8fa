/*
 * Fills the two trial notices. Both SetShipToTry methods activate the popup first and stop there
 * for a drone; for a ship they pass its id and rank to PlaceShip, which sets the pilot picture and
 * a scaled, skinned model, and then write the labels. The won notice takes rank and level from the
 * trial it is given, while the ended one looks the rank up in saved data.
 */
#include "game/hangar/popups/TrialPopups.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/helpers/MyLib.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/models/ShipModel.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"

using language::LanguageManager;
using S = Player_Saved_Datas;

namespace {

constexpr double kOneDay = 86400;

// Clamped, so an id outside the ship range lands on the first or last ship instead of past a
// table's end.
int ShipIndex(int id) { return std::clamp(id - S::kFirstShip, 0, S::kShips - 1); }

}  // namespace

void TrialShipPopup::PlaceShip(int id, int rank) {
  const auto k = static_cast<std::size_t>(ShipIndex(id));
  if (pilot && k < allPilots.size()) pilot->SetSprite(allPilots[k]);
  engine::GameObject* model = parentTrialShips ? ShipModel::Show(*parentTrialShips, id) : nullptr;
  if (!model) return;
  // Multiplies the model's own scale, so one that comes at 1.5 is drawn at 0.9.
  model->transform().SetLocalScale(model->transform().localScale() * kModelScale);
  MyLib::SetLayer(*model, modelOrderRaise);
  if (auto* skeleton = model->GetComponentInChildren<engine::anim::SkeletonAnimation>(true)) {
    // Skins count from 1 at the ship's starting rank: one that starts at rank 2 and is shown at
    // rank 4 wears Skin3.
    skeleton->skeleton().SetSkin("Skin" + std::to_string(rank + 1 - S::StartRanks[k]));
    skeleton->skeleton().SetBonesToSetupPose();
  }
}

std::string Popup_TryShip::TrialTimeText(double seconds) {
  // Exactly 86400 seconds reads as a day; other lengths are cut to whole minutes, so 7200 gives
  // 120 and 90 gives 1.
  const bool day = seconds == kOneDay;
  const std::string amount = day ? "1" : std::to_string(static_cast<long long>(seconds / 60));
  return LanguageManager::GetText("txt_trial_time") +
         Morvix::Utility::FormatText(" <color=#00FF05><size=8>{0}</size> {1}</color>",
                                     {amount, LanguageManager::GetText(day ? "txt_timeday" : "txt_timemin")});
}

void Popup_TryShip::SetShipToTry(const ShipTrial& trial, double seconds) {
  if (textTrialTime) textTrialTime->SetText(TrialTimeText(seconds));
  gameObject().SetActive(true);
  if (ShipTrial::IsDrone(trial.ID)) return;
  PlaceShip(trial.ID, trial.Rank);
  if (textName) textName->SetText(Board_Players::GetPlayerStringName(trial.ID));
  if (textRank)
    textRank->SetText(
        LanguageManager::GetText("txt_rank") + ": " +
        Player_Get_Datas::listRankStrings[static_cast<std::size_t>(std::clamp(trial.Rank, 0, S::MAX_RANK_INDEX))]);
  if (textLevel) textLevel->SetText("LVL: " + std::to_string(trial.Level));
}

void Popup_TrialExpried::SetShipToTry(int id) {
  gameObject().SetActive(true);
  if (ShipTrial::IsDrone(id)) return;
  // A ship that is not owned uses the rank saved for its trial; with none saved this is 0, which
  // the max below lifts to 2.
  const int rank =
      S::IsPlayerUnlocked(id) ? S::GetPlayerRank(id) : PlayerPreferences::GetInt("TRIAL_RANK_" + std::to_string(id), 0);
  PlaceShip(id, std::max(rank, 2));
  if (textName) textName->SetText(Board_Players::GetPlayerStringName(id));
  if (textRank) textRank->SetText("");
  if (textLevel) textLevel->SetText("");
}
