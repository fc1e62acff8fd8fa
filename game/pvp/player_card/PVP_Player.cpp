/*
 * Fills a player card from an optional Player and sizes its chat bubble around the message. Setup
 * switches between the loading and active faces, and the labels and bubble parts are skipped when
 * they are not wired.
 */
#include "game/pvp/player_card/PVP_Player.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/time/MyLibrary.h"

namespace PVP {
namespace {

constexpr float kBubbleMinWidth = 0.5f;
constexpr float kBubbleMaxWidth = 2.36f;
constexpr float kBubblePadding = 0.5f;
constexpr float kBubbleMinHeight = 0.73f;

}  // namespace

void PVP_Player::Setup(const std::optional<Player>& player) {
  // An empty id marks a card without a player, so it is reset before the early return.
  id = player ? player->playerId.value_or("") : "";
  engine::Show(loadingObj, !player);
  engine::Show(activeObj, player.has_value());
  if (!player) return;
  if (playerNameText) {
    // Other players' names come from their profiles: plain text, never markup.
    playerNameText->SetRichText(false);
    playerNameText->SetText(player->playerName.value_or(""));
  }
  if (rankText) rankText->SetText(GetRankString(player->rank, player->level));
}

void PVP_Player::ShowMessage(const std::string& text) {
  if (!messageText) return;
  messageText->SetRichText(false);  // typed by another player
  messageText->SetText(text);
  if (bgMessage) {
    bgMessage->gameObject().SetActive(true);
    // Measured after SetText, since the size depends on the new text. A preferred width of 3 is
    // capped to 2.36 and gives a bubble 2.86 wide; 0.2 is raised to 0.5 and gives 1.
    const float width = std::min(std::max(messageText->preferredWidth(), kBubbleMinWidth), kBubbleMaxWidth);
    bgMessage->SetSize({width + kBubblePadding, std::max(messageText->preferredHeight(), kBubbleMinHeight)});
  }
  if (messageAnim) messageAnim->Play("show", -1, 0.0f);
}

std::string PVP_Player::GetRankString(int rank, int level) {
  // Levels count from 0, so level 0 is written as I.
  return language::LanguageManager::GetText("txt_pvp_rank_" + std::to_string(rank)) + " " +
         MyLibrary::ToRoman(level + 1).value_or("");
}

}  // namespace PVP
