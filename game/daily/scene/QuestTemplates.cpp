// "Boards/Board_Quest" with its ten rows, key counters, box buttons and all-clear area, and
// "Boards/Board_QuestRewards" with its three boxes, open buttons and reward cover.
#include <string>

#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/daily/quest_board/Board_QuestView.h"
#include "game/daily/questrewards_board/Board_QuestRewards.h"
#include "game/daily/scene/DailyParts.h"
#include "game/daily/scene/DailyTemplates.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using namespace DailyParts;

namespace {

// Rows are laid out 2.15 apart at full size and shown at half size; they scroll between the
// key-box buttons and the all-clear area.
constexpr float kRowsScale = 0.5f;
// A row's Go, Collect and video buttons share one place at the row's right end.
constexpr float kButtonX = 6.8f;
// Measured before the rows' half scale, so a button shows 1.4 by 0.65 on the board. Centred at
// 6.8, it spans 5.4 to 8.2 and stays inside the 17-wide row, whose right edge is at 8.5.
constexpr engine::Vector2 kButtonSize = {2.8f, 1.3f};
// In board units, not row units: the window is 7.6 high. Rows 2.15 apart take 1.075 each once
// halved, so about seven show at a time and the rest need the scroll.
constexpr float kRowsTop = 2.9f, kRowsBottom = -4.7f;
constexpr int kNoticeOrder = BoardParts::kPanelOrder + 40;  // the shared notice's panel

// A row's button keeps its caption readable at the rows' half size.
ButtonEvents& RowCaption(ButtonEvents& button) {
  engine::TextLabel& caption = CampaignParts::ButtonCaption(button.gameObject());
  // Dividing by the scale cancels it: at 0.5 both limits double here and come out on the board at
  // the sizes the constants name. Changing kRowsScale therefore leaves these captions readable,
  // while the literal text sizes in Row shrink or grow with it.
  caption.SetFontSizeMin(BoardParts::kSmallestCaptionSize / kRowsScale);
  caption.SetFontSizeMax(BoardParts::kTextSize / kRowsScale);
  return button;
}

// Builds one row with its parts stored in the row's fields. The callbacks capture references to
// components, not to this function's locals, so they stay usable after it returns for as long as
// the row and the board live.
void Row(GameObject& parent, Board_QuestView& board, int position) {
  // The parent's origin is the top of the list and rows hang down from it. With 2.15 between rows,
  // row 0 is centred at -1.575 and row 1 at -3.725, which leaves a small gap above the first
  // frame.
  const float y =
      -(0.5f + Board_QuestView::kRowDistance / 2) - Board_QuestView::kRowDistance * static_cast<float>(position);
  GameObject& root = SceneParts::Child("Quest_Bar (" + std::to_string(position) + ")", parent, {0, y, 0});
  auto& row = root.AddComponent<Quest_Bar>();
  // A dark row with a light frame, as the other boards' rows: its white words read on it.
  SceneParts::Sprite(root, "Panel_QuestRow", {17, 2}, kOrder).SetDrawMode(engine::SpriteDrawMode::Sliced);
  row.textName = Label(root, "Name", {-4.2f, 0.55f}, 7, {8.4f, 0.9f});
  // The step's words keep inside the row's frame at its left, over the progress bar.
  row.textInfo = Label(root, "Info", {-3.7f, -0.3f}, 6, {8.4f, 0.7f});
  row.textProgress = Label(root, "Progress", {3.5f, 0.55f}, 6.2f, {3.2f, 0.8f});
  // The bar grows rightwards from the row's left under the step's words, clear of the buttons.
  GameObject& bar = SceneParts::Child("Progress", root, {-7.9f, -0.78f, -0.01f});
  // The fill is 1 wide and centred at 0.5, so its left edge lies on the bar's own origin. Scaling
  // the bar on x then moves just the right end: a scale of 3 covers -7.9 to -4.9.
  SceneParts::Sprite(SceneParts::Child("Fill", bar, {0.5f, 0, 0}), "Bar_Fill", {1, 0.25f}, kOrder + 1);
  row.progressBar = bar.transform();
  for (int slot = 0; slot < 2; ++slot) {
    GameObject& key =
        SceneParts::Child("KeyReward" + std::to_string(slot + 1), root, {slot == 0 ? -0.6f : 0.3f, 0, -0.1f});
    // The key's icon and count shrink together here, on top of the rows' scale: the count's 18.5
    // becomes about 6.5 in the row and about 3.2 on the board.
    key.transform().SetLocalScale({0.35f, 0.35f, 1});
    auto& icon = SceneParts::Sprite(SceneParts::Child("Icon", key), "Key_0", {2.2f, 2.2f}, kOrder + 2);
    engine::TextLabel& count = Label(key, "Count", {0, -1.4f}, 18.5f, {3, 1.4f}, kOrder + 2);
    (slot == 0 ? row.keyReward1 : row.keyReward2) = key.transform();
    (slot == 0 ? row.keyIcon1 : row.keyIcon2) = icon;
    (slot == 0 ? row.textKeyReward1 : row.textKeyReward2) = count;
  }
  // Replaces the place the loop gave the first key. At 4.2 its icon ends near 4.6, just left of
  // the buttons, which begin at 5.4. The second key stays at 0.3.
  row.keyReward1->SetLocalPosition({4.2f, 0, -0.1f});
  row.btnGo = RowCaption(Btn(
                             root, "Btn_Go", "txt_go", {kButtonX, 0}, board, [&row] { row.OnPressedButtonQuestGo(); },
                             kButtonSize))
                  .gameObject();
  row.btnCollect = RowCaption(Btn(
                                  root, "Btn_Collect", "txt_collect", {kButtonX, 0}, board,
                                  [&row] { row.OnPressedButtonQuestCollect(); }, kButtonSize))
                       .gameObject();
  // Runs the same handler as Collect, so the row itself has to tell a plain collect from one that
  // needs a video. The caption starts empty and is kept in textVideo to be filled later.
  ButtonEvents& video = RowCaption(Btn(
      root, "Btn_Video", "", {kButtonX, 0}, board, [&row] { row.OnPressedButtonQuestCollect(); }, kButtonSize));
  row.btnVideo = video.gameObject();
  row.textVideo = CampaignParts::ButtonCaption(video.gameObject());
  // A child of the row and not of the video button, placed over the button's top left corner.
  // Hiding the button does not hide the mark, so it has to be switched separately.
  GameObject& premium = SceneParts::Child("Premium", root, {kButtonX - 1.3f, 0.6f, -0.2f});
  SceneParts::Sprite(premium, "Mark_Premium", {0.6f, 0.6f}, kOrder + 20);
  row.objPremium = premium;
  row.pointCollect = root.transform();
  // Go, Collect and video overlap exactly, so all start hidden and at most one of them should be
  // turned on at a time.
  for (const auto& part : {row.btnGo, row.btnCollect, row.btnVideo, row.objPremium}) part->SetActive(false);
  // Only the top row gets this button. It calls the board rather than the row, and the board has a
  // single field for its picture, which a second button would overwrite.
  if (position == 0) {
    ButtonEvents& watch = Btn(root, "Btn_WatchVideo", "txt_watch", {3.6f, -0.5f}, board,
                              [&board] { board.GoWatchVideo(); }, {2.2f, 0.8f});
    RowCaption(watch);
    board.btnWatchVideoRenderer = CampaignParts::ButtonPicture(watch.gameObject());
  }
}

// Builds the quest board and hands its parts to the view, which fills in the changing texts. The
// same box index picks the button, the key count, the free-opening time and the argument of
// OnPressedButtonOpenBox, so these must stay in step.
void BuildQuestBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_QuestView>();
  BoardParts::Panel(root, {9.6f, 14});
  Label(root, "Title", {0, 6.4f}, 6, {8, 0.9f}, kOrder, "txt_quest");
  board.textTimeReset = Label(root, "TimeReset", {0, 5.7f}, 3.5f);
  for (int box = 0; box < 3; ++box) {
    const float x = -3 + 3 * static_cast<float>(box);
    // The box's picture at the left of its button, the word saying what a tap does at the right.
    ButtonEvents& open = Btn(root, "Btn_Box" + std::to_string(box), "txt_open", {x, 4.65f}, board,
                             [&board, box] { board.OnPressedButtonOpenBox(box); }, {2.4f, 1.2f});
    SceneParts::Sprite(SceneParts::Child("Box", open.gameObject(), {-0.65f, 0, -0.05f}),
                       "Chest_Key_" + std::to_string(box), {0.9f, 0.9f}, kOrder + 4);
    engine::TextLabel& caption = CampaignParts::ButtonCaption(open.gameObject());
    // The picture covers -1.1 to -0.2 of the button. A caption 1.3 wide centred at 0.45 runs from
    // -0.2 to 1.1, so the two meet without overlapping. The caption's depth is kept as the button
    // set it.
    caption.transform().SetLocalPosition({0.45f, 0, caption.transform().localPosition().z});
    caption.SetRectSize({1.3f, 1});
    board.allBtnOpen[static_cast<std::size_t>(box)] = open.gameObject().transform();
    board.textCountKeys[static_cast<std::size_t>(box)] =
        Label(root, "Keys" + std::to_string(box), {x, 3.73f}, 3.5f, {2.6f, 0.6f});
    BoardParts::LabelBefore(*board.textCountKeys[static_cast<std::size_t>(box)], "txt_keys", 1.2f);  // "Keys 3/30"
    board.textTimeOpenFree[static_cast<std::size_t>(box)] =
        Label(root, "TimeFree" + std::to_string(box), {x, 3.1f}, 3, {2.6f, 0.7f});
  }
  const HangarParts::ScrollParts list = HangarParts::ScrollList(root, "Scroll", kRowsTop, kRowsBottom);
  // Starts at the window's top edge, since the rows lie at negative heights below it. At half
  // scale a row is 8.5 wide, so the shift left puts it between -4.65 and 3.85 on a panel reaching
  // 4.8 either way.
  GameObject& rows = SceneParts::Child("ParentQuests", *list.viewPort, {-0.4f, kRowsTop, 0});
  rows.transform().SetLocalScale({kRowsScale, kRowsScale, 1});
  for (int p = 0; p < Board_Quest::QuestCount; ++p) Row(rows, board, p);
  // Comes after the loop so that the rows and their parts already exist under this object.
  HangarParts::MaskedInside(rows);
  auto& inView = list.area.scrollView->gameObject().AddComponent<CellsInView>();
  inView.cells = rows.transform();
  inView.withParts = true;
  board.parentQuests = rows.transform();
  board.scroll = list.area;
  board.boxContent = *list.content;
  // Lies in the middle of the rows' window, so it is meant to show in place of the rows and starts
  // hidden.
  GameObject& clear = SceneParts::Child("QuestClear", root, {0, 0, 0});
  board.textQuestClearLabel = Label(clear, "Text", {0, 0}, 4.5f, {8, 2});
  clear.SetActive(false);
  board.textQuestClear = clear;
  GameObject& area = SceneParts::Child("ParentCollect", root, {0, -5.3f, 0});
  // "Remaining: 7", then the keys clearing them all pays ("Reward 10"), then their Collect.
  board.textRemainLabel = Label(area, "RemainLabel", {-3.3f, 0}, 3.5f, {2.2f, 0.6f});
  board.textRemainCount = Label(area, "RemainCount", {-1.7f, 0}, 3.5f, {0.8f, 0.6f});
  board.textCAQKeys = Label(area, "Keys", {0.3f, 0}, 3.5f, {3, 0.6f});
  BoardParts::LabelBefore(*board.textCAQKeys, "txt_quest_reward", 1.7f);
  ButtonEvents& all = Btn(area, "Btn_CAQCollect", "txt_collect", {3.2f, 0}, board,
                          [&board, &area] { board.OnPressedButtonCAQCollect(&area.transform()); }, {2.6f, 1});
  board.iconCAQCollect = CampaignParts::ButtonPicture(all.gameObject());
  // Shares the Collect button's place and sorts above it, marking the all-clear reward as taken.
  GameObject& done = SceneParts::Child("CAQCompleted", area, {3.2f, 0, -0.2f});
  SceneParts::Sprite(done, "Mark_Collected", {0.8f, 0.8f}, kOrder + 20);
  board.textCAQCompleted = done;
  board.parentCollect = area;
  Btn(root, "Btn_Back", "txt_back", {0, -6.4f}, board, [&board] { board.OnPressedButtonBack(); });
  root.SetActive(false);
}

// Builds the box-opening board. The reward cover and the key purchase are made once here and
// switched on and off, so their starting state matters as much as their place.
void BuildQuestRewards(GameObject& root) {
  auto& board = root.AddComponent<Board_QuestRewards>();
  BoardParts::Panel(root, {9.6f, 14});
  Label(root, "Title", {0, 6.2f}, 6, {8, 0.9f}, kOrder, "txt_keybox");
  for (int box = 0; box < 3; ++box) {
    // The three boxes lie on one spot and would cover each other, so the view has to choose which
    // one shows.
    GameObject& object = SceneParts::Child("Box" + std::to_string(box), root, {0, 2.4f, 0});
    SceneParts::Sprite(object, "Chest_Key_" + std::to_string(box), {4, 4}, kOrder);
    board.allBoxes[static_cast<std::size_t>(box)] = object;
  }
  board.textKeyCount = Label(root, "KeyCount", {0, -0.3f}, 4.5f);
  ButtonEvents& now =
      Btn(root, "Btn_OpenNow", "", {-2.2f, -2.2f}, board, [&board] { board.OnPressedButtonOpenNow(); }, {4, 1.5f});
  // Here the index means the way of opening, 0 for at once and 1 for free, unlike the quest
  // board's allBtnOpen, where it is the box.
  board.allBtnOpen[0] = now.gameObject().transform();
  board.textLabelBtnOpenNow2 = CampaignParts::ButtonCaption(now.gameObject());
  // While keys are missing the button reads in two lines: what opening costs in keys, in its
  // dark and blue words on a light plate, over the price in gems (the caption's own gem).
  GameObject& gem = SceneParts::Child("Gem", now.gameObject(), {0, 0.33f, -0.1f});
  SceneParts::Sprite(gem, "Plate_White", {3.7f, 0.62f}, kOrder + 3).SetColor({1, 0.96f, 0.88f, 1});
  // This field holds the light plate, not a gem picture. The label over it is a sibling under the
  // button, so switching the plate off leaves the label showing.
  board.gemIcon = gem;
  board.textLabelBtnOpenNow = Label(now.gameObject(), "Label", {0, 0.33f}, 3.5f, {3.6f, 0.6f}, kOrder + 2);
  BoardParts::ShrinkToFit(*board.textLabelBtnOpenNow, 3);
  ButtonEvents& free =
      Btn(root, "Btn_OpenFree", "", {2.2f, -2.2f}, board, [&board] { board.OnPressedButtonOpenFree(); }, {4, 1.3f});
  board.allBtnOpen[1] = free.gameObject().transform();
  board.textLabelOpenFree = CampaignParts::ButtonCaption(free.gameObject());
  board.btnFreeRenderer = CampaignParts::ButtonPicture(free.gameObject());
  board.textTimeOpenFree = Label(root, "TimeOpenFree", {2.2f, -3.3f}, 3, {4, 0.6f});
  // The first mark belongs to the free button, so its offset counts from there, landing at 3.8,
  // -1.8 on the board, and it disappears with the button. The second hangs on the board itself and
  // needs its own switching.
  for (int mark = 0; mark < 2; ++mark) {
    GameObject& skip = SceneParts::Child("SkipVideo" + std::to_string(mark), mark == 0 ? free.gameObject() : root,
                                         {1.6f, 0.4f, -0.2f});
    SceneParts::Sprite(skip, "Mark_SkipVideo", {0.35f, 0.35f}, kOrder + 6);
    skip.SetActive(false);
    (mark == 0 ? board.skipVideo : board.skipVideo2) = skip;
  }
  // This cover and the loading one sort just below kCoverOrder, loading above busy, so the reward
  // cover still draws over both.
  GameObject& busy = SceneParts::Child("CoverUi", root, {0, 0, -2.5f});
  SceneParts::Sprite(busy, "Cover_Clear", {11, 14}, kCoverOrder - 5);
  busy.SetActive(false);
  board.coverUi = busy;
  GameObject& loading = SceneParts::Child("Loading", root, {0, 0, -2.6f});
  SceneParts::Sprite(loading, "Cover_Loading", {11, 14}, kCoverOrder - 4).SetColor({0, 0, 0, 0.4f});
  loading.SetActive(false);
  board.loadingObject = loading;
  // The missing keys and their price, drawn on the shared notice between its text and buttons.
  GameObject& buy = SceneParts::Child("BoxKeyBuy", root, {0, -0.35f, -31});
  // Sorted from the notice's order, not this board's, or the notice's panel would hide it. The
  // cell and the price share one parent, so keyBuyGroup shows or hides them together.
  board.boxKeyBuy = BoardParts::RewardCell(buy, "Cell", {-0.9f, 0, 0}, kNoticeOrder + 4);
  board.boxKeyBuy->transform().SetLocalScale({0.6f, 0.6f, 1});
  board.textPriceKeys = Label(buy, "Price", {0.8f, 0}, 4, {2.4f, 0.8f}, kNoticeOrder + 4);
  buy.SetActive(false);
  board.keyBuyGroup = buy;
  Btn(root, "Btn_Back", "txt_back", {0, -6.2f}, board, [&board] { board.OnPressedButtonBack(); });
  const Cover cover = RewardCover(root, 18, board, [&board] { board.OnPressedButtonExitRewardCover(); });
  board.coverRewards = *cover.cover;
  board.listRewards = *cover.list;
  // The cover's own close button doubles as the collect button, so pressing it runs
  // OnPressedButtonExitRewardCover.
  board.btnCollect = *cover.close;
  // A child of the cover, so closing the cover takes it away too. It starts hidden at the cover's
  // centre, with its icon sorted four above the button.
  ButtonEvents& bonus = Btn(
      *cover.cover, "Btn_BonusVideo", "", {0, 0}, board, [&board] { board.OnPressedButtonBonusWatchAds(); },
      {1.2f, 1.2f}, kCoverOrder + 8);
  SceneParts::Sprite(SceneParts::Child("Video", bonus.gameObject(), {0, 0, -0.05f}), "Icon_Video", {0.6f, 0.6f},
                     kCoverOrder + 12);
  bonus.gameObject().SetActive(false);
  board.btnBonusVideo = bonus.gameObject();
  root.SetActive(false);
}

}  // namespace

// Has to run before either board is loaded by its name. Both builders leave their root switched
// off, so whoever creates a board must also activate it.
void RegisterQuestTemplates() {
  engine::Resources::RegisterTemplate(std::string(kQuestTemplate), BuildQuestBoard);
  engine::Resources::RegisterTemplate(std::string(kQuestRewardsTemplate), BuildQuestRewards);
}
