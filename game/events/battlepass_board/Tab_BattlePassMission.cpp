/*
 * Draws one mission row and passes its button presses on to whoever owns the board. Show first
 * derives a Look from the mission, then paints the icon, texts, bar, marks and buttons from it. It
 * also keeps the mission's Index and Reward, which the button handlers pass to the callbacks, so
 * Show has to run before a press means anything.
 */
#include "game/events/battlepass_board/Tab_BattlePassMission.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/events/battlepass_board/PassRewardLook.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/localization/UpperText.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/ships/Board_Players.h"
#include "game/upgrades/drones_board/Board_Drones.h"

using language::LanguageManager;
using P = Board_BattlePassPro;

namespace {

// The order matters: Show casts a value to an index into kNames, so Ship picks the first name key
// and Purchase the fourth.
enum class Subject { Ship, Drone, Talent, Purchase };

Subject SubjectOf(const P::BattlePassMission& mission) {
  // The index decides before the type is read, so a purchase mission stays one whatever its Type
  // holds. Below that index, a Type not listed here, such as 0 or 3, counts as Talent.
  if (mission.Index >= P::kPurchaseMission) return Subject::Purchase;
  if (mission.Type == 1 || mission.Type == -1 || mission.Type == -2) return Subject::Ship;
  if (mission.Type == 2 || mission.Type == -3) return Subject::Drone;
  return Subject::Talent;
}

std::string Coloured(const char* colour, const std::string& text) {
  return "<color=" + std::string(colour) + ">" + text + "</color>";
}

constexpr float kTalentIconScale = 0.86f;
constexpr auto Repaint = &PassRewardLook::Repaint;

}  // namespace

Tab_BattlePassMission::Look Tab_BattlePassMission::LookOf(const Mission& mission) {
  const int target = P::GetValue(mission.Index, mission.Type);
  const bool open = P::IsOpen(mission);
  Look look;
  look.claimed = mission.IsDone;
  look.locked = !open;
  // For an open, unclaimed mission exactly one of collect and go is set: with a target of 5, 3
  // points give go and 5 give collect.
  look.collect = open && !mission.IsDone && mission.Point >= target;
  look.go = open && !mission.IsDone && mission.Point < target;
  // Reaching the target does not rule out a change; only claiming, a closed mission or a purchase
  // mission does.
  look.change = open && !mission.IsDone && mission.Index < P::kPurchaseMission;
  // 3 points of 5 fill 0.6 and 7 of 5 stay at 1. A target of 0 or less skips the division and
  // shows a full bar.
  look.fill = target > 0 ? std::clamp(static_cast<float>(mission.Point) / static_cast<float>(target), 0.f, 1.f) : 1.f;
  return look;
}

std::string Tab_BattlePassMission::Description(const Mission& mission) {
  const std::string target = Coloured("green", std::to_string(P::GetValue(mission.Index, mission.Type)));
  // The name is upper-cased before the colour tags go round it, so the tags keep their own case.
  const auto upper = [](const std::string& name) { return Coloured("yellow", language::ToUpperText(name)); };
  switch (SubjectOf(mission)) {
    case Subject::Ship:
      return Morvix::Utility::FormatText(LanguageManager::GetText("txt_bp_mission_desc_1"),
                                         {upper(Board_Players::GetPlayerStringName(mission.ID)), target});
    case Subject::Drone:
      return Morvix::Utility::FormatText(LanguageManager::GetText("txt_bp_mission_desc_2"),
                                         {upper(Board_Drones::GetDroneStringName(mission.ID)), target});
    case Subject::Talent:
      return Morvix::Utility::FormatText(
          LanguageManager::GetText("txt_bp_mission_desc_3"),
          {upper(LanguageManager::GetText("txt_techstat_label_" + std::to_string(mission.ID))), target});
    case Subject::Purchase: break;
  }
  // Purchase missions have no subject to name, so their text takes the target as its only
  // argument.
  return Morvix::Utility::FormatText(LanguageManager::GetText("txt_bp_mission_desc_4"), {target});
}

void Tab_BattlePassMission::Show(const Mission& mission) {
  const Subject subject = SubjectOf(mission);
  const Look look = LookOf(mission);
  Index = mission.Index;
  Reward = P::GetPoints(mission.Index, mission.Type);
  if (iconRend) {
    float scale = 1;
    switch (subject) {
      case Subject::Ship: Repaint(*iconRend, DataShopPack::SpritePlayer(mission.ID)); break;
      case Subject::Drone: Repaint(*iconRend, DataShopPack::SpriteDrone(mission.ID)); break;
      case Subject::Talent:
        // Talent stats start at 5: ID 5 picks sprite 0 and ID 11 picks sprite 6. The clamp keeps
        // other IDs inside the array, so 3 shows the first sprite and 20 the last.
        Repaint(*iconRend, allTalents[static_cast<std::size_t>(
                               std::clamp(mission.ID - 5, 0, static_cast<int>(allTalents.size()) - 1))]);
        scale = kTalentIconScale;
        break;
      case Subject::Purchase: Repaint(*iconRend, iconIAP); break;
    }
    // The scale is written for every subject, so a row that showed a talent at 0.86 goes back to 1
    // when it is redrawn for a ship.
    iconRend->transform().SetLocalScale({scale, scale, 1});
  }
  if (boxRend) Repaint(*boxRend, boxSprites[mission.Index < P::kFirstWeekMission ? 0 : 1]);
  static constexpr const char* kNames[] = {"txt_bp_mission_name_1", "txt_bp_mission_name_2", "txt_bp_mission_name_3",
                                           "txt_bp_mission_name_4"};
  if (textName) textName->SetText(LanguageManager::GetText(kNames[static_cast<int>(subject)]));
  if (textInfo) textInfo->SetText(Description(mission));
  if (textUnlock) textUnlock->SetText(LanguageManager::GetText("txt_upgrade") + "\nBattlePass");
  if (textNumber) textNumber->SetText("<color=green>" + std::to_string(Reward));
  if (textProcess)
    textProcess->SetText(std::to_string(mission.Point) + "/" +
                         std::to_string(P::GetValue(mission.Index, mission.Type)));
  if (processBar) processBar->transform().SetLocalScale({kBarWidth * look.fill, 1, 1});
  engine::Show(blackCover, look.claimed);
  engine::Show(doneObject, look.claimed);
  engine::Show(lockObject, look.locked);
  // Both backgrounds follow the mission's IsUnlock flag, while the lock mark and the buttons
  // follow P::IsOpen through the Look.
  if (processBg) processBg->SetColor(colorBgProcess[mission.IsUnlock ? 1 : 0]);
  if (tabBg) Repaint(*tabBg, bgSprites[mission.IsUnlock ? 1 : 0]);
  engine::Show(buttonCollect, look.collect);
  engine::Show(buttonGo, look.go);
  engine::Show(buttonUnlock, look.locked);
  engine::Show(buttonChange, look.change);
}

// The row itself changes no mission state; it only reports the press, and an unset callback makes
// the press do nothing.
void Tab_BattlePassMission::OnPressedButtonClaim() {
  if (onClaim) onClaim(Index, Reward);
}
void Tab_BattlePassMission::OnPressedButtonGo() {
  if (onGo) onGo(Index, Reward);
}
void Tab_BattlePassMission::OnPressedButtonUnlock() {
  if (onUnlock) onUnlock(Index, Reward);
}
void Tab_BattlePassMission::OnPressedButtonChange() {
  // Also hands over the box and icon sprites now on the row; a missing renderer gives an empty
  // sprite.
  if (onChange)
    onChange(Index, Reward, boxRend ? boxRend->sprite() : engine::Sprite{},
             iconRend ? iconRend->sprite() : engine::Sprite{});
}
