#include "game/stage_boards/scene/StageBoardTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/shop/reborn/Board_Reborn_IAP.h"
#include "game/stage_boards/begin/Board_BeginView.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_boards/ingame/Board_Pause.h"
#include "game/stage_boards/reborn/Board_RebornView.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/rewards/List_Rewards.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kTouch = PhysicsLayers::touchControls;
constexpr Vector2 kPanelSize{9.4f, 12};
constexpr float kTitleY = 4.8f;
constexpr Vector2 kSmallButton{1.2f, 1.1f};
constexpr Vector2 kCornerButton{2, 0.9f};
constexpr Vector2 kSlotSize{2.6f, 2.6f};
constexpr float kSlotStep = 2.9f;
constexpr float kCardInset = 0.25f;  // between an ability card's frame and its name
constexpr int kGiftCells = 5;
constexpr float kGiftStep = 1.7f;

void Title(GameObject& root, const char* key) {
  BoardParts::Text(root, "Title", key, {0, kTitleY}, BoardParts::kTitleSize);
}

// The ship flies in under the get-ready board and waits there: the board sits high enough for
// the whole ship, its exhaust too, to show below it.
constexpr float kBeginLift = 2.2f;

Vector2 Lifted(Vector2 at) { return {at.x, at.y + kBeginLift}; }

void BuildBeginBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_BeginView>();
  BoardParts::Panel(SceneParts::Child("Panel", root, {0, kBeginLift, 0}), kPanelSize);
  BoardParts::Text(root, "Title", "txt_beginplay", Lifted({0, kTitleY}), BoardParts::kTitleSize);
  // The stage about to be played, with its mode.
  board.textStage = BoardParts::Text(root, "Stage", "", Lifted({0, 3.7f}));
  board.textInfo = BoardParts::Text(root, "Info", "", Lifted({0, 2.9f}));
  for (int slot = 0; slot < Board_BeginView::kSlots; ++slot) {
    const float x = (static_cast<float>(slot) - 1) * kSlotStep;
    auto& button = BoardParts::Button(
        root, "Slot_Ability" + std::to_string(slot), "", Lifted({x, 0.7f}), kTouch, board,
        [&board, slot] { board.OnPressedButtonSlot(slot); }, kSlotSize);
    GameObject& slotObject = button.gameObject();
    // A card-shaped picture: the name and nothing else on its face.
    slotObject.GetComponent<engine::SpriteRenderer>()->SetSprite(
        engine::Sprite::Named("Btn_AbilityCard" + std::to_string(slot)));
    // The name keeps clear of the card's frame: a two-word name goes on two lines.
    auto& name = *slotObject.transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>();
    name.SetRectSize({kSlotSize.x - 2 * kCardInset, kSlotSize.y});
    board.textAbilities[static_cast<std::size_t>(slot)] = name;
    GameObject& mark = SceneParts::Child("Selected", slotObject, {0, -1.1f, 0});
    SceneParts::Sprite(mark, "Mark_Selected", {0.6f, 0.6f}, BoardParts::kPanelOrder + 3);
    board.markSelected[static_cast<std::size_t>(slot)] = mark;
  }
  // "Picks left:" with its number just after it.
  BoardParts::Text(root, "ChanceLabel", "txt_chanceleft", Lifted({-0.4f, -1.4f}), BoardParts::kTextSize, {3.6f, 1});
  board.textChance = BoardParts::Text(root, "Chance", "", Lifted({1.1f, -1.4f}), BoardParts::kTextSize, {0.8f, 1});
  BoardParts::Button(root, "Btn_Play", "txt_play", Lifted({0, -3.8f}), kTouch, board,
                     [&board] { board.OnPressedButtonPlay(); });
  // Back in the top corner: the first stages' "I played before" sits under Play.
  BoardParts::Button(
      root, "Btn_Back", "txt_back", Lifted({-3.3f, kTitleY}), kTouch, board, [&board] { board.OnPressedButtonBack(); },
      kCornerButton);
  root.SetActive(false);
  // The first stages' "I played before", once the online boards have registered it.
  if (const engine::Template* playedBefore = engine::Resources::TryLoad("Boards/Popup_Common/SkipTutorial")) {
    engine::Transform& made = engine::Instantiate(*playedBefore, &root.transform())->transform();
    const engine::Vector3 at = made.localPosition();
    made.SetLocalPosition({at.x, at.y + kBeginLift, at.z});
  }
}

void BuildPauseBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_Pause>();
  // The stopped play field lies dimmed behind the board: nothing of it reads as still going.
  // The dim shares the panel's order, its band's lowest, and lies farther back than the panel.
  BoardParts::ModalDim(root, BoardParts::kPanelOrder + 1, kTouch);
  BoardParts::Panel(root, kPanelSize);
  BoardParts::TouchBlocker(root, kPanelSize, kTouch);  // a lesson's panel beneath takes no tap through it
  Title(root, "txt_pause");
  BoardParts::Text(root, "SpeedLabel", "txt_gamespeed", {0, 2.4f});
  BoardParts::Button(
      root, "Btn_Slower", "txt_minus", {-2.6f, 1}, kTouch, board, [&board] { board.OnPressedButtonSpeed(-1); },
      kSmallButton);
  board.textTimeScale = BoardParts::Text(root, "Speed", "", {0, 1}, BoardParts::kTitleSize, {3, 1.2f});
  BoardParts::Button(
      root, "Btn_Faster", "txt_plus", {2.6f, 1}, kTouch, board, [&board] { board.OnPressedButtonSpeed(1); },
      kSmallButton);
  engine::TextLabel& hint = BoardParts::Text(root, "SpeedHint", "txt_speedhint", {0, -0.6f});
  board.hintTimeScale = hint.gameObject();
  BoardParts::Button(root, "Btn_Restart", "txt_restart", {-2.1f, -2.3f}, kTouch, board,
                     [&board] { board.OnPressedButtonRestart(); });
  BoardParts::Button(root, "Btn_Home", "txt_home", {2.1f, -2.3f}, kTouch, board,
                     [&board] { board.OnPressedButtonHome(); });
  BoardParts::Button(root, "Btn_Resume", "txt_resume", {0, -3.8f}, kTouch, board,
                     [&board] { board.OnPressedButtonResume(); });
  root.SetActive(false);
}

void BuildRebornBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_RebornView>();
  BoardParts::Panel(root, kPanelSize);
  Title(root, "txt_reborn");
  BoardParts::Text(root, "Info", "txt_reborn_desc", {0, 3.4f});
  // The start items for the revive, where the campaign provides its panel.
  if (const engine::Template* items = engine::Resources::TryLoad(Panel_Items::kSelectItemsTemplate)) {
    GameObject* panel = engine::Instantiate(*items, &root.transform());
    panel->transform().SetLocalPosition({0, 1.9f, -0.1f});
  }
  // The price centred, its gem just before it: "Free" alone sits in the middle.
  auto& cost = BoardParts::Text(root, "Cost", "", {0, -0.3f}, BoardParts::kTitleSize, {3, 1.2f});
  board.textCost = cost;
  GameObject& gem = SceneParts::Child("Icon_Gem", root, {-1.2f, -0.3f, 0});
  SceneParts::Sprite(gem, "Icon_Gem", {0.8f, 0.8f}, BoardParts::kPanelOrder + 2);
  board.iconGems = gem;
  BoardParts::Button(root, "Btn_Continue", "txt_continue", {0, -1.6f}, kTouch, board,
                     [&board] { board.OnPressedButtonContinue(); });
  BoardParts::Button(root, "Btn_GiveUp", "txt_giveup", {0, -3.8f}, kTouch, board,
                     [&board] { board.OnPressedButtonGiveUp(); });
  GameObject* offer = engine::Instantiate(*engine::Resources::Load(Board_Reborn_IAP::kTemplate), &root.transform());
  offer->transform().SetLocalPosition({0, 0, -1});
  board.popupIAP = *offer;
  root.SetActive(false);
}

void BuildEndgameBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_Endgame>();
  BoardParts::Panel(root, kPanelSize);
  board.textTitle = BoardParts::Text(root, "Title", "", {0, kTitleY}, BoardParts::kTitleSize);
  // Every mode but a match shows the run's lines, its gifts and the ways on; a match shows its
  // own results in their place.
  GameObject& results = SceneParts::Child("Results", root);
  board.parentResults = results;
  struct Line {
    const char* name;
    const char* key;
    float y;
    engine::Ref<engine::TextLabel>& value;
  };
  for (const Line& line :
       {Line{"Kills", "txt_kills", 3.3f, board.textKills}, Line{"Stars", "txt_stars", 2.3f, board.textStars},
        Line{"Coins", "txt_coins", 1.3f, board.textCoins}}) {
    BoardParts::Text(results, std::string(line.name) + "Label", line.key, {-1.8f, line.y}, BoardParts::kTextSize,
                     {4, 1});
    line.value = BoardParts::Text(results, line.name, "", {2, line.y}, BoardParts::kTextSize, {3, 1});
  }
  // The gifts granted (star missions, a special mode's rewards), one cell each, hidden until granted,
  // under a heading of their own: they are paid on top of the run's coins above.
  GameObject& giftsLabel = BoardParts::Text(results, "GiftsLabel", "txt_rewards", {0, 0.2f}, BoardParts::kTextSize,
                                            {6, 0.7f}).gameObject();
  giftsLabel.SetActive(false);
  board.labelGifts = giftsLabel;
  GameObject& gifts = SceneParts::Child("Gifts", results, {0, -1.4f, -0.1f});
  for (int cell = 0; cell < kGiftCells; ++cell) {
    const float x = kGiftStep * (static_cast<float>(cell) - (kGiftCells - 1) / 2.f);
    Box_Rewards& gift =
        BoardParts::RewardCell(gifts, "Gift (" + std::to_string(cell) + ")", {x, 0, 0}, BoardParts::kPanelOrder + 2);
    gift.gameObject().SetActive(false);
  }
  auto& row = gifts.AddComponent<List_Rewards>();
  row.boxSize = 1.5f;
  row.spacing = kGiftStep - row.boxSize;
  row.length = kPanelSize.x - 1;
  board.parentGifts = gifts;
  BoardParts::Button(results, "Btn_Replay", "txt_replay", {-2.1f, -3.8f}, kTouch, board,
                     [&board] { board.OnPressedButtonReplay(); });
  BoardParts::Button(results, "Btn_Continue", "txt_continue", {2.1f, -3.8f}, kTouch, board,
                     [&board] { board.OnPressedButtonContinue(); });
  // The match results take the panel under the title, laid out in the board's own coordinates.
  GameObject& pvp = SceneParts::Child("PvP", root);
  pvp.SetActive(false);
  board.parentPvP = pvp;
  root.SetActive(false);
}

}  // namespace

void RegisterStageBoardTemplates() {
  engine::Resources::RegisterTemplate("Boards/Board_Begin", BuildBeginBoard);
  engine::Resources::RegisterTemplate("Boards/Board_Pause", BuildPauseBoard);
  RegisterRebornOfferTemplate();
  engine::Resources::RegisterTemplate("Boards/Board_Reborn", BuildRebornBoard);
  engine::Resources::RegisterTemplate("Boards/Board_Endgame", BuildEndgameBoard);
}
