// The classic pass board's template: 30 level rows, the kill header, the footer and the
// collected-rewards display.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/events/battlepass/Board_BattlePass.h"
#include "game/events/battlepass_board/Board_BattlePassView.h"
#include "game/events/scene/PassTemplateParts.h"
#include "game/events/scene/PassTemplates.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

using PassTemplateParts::kHeaderOrder;
constexpr float kRowStep = 1.9f;

void Row(GameObject& list, Board_BattlePassView& board, int level) {
  GameObject& object = SceneParts::Child("Tab_BattlePass (" + std::to_string(level) + ")", list,
                                         {0, kRowStep * static_cast<float>(level), 0});
  PassTemplateParts::LevelRow(object, object.AddComponent<Tab_BattlePass>(), board);
}

void Header(GameObject& root, Board_BattlePassView& board) {
  GameObject& header = SceneParts::Child("Header", root, {0, 6.2f, -0.5f});
  SceneParts::Sprite(header, "Panel_Header", {9.4f, 4.6f}, kHeaderOrder);
  BoardParts::Text(header, "Title", "txt_battlepass", {0, 1.7f}, BoardParts::kTitleSize).SetSortingOrder(kHeaderOrder + 1);
  board.textLvMax = BoardParts::Text(header, "Level", "", {-3.4f, 0.5f}, BoardParts::kTitleSize, {1.6f, 1});
  board.textLvMax->SetSortingOrder(kHeaderOrder + 1);
  GameObject& bar = SceneParts::Child("Bar", header, {0.6f, 0.5f, -0.01f});
  SceneParts::Sprite(bar, "Bar_Back", {Board_BattlePassView::kBarWidth, 0.4f}, kHeaderOrder + 1);
  // The fill grows from the bar's left end: its picture is one unit wide, scaled along x.
  GameObject& fillAnchor = SceneParts::Child("FillAnchor", bar, {-Board_BattlePassView::kBarWidth / 2, 0, -0.01f});
  GameObject& fill = SceneParts::Child("Fill", fillAnchor);
  SceneParts::Sprite(SceneParts::Child("Picture", fill, {0.5f, 0, 0}), "Bar_Fill", {1, 0.4f}, kHeaderOrder + 2);
  board.processRenderer = fill;
  board.textKills = BoardParts::Text(header, "Kills", "", {0.6f, -0.3f}, BoardParts::kTextSize, {6, 0.7f});
  board.textKills->SetSortingOrder(kHeaderOrder + 1);
  board.textTimeReset = BoardParts::Text(header, "TimeReset", "", {0, -1.1f}, BoardParts::kTextSize, {8, 0.7f});
  board.textTimeReset->SetSortingOrder(kHeaderOrder + 1);
  PassTemplateParts::InfoButton(header, {-3.8f, 1.7f}, board, [&board] { board.OnPressedButtonOpenInfo(); }, kHeaderOrder);
  ButtonEvents& buy = BoardParts::Button(header, "Btn_BuyBattlePass", "txt_upgrade", {3.2f, 1.7f}, CampaignParts::kTouch, board,
                                        [&board] { board.OpenVipOffer(); });
  BoardParts::InFrontOf(buy, kHeaderOrder);
  board.btnBuyBattlePass = buy.gameObject();
  GameObject& purchased = SceneParts::Child("Purchased", header, {3.2f, 1.7f, -0.01f});
  BoardParts::Text(purchased, "Text", "txt_purchased", {0, 0}).SetSortingOrder(kHeaderOrder + 1);
  board.textPurchased = purchased;
}

void BuildBattlePassBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_BattlePassView>();
  board.rowStep = kRowStep;
  BoardParts::Panel(root, {9.4f, 17.4f});
  // The reached row sits at the view's origin near the bottom, the later levels above it.
  GameObject& view = SceneParts::Child("View", root, {0, -5.4f, 0});
  GameObject& list = SceneParts::Child("List", view);
  board.listParent = list;
  board.parentTabs = list;
  for (int level = 0; level < Board_BattlePass::kLevels; ++level) Row(list, board, level);
  Header(root, board);
  PassTemplateParts::FooterAndRewards(root, board);
  const PassTemplateParts::InfoStrip info = PassTemplateParts::Info(root, Board_BattlePass::kLevels, "txt_battlepass", "txt_bp_kills_info");
  board.popupInfo = *info.popup;
  board.parentInfoKills = *info.cells;
  root.SetActive(false);
}

}  // namespace

void RegisterBattlePassTemplate() { engine::Resources::RegisterTemplate("Boards/Board_BattlePass", BuildBattlePassBoard); }
