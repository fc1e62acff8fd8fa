/*
 * Fills one ranking row from a score entry, moves it to its place among its siblings and pops up
 * chat messages, showing names and messages as plain text.
 */
#include "game/pvp/recorder/PlayerItemPVP.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/pvp/rules/MatchRanking.h"

namespace PVP {
void PlayerItemPVP::Awake() {
  if (!anim) anim = gameObject().GetComponent<engine::anim::Animator>();
}

void PlayerItemPVP::Setup(const PlayerScore& score, int rank, bool isMine) {
  id = score.playerId.value_or("");
  transform().SetSiblingIndex(rank);
  if (playerNameText) {
    // Other players' names come from their profiles: plain text, never markup.
    playerNameText->SetRichText(false);
    playerNameText->SetText(score.playerName.value_or(""));
  }
  if (rankText) rankText->SetText(MatchRanking::PlaceText(rank));
  if (scoreText) scoreText->SetText(std::to_string(score.scores));
  engine::Show(mineObj, isMine);
  engine::Show(deadObj, score.life == 0);
  engine::Show(zzzObj, score.disconected);
  // A marker stands for a lost life, so it shows from j = life on: with life 1 and three markers,
  // markers 1 and 2 are visible.
  for (std::size_t j = 0; j < allMyHealthObj.size(); ++j) {
    engine::Show(allMyHealthObj[j], static_cast<int>(j) >= score.life);
  }
}

void PlayerItemPVP::Show() {
  if (anim) anim->SetTrigger("Show");
}

void PlayerItemPVP::ShowMessage(const std::string& text) {
  if (messageText) {
    messageText->SetRichText(false);  // typed by another player
    messageText->SetText(text);
  }
  engine::Show(bgMessage, true);
  if (bgMessage && messageText) {
    // Measured after the text is set, so the bubble fits the new message: a width of 2 gives 2.5,
    // and a very short text still gets 1.
    bgMessage->SetSize({std::max(messageText->preferredWidth(), 0.5f) + 0.5f, 0.73f});
  }
  if (messageAnim) messageAnim->Play("show", -1, 0.0f);
}

}  // namespace PVP
