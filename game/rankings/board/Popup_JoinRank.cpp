/*
 * Puts the current join price and the rewards for the stage target on the popup each time it is
 * enabled, while the info button merely switches on a nested panel when the scene has one.
 */
#include "game/rankings/board/Popup_JoinRank.h"

#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/stage_content/tables/Stage_Datas.h"

void Popup_JoinRank::OnEnable() {
  if (textJoinRankings)
    textJoinRankings->SetText(language::LanguageManager::GetText("txt_join_with") + " <sprite=0>" +
                              NumberText::Grouped(Board_Ranks::joinPrice()));
  RewardRank_Behaviour::FillTable(allRewards, Board_Ranks::GetSeed(Stage_Datas::StageTarget()), placeOneIcon);
}

void Popup_JoinRank::OnPressedButtonInfo() {
  if (popupInfo) popupInfo->SetActive(true);
}
