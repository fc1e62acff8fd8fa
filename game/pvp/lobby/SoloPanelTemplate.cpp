/*
 * Builds the solo panel's objects and ties them to PVPMode_Solo in both directions: buttons and
 * the text field call its handlers, while labels, popups and the master's card are stored in its
 * fields. AddSoloPanel creates the component first, since each helper needs it for its callbacks,
 * then adds the bet rows, the three play buttons, the two popups and the notice. The callbacks
 * hold the component by reference, so the buttons must not outlive the panel. The panel is handed
 * back inactive.
 */
#include "game/pvp/lobby/SoloPanelTemplate.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/TextField.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/pvp/lobby/Board_PVPView.h"
#include "game/pvp/lobby/PVPMode_Solo.h"
#include "game/pvp/player_card/PlayerCardParts.h"
#include "game/rankings/board/RankTemplates.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kOrder = HangarParts::kOrder + 4;
// Popup parts are placed from this order and the panel's own parts from kOrder; parts added to a
// popup have to use the popup value.
constexpr int kPopupOrder = HangarParts::kPopupOrder + 2;
constexpr int kTouch = HangarParts::kTouch;
constexpr Vector2 kStepButton{0.9f, 0.9f};
constexpr Vector2 kWideButton{3.4f, 1.1f};
constexpr int kRoomNumberLength = 8;  // the digits of a room's number

using Bet = PVPMode_Solo::Bet;

// One bet row: the currency's icon, minus, the amount, plus.
void BetRow(GameObject& panel, PVPMode_Solo& solo, Bet bet, const char* name, const char* icon, float y) {
  GameObject& row = SceneParts::Child(name, panel, {0, y, 0});
  HangarParts::Picture(row, "Icon", icon, {-3, 0, 0}, {0.7f, 0.7f}, kOrder + 1);
  // Picks the handler once for both buttons, which differ only in the sign of the step.
  const auto press = [&solo, bet](int amount) {
    switch (bet) {
      case Bet::Coins: return solo.OnPressedButtonBetByCoins(amount);
      case Bet::Gems: return solo.OnPressedButtonBetByGems(amount);
      case Bet::Medals: return solo.OnPressedButtonBetByPvPMedals(amount);
    }
  };
  // `press` is copied into the callback because the local one is gone when BetRow returns.
  BoardParts::Button(
      row, "Btn_Minus", "", {-1.9f, 0}, kTouch, solo, [press] { press(-1); }, kStepButton);
  BoardParts::Button(
      row, "Btn_Plus", "", {1.9f, 0}, kTouch, solo, [press] { press(1); }, kStepButton);
  // Stored at the bet's enum value, the same index that ShowBet uses to write the amount.
  solo.textBets[static_cast<std::size_t>(bet)] = HangarParts::Label(row, "Amount", {0, 0}, {2.8f, 0.8f}, 5, kOrder + 2);
}

// Buttons in a popup are built with the same kTouch as those of the panel, so each is then moved
// in front by the popup's order.
void Raised(ButtonEvents& button) { BoardParts::InFrontOf(button, kPopupOrder); }

void JoinPopup(GameObject& panel, PVPMode_Solo& solo) {
  GameObject& popup = HangarParts::PopupPanel(panel, "Popup_JoinRoom", "txt_pvp_room_number", {8, 5});
  // The field takes the number as typed: tapped, it focuses the field over it.
  GameObject& box = SceneParts::Child("Field", popup, {0, 0.4f, 0});
  auto& field = box.AddComponent<engine::TextField>();
  BoardParts::InFrontOf(
      BoardParts::Button(box, "Field_Input", "", {0, 0}, kTouch, solo, [&field] { field.Focus(); }, {5, 1}),
      kPopupOrder);
  solo.inputRoomId = HangarParts::Label(popup, "Input", {0, 0.4f}, {4.6f, 0.8f}, 5, kPopupOrder + 3);
  // With rich text off, typed tags stay visible as plain characters instead of changing the label.
  solo.inputRoomId->SetRichText(false);
  // The field and PVPMode_Solo share this one label: each change goes through OnChangeText, which
  // keeps the text as the room id and writes it here.
  field.textComponent = solo.inputRoomId;
  // Limits the length only; whether the text is a room number is checked when the room is loaded.
  field.characterLimit = kRoomNumberLength;
  field.onChangeText = [&solo](const std::string& text) { solo.OnChangeText(text); };
  Raised(BoardParts::Button(popup, "Btn_Load", "txt_join", {-1.8f, -1.5f}, kTouch, solo,
                            [&solo] { solo.OnPressedButtonLoadRoom(); }));
  Raised(BoardParts::Button(popup, "Btn_Close", "txt_close", {1.8f, -1.5f}, kTouch, solo,
                            [&solo] { solo.OnPressedButtonCloseCreateRoom(); }));
  solo.popupJoin = popup;
}

void RoomPopup(GameObject& panel, PVPMode_Solo& solo) {
  GameObject& popup = HangarParts::PopupPanel(panel, "Popup_RoomInfo", "txt_room", {8, 7});
  solo.masterCard = PlayerCardParts::Card(popup, "PVP_Player_Master", {-2, 0.6f, 0}, kPopupOrder);
  // The labels follow the order of ShowRoomBets, coins, gems, medals, and step down by 0.9: y is
  // 1.6, 0.7 and -0.2.
  for (std::size_t i = 0; i < solo.textRoomBets.size(); ++i)
    solo.textRoomBets[i] =
        HangarParts::Label(popup, "Stake_" + std::to_string(i), {1.6f, 1.6f - 0.9f * static_cast<float>(i)},
                           {3.6f, 0.7f}, 4.5f, kPopupOrder + 1);
  Raised(BoardParts::Button(popup, "Btn_Accept", "txt_confirm", {-1.8f, -2.4f}, kTouch, solo,
                            [&solo] { solo.OnPressedButtonAcceptJoinRoom(); }));
  Raised(BoardParts::Button(popup, "Btn_Close", "txt_close", {1.8f, -2.4f}, kTouch, solo,
                            [&solo] { solo.OnPressedButtonCloseRoom(); }));
  solo.popupRoom = popup;
}

}  // namespace

PVPMode_Solo& AddSoloPanel(GameObject& board, Board_PVPView& view) {
  GameObject& panel = SceneParts::Child("Panel_Solo", board);
  auto& solo = panel.AddComponent<PVPMode_Solo>();
  // The handlers that start the stage or read a room return at once while this is unset.
  solo.board = view;
  BoardParts::Text(panel, "Title", "txt_pvp_bet", {0, 4.4f}, 5);
  BetRow(panel, solo, Bet::Coins, "Bet_Coins", "Icon_Coin", 3.2f);
  BetRow(panel, solo, Bet::Gems, "Bet_Gems", "Icon_Gem", 2.0f);
  BetRow(panel, solo, Bet::Medals, "Bet_Medals", "Icon_PvpMedal", 0.8f);
  BoardParts::Button(
      panel, "Btn_CreateRoom", "txt_pvp_create_room", {0, -0.6f}, kTouch, solo,
      [&solo] { solo.OnPressedButtonCreateRoom(); }, kWideButton);
  BoardParts::Button(
      panel, "Btn_JoinRoom", "txt_pvp_join_room", {0, -1.9f}, kTouch, solo, [&solo] { solo.OnPressedButtonJoinRoom(); },
      kWideButton);
  BoardParts::Button(
      panel, "Btn_WorldRoom", "txt_pvp_world_duel", {0, -3.2f}, kTouch, solo,
      [&solo] { solo.OnPressedButtonJoinWorldRoom(); }, kWideButton);
  JoinPopup(panel, solo);
  RoomPopup(panel, solo);
  // Hangs on the board rather than the panel, so its visibility does not depend on the panel being
  // active.
  solo.popupNoStakes = RankOpeningParts::Notice(board, "Popup_NoStakes", "txt_pvp_bet", "txt_pvp_bet_notenough_desc");
  // Hidden only after everything is wired; when the panel is opened later, OnEnable closes both
  // popups.
  panel.SetActive(false);
  return solo;
}
