/*
 * Fills one quest row from the values passed in, with no state of its own beyond questIndex.
 * Whether the quest is done and whether it is a video quest together pick the button, the texts
 * and the bar's width, and the bonus decides which key slots are filled and where they stand.
 */
#include "game/daily/quest_board/Quest_Bar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"

using DailyCells::Show;

namespace {}  // namespace

void Quest_Bar::SetQuest(int index, const Bonus_Quest& bonus, const std::string& questName,
                         const std::string& questInfo, int questValue, int questMax, bool video, bool isVideoReady) {
  using language::LanguageManager;
  questIndex = index;
  if (textName) textName->SetText(questName);
  if (textInfo) textInfo->SetText(questInfo);
  const bool done = questValue >= questMax;
  if (textProgress)
    textProgress->SetText(done ? LanguageManager::GetText("txt_quest_completed")
                               : std::to_string(questValue) + "/" + std::to_string(questMax));
  // At most one of the three buttons shows. An unfinished quest with video set shows none of them.
  Show(btnGo, !done && !video);
  Show(btnCollect, done && !video);
  Show(btnVideo, done && video);
  Show(objPremium, done && GameDatas::IsProVersion());
  if (done && textVideo)
    textVideo->SetText(GameDatas::IsProVersion() ? LanguageManager::GetText("txt_collect")
                       : isVideoReady            ? "<sprite=4>" + LanguageManager::GetText("txt_collect")
                                                 : "PREMIUM\n" + LanguageManager::GetText("txt_free"));
  // A done quest takes the full width directly, so a value above questMax can't overstretch the
  // bar and a questMax of 0 is not divided by. Otherwise 3 of 4 gives 5 / 4 * 3 = 3.75.
  if (progressBar) {
    const engine::Vector3 scale = progressBar->localScale();
    progressBar->SetLocalScale(
        {done ? kBarWidth : kBarWidth / static_cast<float>(questMax) * static_cast<float>(questValue), scale.y,
         scale.z});
  }
  int filled = 0;
  for (int kind = 0; kind < 3; ++kind) {
    const int amount = bonus.Key(kind);
    // The row has two key slots: kinds with no amount are skipped without using one up, and a
    // third kind would be left out.
    if (amount < 1 || filled == 2) continue;
    auto& icon = filled == 0 ? keyIcon1 : keyIcon2;
    auto& text = filled == 0 ? textKeyReward1 : textKeyReward2;
    DailyCells::SetSprite(icon, keySprites[static_cast<std::size_t>(kind)]);
    if (text) text->SetText(std::to_string(amount));
    ++filled;
  }
  const auto place = [](const engine::Ref<engine::Transform>& slot, float x) {
    if (!slot) return;
    slot->SetLocalPosition({x, slot->localPosition().y, -0.1f});
    slot->SetLocalScale({0.35f, 0.35f, 1});
  };
  // The keys sit between the quest's lines and its progress.
  place(keyReward1, filled == 1 ? 1.4f : 1.0f);
  if (filled == 2) place(keyReward2, 1.9f);
  if (keyReward2) keyReward2->gameObject().SetActive(filled == 2);
}
