#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/events/battlepass/Board_BattlePass.h"
#include "game/events/battlepass_board/Board_BattlePassView.h"
#include "game/events/scene/EventsTemplates.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

constexpr int kOrder = BoardParts::kPanelOrder + 10;
constexpr int kHeaderOrder = kOrder + 40;
constexpr float kRowStep = 1.9f;
constexpr float kColumnX = 2.2f;
constexpr int kShownRewards = 12;
const engine::Vector2 kBoxButton{1.7f, 1.7f};

GameObject& Marked(GameObject& parent, const std::string& name, const std::string& sprite, engine::Vector3 at, engine::Vector2 size,
                   int order) {
  GameObject& mark = SceneParts::Child(name, parent, at);
  SceneParts::Sprite(mark, sprite, size, order);
  mark.SetActive(false);
  return mark;
}

// One reward column of a row: the button with its box, glow, lock and taken mark.
struct Column {
  Box_Rewards* box;
  GameObject* glow;
  GameObject* lock;
  GameObject* taken;
};

Column RewardColumn(GameObject& row, Board_BattlePassView& board, const std::string& name, float x, std::function<void()> onClick) {
  ButtonEvents& button = BoardParts::Button(row, name, "", {x, 0}, CampaignParts::kTouch, board, std::move(onClick), kBoxButton);
  GameObject& object = button.gameObject();
  Column column{};
  column.glow = &Marked(object, "FxGet", "Fx_Glow", {0, 0, 0.05f}, {1.9f, 1.9f}, kOrder);
  column.box = &BoardParts::RewardCell(object, "Box_Rewards", {0, 0, -0.05f}, kOrder + 1);
  column.lock = &Marked(object, "Lock", "Icon_Lock", {0.55f, -0.55f, -0.3f}, {0.6f, 0.6f}, kOrder + 8);
  column.taken = &Marked(object, "Collected", "Icon_Tick", {0, 0, -0.3f}, {1, 1}, kOrder + 8);
  return column;
}

void Row(GameObject& list, Board_BattlePassView& board, int level) {
  GameObject& object = SceneParts::Child("Tab_BattlePass (" + std::to_string(level) + ")", list,
                                         {0, kRowStep * static_cast<float>(level), 0});
  auto& tab = object.AddComponent<Tab_BattlePass>();
  tab.textLevel = BoardParts::Text(object, "Level", "", {-3.6f, 0}, BoardParts::kTitleSize, {1.4f, 1});
  tab.textLevel->SetSortingOrder(kOrder + 2);
  const Column free = RewardColumn(object, board, "Btn_Free", -kColumnX + 0.6f, [&tab] { tab.OnPressedButtonFree(); });
  const Column vip = RewardColumn(object, board, "Btn_Vip", kColumnX + 0.6f, [&tab] { tab.OnPressedButtonPro(); });
  tab.allBtnRewards = {*free.box, *vip.box};
  tab.fxGetFree = *free.glow;
  tab.fxGetVip = *vip.glow;
  tab.lockFree = *free.lock;
  tab.lockVip = *vip.lock;
  tab.collectedFree = *free.taken;
  tab.collectedVip = *vip.taken;
  GameObject& freeButton = free.box->transform().parent()->gameObject();
  tab.videoFree = Marked(freeButton, "Video", "Icon_Video", {-0.55f, 0.55f, -0.3f}, {0.6f, 0.6f}, kOrder + 8);
  tab.skipVideo = Marked(freeButton, "SkipVideo", "Icon_SkipVideo", {-0.55f, 0.55f, -0.3f}, {0.6f, 0.6f}, kOrder + 8);
  GameObject& vipAuto = SceneParts::Child("VipAuto", freeButton, {0, 0.75f, -0.3f});
  BoardParts::Text(vipAuto, "Text", "txt_vip_auto", {0, 0}, 3, {2, 0.5f}).SetSortingOrder(kOrder + 9);
  vipAuto.SetActive(false);
  tab.textVipAuto = vipAuto;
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
  ButtonEvents& buy = BoardParts::Button(header, "Btn_BuyBattlePass", "txt_upgrade", {3.2f, 1.7f}, CampaignParts::kTouch, board,
                                        [&board] { board.OpenVipOffer(); });
  BoardParts::InFrontOf(buy, kHeaderOrder);
  board.btnBuyBattlePass = buy.gameObject();
  GameObject& purchased = SceneParts::Child("Purchased", header, {3.2f, 1.7f, -0.01f});
  BoardParts::Text(purchased, "Text", "txt_purchased", {0, 0}).SetSortingOrder(kHeaderOrder + 1);
  board.textPurchased = purchased;
}

void RewardsDisplay(GameObject& root, Board_BattlePassView& board) {
  GameObject& cover = SceneParts::Child("CoverRewards", root, {0, 0, -1});
  SceneParts::Sprite(cover, "Cover_Dark", {12, 20}, kHeaderOrder + 10);
  ButtonEvents& close = BoardParts::Button(cover, "Btn_Exit", "txt_ok", {0, -5}, CampaignParts::kTouch, board,
                                           [&board] { board.OnPressedButtonExitRewardCover(); });
  BoardParts::InFrontOf(close, kHeaderOrder + 10);
  cover.SetActive(false);
  board.coverRewards = cover;
  GameObject& rewards = SceneParts::Child("ParentRewards", root, {0, 0, -1.2f});
  for (int i = 0; i < kShownRewards; ++i)
    BoardParts::RewardCell(rewards, "Box_Rewards (" + std::to_string(i) + ")",
                              {1.8f * static_cast<float>(i % 4) - 2.7f, 2 - 2.2f * static_cast<float>(i / 4), 0}, kHeaderOrder + 12);
  rewards.SetActive(false);
  board.parentRewards = rewards;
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
  GameObject& footer = SceneParts::Child("Footer", root, {0, -7.8f, -0.5f});
  SceneParts::Sprite(footer, "Panel_Header", {9.4f, 1.6f}, kHeaderOrder);
  ButtonEvents& back = BoardParts::Button(footer, "Btn_Back", "txt_back", {-2.6f, 0}, CampaignParts::kTouch, board,
                                          [&board] { board.OnPressedButtonBack(); });
  BoardParts::InFrontOf(back, kHeaderOrder);
  RewardsDisplay(root, board);
  root.SetActive(false);
}

}  // namespace

void RegisterEventsTemplates() { engine::Resources::RegisterTemplate("Boards/Board_BattlePass", BuildBattlePassBoard); }
