/*
 * Builds the room board from code and registers the builder under the template name.
 * BuildRoomBoard puts the Board_RoomPVP component on the root first, then creates the texts, cards
 * and button and stores pointers to them in its fields, so the component finds its parts there
 * without a search by name.
 */
#include "game/pvp/room_board/RoomBoardTemplate.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/pvp/player_card/PlayerCardParts.h"
#include "game/pvp/room_board/Board_RoomPVP.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

namespace {

using engine::GameObject;

constexpr int kOrder = BoardParts::kPanelOrder;
constexpr float kCardStep = 2.15f;
constexpr float kOpponentsY = 2.6f;

void BuildRoomBoard(GameObject& root) {
  auto& board = root.AddComponent<PVP::Board_RoomPVP>();
  board.anim = root.AddComponent<engine::anim::Animator>();
  board.anim->SetController("Anim/PVP/RoomBoard");
  BoardParts::Panel(root, {10.6f, 13});
  BoardParts::Text(root, "Title", "txt_fight", {0, 5.6f}, BoardParts::kTitleSize);
  board.textRoomName = BoardParts::Text(root, "Text_Room", "", {0, 4.6f});
  board.textTimer = BoardParts::Text(root, "Text_Timer", "", {0, -0.2f}, BoardParts::kTitleSize, {2, 1});

  GameObject& opponents = SceneParts::Child("Opponents", root, {0, kOpponentsY, 0});
  for (int c = 0; c < PVP::Board_RoomPVP::kTournamentOpponents; ++c) {
    // The 2 is the middle index of five cards, which centres the row: c = 0 gives x = -4.3, c = 2
    // gives 0 and c = 4 gives 4.3. Another kTournamentOpponents needs another offset.
    const float x = (c - 2) * kCardStep;
    // Cards are pushed from left to right, so allOpponents[c] is the card named "PVP_Player (c)".
    board.allOpponents.push_back(
        &PlayerCardParts::Card(opponents, "PVP_Player (" + std::to_string(c) + ")", {x, 0, 0}, kOrder + 1));
  }
  board.mine = &PlayerCardParts::Card(root, "PVP_Player_Mine", {0, -2.6f, 0}, kOrder + 1);

  ButtonEvents& cancel = BoardParts::Button(root, "Btn_Cancel", "txt_cancel", {0, -5.2f}, PhysicsLayers::touchControls,
                                            board, [] { ScenesManager::LoadScene(ScenesManager::Scene::Home); });
  BoardParts::InFrontOf(cancel, kOrder);
  board.btnCancel = cancel.gameObject();
}

}  // namespace

void RegisterRoomBoardTemplate() { engine::Resources::RegisterTemplate(kRoomBoardTemplate, BuildRoomBoard); }
