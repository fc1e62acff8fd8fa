// "Boards/Board_Vip" with its figures, previews, benefit lines, reward cells and buttons, and
// "Boards/Popup_Common/Popup_HolidayGift" with its three boxes, six headers and reward cover.
#include <string>

#include "engine/core/Resources.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/daily/holiday_popup/Popup_HolidayGiftView.h"
#include "game/daily/scene/DailyParts.h"
#include "game/daily/scene/DailyTemplates.h"
#include "game/daily/vip_board/Board_VipView.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

using engine::GameObject;
using namespace DailyParts;

namespace {

// Levels run from 0 to 6, which makes seven figures, but level 0 has no benefits page, so there
// are six previews. kPreviews has to agree with the view's page index, which runs from 0 to 5.
constexpr int kFigures = 7, kPreviews = 6, kHeaders = 6, kBoxes = 3;

// Makes the parts and hands them to the fields of Board_VipView, which writes the texts and button
// states left blank here once it is enabled. The button handlers capture the board by reference;
// that holds because the component sits on the same root that carries the buttons.
void BuildVip(GameObject& root) {
  auto& board = root.AddComponent<Board_VipView>();
  // VIP opens over the home board: its panel hides the home board's parts under it and keeps
  // their taps off (made first, so VIP's own buttons take theirs).
  constexpr engine::Vector2 kPanelSize{9.6f, 15};  // past the home board's panel, which it hides
  // Four orders below kOrder, so the panel stays behind the figures and previews drawn at kOrder.
  BoardParts::Panel(root, kPanelSize).SetSortingOrder(kOrder - 4);
  BoardParts::TouchBlocker(root, kPanelSize, CampaignParts::kTouch);
  GameObject& figures = SceneParts::Child("Figures", root, {-3, 5.4f, 0});
  // The view finds a figure by its place among the children, not by its name, so they must be made
  // in level order: child 3 is level 3.
  for (int level = 0; level < kFigures; ++level)
    SceneParts::Sprite(SceneParts::Child("Vip" + std::to_string(level), figures), "Vip_" + std::to_string(level),
                       {1.4f, 1.4f}, kOrder);
  board.parentFigures = figures.transform();
  board.textLevel = Label(root, "Level", {-3, 4.5f}, 4, {2, 0.6f});
  BoardParts::LabelBefore(*board.textLevel, "txt_vip", 1);  // "VIP 0", "VIP II"
  board.textProgress = Label(root, "Progress", {1.2f, 5.7f}, 3.5f, {5, 0.6f});
  // The x is the bar's left end: the centre 1.2, shared with the progress text, less half of
  // kBarWidth (5.76 / 2 = 2.88), which gives -1.68. The view later changes the x scale alone, up
  // to 5.76, so a change of kBarWidth needs this offset changed too.
  GameObject& bar = SceneParts::Child("Bar", root, {1.2f - 2.88f, 5.1f, -0.01f});
  SceneParts::Sprite(bar, "Bar_Fill", {1, 0.3f}, kOrder + 1);
  board.progressBar = bar.transform();
  board.textTip = Label(root, "Tip", {1.2f, 4.5f}, 3, {5.6f, 0.6f});
  GameObject& previews = SceneParts::Child("Previews", root, {0, 3.2f, 0});
  // Names start at 1 but child places start at 0: Preview1 is child 0, the one the view shows for
  // page index 0.
  for (int level = 1; level <= kPreviews; ++level)
    SceneParts::Sprite(SceneParts::Child("Preview" + std::to_string(level), previews),
                       "VipPreview_" + std::to_string(level), {1.6f, 1.2f}, kOrder);
  board.parentPreviews = previews.transform();
  board.textShownLevel = Label(root, "ShownLevel", {0, 2.3f}, 5, {3, 0.8f});
  BoardParts::LabelBefore(*board.textShownLevel, "txt_vip", 1.5f);
  board.btnPrev = Btn(root, "Btn_Prev", "txt_prev", {-3.4f, 3.2f}, board, [&board] { board.OnPressedButtonVipPrev(); },
                      {1.6f, 0.8f})
                      .gameObject();
  board.btnNext =
      Btn(root, "Btn_Next", "txt_next", {3.4f, 3.2f}, board, [&board] { board.OnPressedButtonVipNext(); }, {1.6f, 0.8f})
          .gameObject();
  // The lines stand at y 1.6, 1.1, 0.6 and 0.1, which leaves the VIP-only line at -0.5 clear. A
  // fifth line would land at -0.4, almost on top of it.
  for (int j = 0; j < Board_VipView::kBenefitLines; ++j)
    board.textInfos[static_cast<std::size_t>(j)] =
        Label(root, "Info" + std::to_string(j), {0, 1.6f - 0.5f * static_cast<float>(j)}, 3, {8.6f, 0.5f});
  board.textVipOnly = Label(root, "VipOnly", {0, -0.5f}, 3);
  // The row must be centred on x 0: FillCells replaces its x with the shift for the hidden cells
  // and does not add to the value given here.
  board.cellsPack = Cells(root, "Pack", {0, -1.5f, 0}, 5, 5, Board_VipView::kCellStep, Board_VipView::kCellScale);
  board.textOneTime = Label(root, "OneTime", {-3, -2.25f}, 3, {3, 0.5f});
  // Shares its place with Btn_Purchase below. SetPrices shows at most one of the two, and neither
  // while the level is locked. The caption is empty because the price depends on the page.
  ButtonEvents& gems =
      Btn(root, "Btn_BuyGems", "", {-2, -3}, board, [&board] { board.OnPressedButtonVipBuyRewards(); }, {3.4f, 0.9f});
  board.btnBuyGems = gems.gameObject();
  board.btnBuyGemsRenderer = CampaignParts::ButtonPicture(gems.gameObject());
  board.textPrice = CampaignParts::ButtonCaption(gems.gameObject());
  board.textFakePrice = Label(gems.gameObject(), "FakePrice", {0, 0.65f}, 3, {3, 0.4f}, kOrder + 14);
  ButtonEvents& buy = Btn(root, "Btn_Purchase", "", {-2, -3}, board,
                          [&board] { board.OnPressedButtonVipPurchaseRewards(); }, {3.4f, 0.9f});
  board.btnPurchase = buy.gameObject();
  board.btnPurchaseRenderer = CampaignParts::ButtonPicture(buy.gameObject());
  board.textPurchase = CampaignParts::ButtonCaption(buy.gameObject());
  board.cellsFree = Cells(root, "Free", {0, -4.3f, 0}, 5, 5, Board_VipView::kCellStep, Board_VipView::kCellScale);
  // Unlike the two buttons on the left, this one is never hidden by the view, only dimmed and
  // given another caption, so no field for its object is needed.
  ButtonEvents& free =
      Btn(root, "Btn_Free", "", {2, -3}, board, [&board] { board.OnPressedButtonVipBuyRewardsFree(); }, {3.4f, 0.9f});
  board.btnFreeRenderer = CampaignParts::ButtonPicture(free.gameObject());
  board.textFree = CampaignParts::ButtonCaption(free.gameObject());
  // The lock lies over the reward buttons only and hides them whole, so that their captions do
  // not show through beside its own text.
  GameObject& lock = SceneParts::Child("Lock", root, {0, -3, -0.3f});
  SceneParts::Sprite(lock, "Panel_Lock", {8.6f, 1}, kOrder + 30).SetDrawMode(engine::SpriteDrawMode::Sliced);
  board.textLock = Label(lock, "Text", {0, 0}, 3.5f, {8, 0.8f}, kOrder + 30);
  board.lockCover = lock;
  Btn(root, "Btn_TopUp", "txt_topup", {-2.3f, -6.1f}, board, [&board] { board.OnPressedButtonVipTopUp(); });
  Btn(root, "Btn_Back", "txt_back", {2.3f, -6.1f}, board, [&board] { board.OnPressedButtonBack(); });
  const Cover cover = RewardCover(root, 10, board, [&board] { board.OnPressedButtonExitRewardCover(); });
  board.coverRewards = *cover.cover;
  board.listRewards = *cover.list;
  // The finished board stays hidden until OpenBoard switches it on.
  root.SetActive(false);
}

// Builds the gift popup in the same way: parts first, then references into the view's lists, whose
// order is the index the view works with.
void BuildHolidayGift(GameObject& root) {
  auto& popup = root.AddComponent<Popup_HolidayGiftView>();
  SceneParts::Sprite(root, "Panel_Notice", {9, 11}, kOrder);
  // All headers lie on the same spot and start hidden, so the view has to switch on the one it
  // wants; its index in allHeaders is the number in the sprite's name.
  for (int h = 0; h < kHeaders; ++h) {
    GameObject& header = SceneParts::Child("Header" + std::to_string(h), root, {0, 4.4f, -0.01f});
    SceneParts::Sprite(header, "Header_Holiday_" + std::to_string(h), {7, 1.4f}, kOrder + 1);
    header.SetActive(false);
    popup.allHeaders.emplace_back(header);
  }
  popup.textHeaders.emplace_back(Label(root, "Title", {0, 4.4f}, 5, {8, 0.9f}, kOrder + 2));
  popup.textTime = Label(root, "Time", {0, 3.4f}, 3.5f);
  GameObject& boxes = SceneParts::Child("Boxes", root, {0, 0, -0.1f});
  // The boxes stand at x -2.8, 0 and 2.8; at 2.6 wide they leave a gap of 0.2. Each position is
  // also stored in allPositions, relative to the Boxes parent, so it must be read as a local
  // position.
  for (int box = 0; box < kBoxes; ++box) {
    const engine::Vector3 at{-2.8f + 2.8f * static_cast<float>(box), 0.4f, 0};
    popup.allPositions[static_cast<std::size_t>(box)] = at;
    // The box number is captured by value, since the loop variable is gone by the time of a press;
    // the popup outlives its buttons' handlers and can be captured by reference.
    Btn(
        boxes, "Box" + std::to_string(box), "", {at.x, at.y}, popup,
        [&popup, box] { popup.OnPressedButtonOpenBox(box); }, {2.6f, 2.6f}, kOrder + 4);
  }
  popup.parentBoxes = boxes.transform();
  // One unit wider and taller than the 9 by 11 panel, so it reaches past the panel's edges when
  // the view switches it on.
  GameObject& busy = SceneParts::Child("Cover", root, {0, 0, -2});
  SceneParts::Sprite(busy, "Cover_Clear", {10, 12}, kCoverOrder - 5);
  busy.SetActive(false);
  popup.cover = busy;
  popup.popupPremium = PremiumGift(root);
  const Cover cover = RewardCover(root, 13, popup, [&popup] { popup.OnPressedButtonExitRewardCover(); });
  popup.coverRewards = *cover.cover;
  popup.parentRewards = *cover.list;
  root.SetActive(false);
}

}  // namespace

// Has to run before either name is looked up in Resources, because the builders above are
// reachable only through this registration.
void RegisterVipHolidayTemplates() {
  engine::Resources::RegisterTemplate(std::string(kVipTemplate), BuildVip);
  engine::Resources::RegisterTemplate(std::string(Popup_HolidayGift::kTemplate), BuildHolidayGift);
}
