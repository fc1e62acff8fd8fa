// The classic pass board's template: 30 level rows in a drag view with the premium bonus above
// the last one, the kill header, the footer, the collected-rewards display and the premium
// gift popup.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/daily/scene/DailyParts.h"
#include "game/events/battlepass_board/Board_BattlePassView.h"
#include "game/events/scene/PassTemplateParts.h"
#include "game/events/scene/PassTemplates.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

using PassTemplateParts::kHeaderOrder;
using PassTemplateParts::kOrder;
constexpr float kRowStep = 1.9f;
// The rows' view between the header and the footer, in the board's frame.
constexpr float kViewY = -1.55f, kViewHeight = 10.9f;
// Row 0 sits just above the view's bottom edge; the premium bonus block tops the list.
constexpr float kFirstRowY = -kViewHeight / 2 + 1;
constexpr float kBonusHeight = 3;

float RowY(int level) { return kFirstRowY + kRowStep * static_cast<float>(level); }

void Row(GameObject& list, Board_BattlePassView& board, int level) {
  GameObject& object = SceneParts::Child("Tab_BattlePass (" + std::to_string(level) + ")", list, {0, RowY(level), 0});
  PassTemplateParts::LevelRow(object, object.AddComponent<Tab_BattlePass>(), board);
}

// The premium bonus above the last level: its picture and button grey until the last level.
void FreePremium(GameObject& list, Board_BattlePassView& board) {
  const float y = RowY(Board_BattlePass::kLevels - 1) + kRowStep / 2 + kBonusHeight / 2;
  GameObject& block = SceneParts::Child("ParentFreePremium", list, {0, y, 0});
  SceneParts::Sprite(block, "Panel_Header", {8.6f, kBonusHeight - 0.2f}, kOrder);
  board.grayRenderers.emplace_back(
      SceneParts::Sprite(SceneParts::Child("Icon", block, {-3, 0, -0.01f}), "Icon_Premium", {1.6f, 1.6f}, kOrder + 1));
  PassTemplateParts::Label(block, "Info", "txt_bp_free_premium", {0.4f, 0.6f}, BoardParts::kTextSize, {5, 1.2f},
                           kOrder + 2);
  ButtonEvents& claim = PassTemplateParts::Button(
      block, "Btn_GetFreePremium", "txt_claim", {0.4f, -0.7f}, board,
      [&board] { board.OnPressedButtonGetPremiumFree(); }, {2.8f, 0.9f}, kOrder + 1);
  board.btnGetFreePremium = claim.gameObject();
  board.grayRenderers.emplace_back(claim.GetComponent<engine::SpriteRenderer>());
  board.parentFreePremium = block;
  board.bonusHeight = kBonusHeight;
}

// The drag view of the rows: its list runs from the view's bottom edge to the top of the bonus.
void Rows(GameObject& root, Board_BattlePassView& board) {
  GameObject& view = SceneParts::Child("View", root, {0, kViewY, 0});
  const float bottom = -kViewHeight / 2, top = RowY(Board_BattlePass::kLevels - 1) + kRowStep / 2 + kBonusHeight;
  GameObject* port = nullptr;
  Quorlan::ScrollView& scroll =
      CampaignParts::DragView(view, port, {{9.4f, top - bottom}, {0, 0}}, {{9.4f, kViewHeight}, {0, 0}});
  scroll.boxContent->transform().SetLocalPosition({0, (top + bottom) / 2, 0});
  board.scrollView = scroll;
  // The rows alone under their parent: a row's level is its place among its siblings.
  GameObject& list = SceneParts::Child("List", *port);
  board.parentTabs = list;
  for (int level = 0; level < Board_BattlePass::kLevels; ++level) Row(list, board, level);
  FreePremium(*port, board);
}

void Header(GameObject& root, Board_BattlePassView& board) {
  GameObject& header = SceneParts::Child("Header", root, {0, 6.2f, -0.5f});
  SceneParts::Sprite(header, "Panel_Header", {9.4f, 4.6f}, kHeaderOrder);
  BoardParts::Text(header, "Title", "txt_battlepass", {0, 1.7f}, BoardParts::kTitleSize)
      .SetSortingOrder(kHeaderOrder + 1);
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
  PassTemplateParts::InfoButton(
      header, {-3.8f, 1.7f}, board, [&board] { board.OnPressedButtonOpenInfo(); }, kHeaderOrder);
  ButtonEvents& buy = BoardParts::Button(header, "Btn_BuyBattlePass", "txt_upgrade", {3.2f, 1.7f},
                                         CampaignParts::kTouch, board, [&board] { board.OpenVipOffer(); });
  BoardParts::InFrontOf(buy, kHeaderOrder);
  board.btnBuyBattlePass = buy.gameObject();
  GameObject& purchased = SceneParts::Child("Purchased", header, {3.2f, 1.7f, -0.01f});
  BoardParts::Text(purchased, "Text", "txt_purchased", {0, 0}).SetSortingOrder(kHeaderOrder + 1);
  board.textPurchased = purchased;
}

void BuildBattlePassBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_BattlePassView>();
  BoardParts::Panel(root, {9.4f, 17.4f});
  Rows(root, board);
  Header(root, board);
  PassTemplateParts::FooterAndRewards(root, board);
  const PassTemplateParts::InfoStrip info =
      PassTemplateParts::Info(root, Board_BattlePass::kLevels, "txt_battlepass", "txt_bp_kills_info");
  board.popupInfo = *info.popup;
  board.parentInfoKills = *info.cells;
  Popup_PremiumDailyRewards& premium = DailyParts::PremiumGift(root);
  premium.trial = false;  // the bonus gave the premium days already
  board.popupPremiumRewards = premium;
  root.SetActive(false);
}

}  // namespace

void RegisterBattlePassTemplate() {
  engine::Resources::RegisterTemplate("Boards/Board_BattlePass", BuildBattlePassBoard);
}
