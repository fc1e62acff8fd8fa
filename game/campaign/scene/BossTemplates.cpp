/*
 * Builds the boss list and the boss fight board as trees of objects, and hands each board's
 * component references to the parts it works with. Buttons call back into those components through
 * captured references, so the components have to live as long as their buttons. Both builders end
 * by switching their root off, so a built board stays hidden until something activates it.
 */
#include "game/campaign/scene/BossTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/campaign/boss_boards/Board_FightBossView.h"
#include "game/campaign/boss_boards/Board_SelectBossView.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/records/fight_boss/Board_SelectBoss.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/effects/UIShowAnimation.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

// Base draw order for the parts on both boards, ten above the panel so that they are not hidden by
// it.
constexpr int kOrder = BoardParts::kPanelOrder + 10;
constexpr int kRewardCells = 4;
// A tab is 2.1 high, so this step leaves a gap of 0.3 between neighbours.
constexpr float kTabStep = 2.4f;

// For example, "Tab_Boss" with 3 gives "Tab_Boss (3)".
std::string Numbered(const char* name, int index) { return std::string(name) + " (" + std::to_string(index) + ")"; }

// The position serves three ends: the boss index, the number in the icon's name, and the height in
// the list. Position 2 shows "Boss_2" at height 4.8.
void Tab(GameObject& list, Board_SelectBossView& board, int position) {
  GameObject& object =
      SceneParts::Child(Numbered("Tab_Boss", position), list, {0, kTabStep * static_cast<float>(position), 0});
  auto& tab = object.AddComponent<Tab_Boss>();
  tab.indexBoss = position;
  ButtonEvents& button = BoardParts::Button(object, "Btn_Fight", "", {0, 0}, CampaignParts::kTouch, board,
                                            [&tab] { tab.OnPressedButtonFight(); }, {8.6f, 2.1f});
  // The button's picture stands in as the tab's background, so the tab can change it later without
  // searching for it.
  tab.bgRenderer = CampaignParts::ButtonPicture(button.gameObject());
  tab.btnIconRenderer = SceneParts::Sprite(SceneParts::Child("Icon", object, {-3.4f, 0, -0.05f}),
                                           "Boss_" + std::to_string(position), {1.6f, 1.6f}, kOrder);
  tab.textBossName = BoardParts::Text(object, "Name", "", {-0.6f, 0.5f}, BoardParts::kTextSize, {3.8f, 0.7f});
  tab.textBossName->SetSortingOrder(kOrder);
  tab.textBossPower = BoardParts::Text(object, "Power", "", {-0.6f, -0.3f}, BoardParts::kTextSize, {3.8f, 0.7f});
  tab.textBossPower->SetSortingOrder(kOrder);
  GameObject& rewards = SceneParts::Child("Rewards", object, {2.7f, 0, -0.05f});
  // At half scale the four cells, placed at -2.55, -0.85, 0.85 and 2.55, reach only about 1.3 to
  // each side of x 2.7 and stay inside the tab.
  rewards.transform().SetLocalScale({0.5f, 0.5f, 1});
  for (int cell = 0; cell < kRewardCells; ++cell)
    BoardParts::RewardCell(rewards, Numbered("Box_Rewards", cell), {1.7f * static_cast<float>(cell) - 2.55f, 0, 0},
                           kOrder + 1);
  // The cover draws at +8 and its words at +9, above the icon, the texts and the reward cells at
  // +1, so a covered tab is dimmed as a whole. It starts hidden.
  GameObject& cover = SceneParts::Child("Cover", object, {0, 0, -0.2f});
  SceneParts::Sprite(cover, "Cover_Lock", {8.6f, 2.1f}, kOrder + 8).SetColor(BoardParts::kCoverColor);
  tab.textCover = BoardParts::Text(cover, "Text", "", {0, 0}, BoardParts::kTextSize, {8, 0.8f});
  tab.textCover->SetSortingOrder(kOrder + 9);
  cover.SetActive(false);
}

}  // namespace

void BuildSelectBossBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_SelectBossView>();
  board.interestWatch = root.AddComponent<InterestBuffWatch>();
  BoardParts::Panel(root, {9.4f, 17});
  BoardParts::Text(root, "Title", "txt_selectboss", {0, 7.6f}, BoardParts::kTitleSize).SetSortingOrder(kOrder + 20);
  // The chosen tab sits at the view's origin near the bottom, the later bosses above it; the
  // player drags the list within the panel.
  GameObject& view = SceneParts::Child("View", root, {0, -5.2f, 0});
  // Tab 0 sits at the view's origin, so both boxes are shifted up to begin half a step below it.
  // The visible box has its centre at 5.35 and runs from -1.2 to 11.9.
  constexpr float kListHeight = kTabStep * Board_SelectBoss::kTabs, kVisible = 13.1f;
  GameObject* port = nullptr;
  Quorlan::ScrollView& scroll =
      CampaignParts::DragView(view, port, {{9.4f, kListHeight}, {0, kListHeight / 2 - kTabStep / 2}},
                              {{9.4f, kVisible}, {0, kVisible / 2 - kTabStep / 2}});
  // DragView has set the port by now; before that call the pointer is null.
  GameObject& list = *port;
  board.scrollView = scroll;
  board.listParent = list;
  // The tabs hang directly off the port, so the object that is dragged is also the one that holds
  // them.
  board.parentTabs = list;
  for (int position = 0; position < Board_SelectBoss::kTabs; ++position) Tab(list, board, position);
  BoardParts::Button(root, "Btn_Back", "txt_back", {-3, -7.7f}, CampaignParts::kTouch, board,
                     [&board] { board.OnPressedButtonBack(); });
  root.SetActive(false);
}

void BuildFightBossBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_FightBossView>();
  board.interestWatch = root.AddComponent<InterestBuffWatch>();
  BoardParts::Panel(root, {9.4f, 15});
  BoardParts::Text(root, "Title", "txt_fightboss", {0, 6.4f}, BoardParts::kTitleSize);
  GameObject& pictures = SceneParts::Child("BossPictures", root, {0, 3, 0});
  board.parentBossPictures = pictures;
  // One picture per boss, added in boss order, so a child's place under the parent equals its boss
  // index. All start hidden.
  for (int boss = 0; boss < Board_SelectBoss::kTabs; ++boss) {
    GameObject& picture = SceneParts::Child("Boss_" + std::to_string(boss), pictures);
    SceneParts::Sprite(picture, "Boss_" + std::to_string(boss), {3.6f, 3.6f}, kOrder);
    picture.AddComponent<UIShowAnimation>();
    picture.SetActive(false);
  }
  board.textBossName = BoardParts::Text(root, "Name", "", {0, 0.6f}, BoardParts::kTitleSize, {8.6f, 1});
  GameObject& rewards = SceneParts::Child("Rewards", root, {0, -1.4f, 0});
  board.parentRewards = rewards;
  // The cells stand at -3.6, -1.2, 1.2 and 3.6, centred under the boss's name.
  for (int cell = 0; cell < kRewardCells; ++cell)
    BoardParts::RewardCell(rewards, Numbered("Box_Rewards", cell), {2.4f * static_cast<float>(cell) - 3.6f, 0, 0},
                           kOrder);
  ButtonEvents& play = BoardParts::Button(root, "Btn_Play", "", {0, -4}, CampaignParts::kTouch, board,
                                          [&board] { board.OnPressedButtonPlay(); }, {4.4f, 1.4f});
  // The play button is made without a caption, so the board keeps both its picture and its label
  // to fill in.
  board.btnPlayRenderer = CampaignParts::ButtonPicture(play.gameObject());
  board.textPlay = CampaignParts::ButtonCaption(play.gameObject());
  BoardParts::Button(root, "Btn_Back", "txt_back", {-3, -6.3f}, CampaignParts::kTouch, board,
                     [&board] { board.OnPressedButtonBack(); });
  root.SetActive(false);
}
