// "Boards/Board_GiftLogin": the calendar's 30 day cells in five columns on a scrolling list, the
// time tab with its preview, buttons and speed-up popup, and the shared reward cover.
#include <string>

#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/daily/login_board/Board_GiftLoginView.h"
#include "game/daily/scene/DailyParts.h"
#include "game/daily/scene/DailyTemplates.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/ui/boards/Popup.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

using engine::GameObject;
using namespace DailyParts;

namespace {

using View = Board_GiftLoginView;
constexpr float kDaysTop = 4.85f, kDaysBottom = -5.5f;  // under the tip, over the bought-row button
constexpr float kDayScale = 1.2f;
constexpr float kDayTextSize = 2.5f;  // readable at the cell's scale
// A day cell before its scale: its width, and its height, reaching up from its collect button
// so the bought row's line finds room between the rewards and that button.
constexpr float kDayWidth = 2, kDayHeight = 2.1f, kDayMiddle = 0.12f;
constexpr float kTitleY = 0.955f;  // the title's line, clear of the cell's rounded top
constexpr float kPlateY = 0.8f;    // the plate under the title and the day count
// The calendar hides the home board it opens over: its panel reaches past the home board's panel.
constexpr engine::Vector2 kPanelSize{10.3f, 15};

void DayCell(GameObject& list, Board_GiftLoginView& board, int i) {
  const float x = (static_cast<float>(i % View::kDayColumns) - (View::kDayColumns - 1) / 2.f) * View::kDayColumnStep;
  const float y = -View::kDayMargin - View::kDayRowStep * (0.5f + static_cast<float>(i / View::kDayColumns));
  GameObject& root = SceneParts::Child("Tab_LogIn (" + std::to_string(i) + ")", list, {x, y, 0});
  root.transform().SetLocalScale({kDayScale, kDayScale, 1});
  auto& cell = root.AddComponent<Tab_LogIn>();
  cell.tabBg = SceneParts::Sprite(SceneParts::Child("Bg", root, {0, kDayMiddle, 0}), "Tab_LogIn",
                                  {kDayWidth, kDayHeight}, kOrder);
  cell.lightBg = SceneParts::Sprite(SceneParts::Child("Light", root, {0, 0.86f, -0.01f}), "Glow_LogIn",
                                    {kDayWidth - 0.3f, 0.5f}, kOrder + 1);
  // The title and the day count read on a dark plate of their own inside the cell's top, whatever
  // the cell's colour and over its light.
  SceneParts::Sprite(SceneParts::Child("TitlePlate", root, {0, kPlateY, -0.015f}), "Cover_Title",
                     {kDayWidth - 0.36f, 0.6f}, kOrder + 2)
      .SetColor(BoardParts::kCoverColor);
  cell.textHeader = Label(root, "Header", {0, kTitleY}, kDayTextSize, {kDayWidth - 0.4f, 0.3f}, kOrder + 2);
  cell.textCountDays = Label(root, "CountDays", {0, 0.645f}, kDayTextSize, {kDayWidth - 0.4f, 0.3f}, kOrder + 2);
  cell.parentRewards = Cells(root, "Rewards", {0, 0.18f, -0.02f}, 2, 2, 0.74f, 0.45f, kOrder + 2);
  // The button, nearly as wide as its cell, has its icon at its left end and the caption in the
  // room right of it, wide enough for the video caption's own small icon and word on one line.
  constexpr engine::Vector2 kCollectSize = {kDayWidth - 0.1f, 0.42f};
  constexpr float kMargin = 0.015f, kIconSize = 0.24f, kIconX = -kCollectSize.x / 2 + kMargin + kIconSize / 2;
  ButtonEvents& collect = Btn(
      root, "Btn_Collect", "", {0, -0.72f}, board, [&board, &cell] { board.OnPressedButtonCollect(cell); },
      kCollectSize, kOrder + 10);
  cell.btnReward = collect.gameObject();
  cell.textBtnLabel = CampaignParts::ButtonCaption(collect.gameObject());
  cell.textBtnLabel->SetFontSizeMax(kDayTextSize);
  cell.textBtnLabel->SetFontSizeMin(kDayTextSize);
  const float captionLeft = kIconX + kIconSize / 2 + kMargin, captionRight = kCollectSize.x / 2 - kMargin;
  cell.textBtnLabel->transform().SetLocalPosition({(captionLeft + captionRight) / 2, 0, 0});
  cell.textBtnLabel->SetRectSize({captionRight - captionLeft, kCollectSize.y});
  cell.btnIconRenderer = SceneParts::Sprite(SceneParts::Child("Icon", collect.gameObject(), {kIconX, 0, -0.05f}),
                                            "Gift_Collect", {kIconSize, kIconSize}, kOrder + 14);
  GameObject& done = SceneParts::Child("Collected", root, {0, -0.72f, -0.05f});
  SceneParts::Sprite(done, "Mark_Collected", {0.6f, 0.6f}, kOrder + 15);
  done.SetActive(false);
  cell.objectCollected = done;
  // A premium member's early day needs no video: the mark sits on the button's video icon,
  // clear of the caption.
  GameObject& skip = SceneParts::Child("SkipVideo", collect.gameObject(), {kIconX, 0, -0.06f});
  SceneParts::Sprite(skip, "Mark_SkipVideo", {kIconSize, kIconSize}, kOrder + 16);
  skip.SetActive(false);
  cell.objectSkipVideo = skip;
  GameObject& fx = SceneParts::Child("FxVip", root, {0, kDayMiddle, -0.01f});
  SceneParts::Sprite(fx, "Fx_Vip", {kDayWidth - 0.05f, kDayHeight}, kOrder + 1);
  fx.SetActive(false);
  cell.fxVip = fx;
}

void Calendar(GameObject& root, Board_GiftLoginView& board) {
  GameObject& list = SceneParts::Child("ListLogIn", root);
  board.calendarList = list;
  GameObject& bg = SceneParts::Child("Bg1", root, {0, 0, 0.05f});
  SceneParts::Sprite(bg, "Bg_LogIn", {9.9f, 11}, kOrder - 2);
  board.bgObject1 = bg;
  const HangarParts::ScrollParts scroll = HangarParts::ScrollList(list, "Scroll", kDaysTop, kDaysBottom);
  GameObject& days = SceneParts::Child("ParentTabLogIn", *scroll.viewPort, {0, kDaysTop, 0});
  for (int i = 0; i < Board_GiftLogin::Days; ++i) DayCell(days, board, i);
  HangarParts::MaskedInside(days);
  auto& inView = scroll.area.scrollView->gameObject().AddComponent<CellsInView>();
  inView.cells = days.transform();
  inView.withParts = true;
  board.parentTabLogIn = days.transform();
  board.calendarScroll = scroll.area;
  board.calendarContent = *scroll.content;
  GameObject& iap = SceneParts::Child("ParentIAP", list, {-2.2f, -6.1f, 0});
  Btn(iap, "Btn_BuyX", "txt_buy_x2", {0, 0}, board, [&board] { board.OnPressedButtonBuyXGiftLogIn(); }, {3.4f, 0.8f});
  board.textPriceIAP = Label(iap, "Price", {0, -0.75f}, 3, {3.4f, 0.4f});
  board.parentIAP = iap;
  GameObject& noIap = SceneParts::Child("ParentNoIAP", list, {-2.2f, -6.1f, 0});
  Label(noIap, "Bought", {0, 0}, 3, {3.4f, 0.8f}, kOrder, "txt_bought_x2");
  noIap.SetActive(false);
  board.parentNoIAP = noIap;
  GameObject& fx = SceneParts::Child("FxBuyVip", iap, {0, 0, -0.2f});
  SceneParts::Sprite(fx, "Fx_BuyVip", {3.6f, 1}, kOrder + 20);
  fx.SetActive(false);
  board.fxBuyVip = fx;
  board.textTip2 = Label(list, "Tip", {0, 5.3f}, 3, {9, 0.7f});
}

void SpeedPopup(GameObject& root, Board_GiftLoginView& board) {
  GameObject& object = SceneParts::Child("Popup_BuySpeed", root, {0, 0, -2});
  auto& popup = object.AddComponent<Popup_BuySpeed>();
  // A popup over the whole screen's dim, its close button well inside its frame.
  BoardParts::ModalDim(object, kCoverOrder - 20, CampaignParts::kTouch);
  SceneParts::Sprite(object, "Panel_Notice", {8.4f, 9.2f}, kCoverOrder - 20);
  Label(object, "Title", {0, 3.7f}, 5, {7.6f, 0.8f}, kCoverOrder - 18, "txt_speed_title");
  popup.textDuration = Label(object, "Duration", {0, 2.9f}, 3.5f, {7.6f, 0.6f}, kCoverOrder - 18);
  popup.textTimeAds = Label(object, "TimeAds", {0, 1.9f}, 3, {7.6f, 1.2f}, kCoverOrder - 18);
  popup.textFreeCost =
      CampaignParts::ButtonCaption(Btn(
                                       object, "Btn_Free", "", {0, 0.6f}, popup,
                                       [&popup] { popup.OnPressedButtonWatchVideo(); }, {3.4f, 1}, kCoverOrder - 16)
                                       .gameObject());
  // Each pack says what it sells over its VIP points and its price: the month, or for ever.
  const char* packNames[] = {"txt_premium_month", "txt_forever"};
  for (int pack = 0; pack < 2; ++pack) {
    const float x = pack == 0 ? -2 : 2;
    Label(object, "PackName" + std::to_string(pack), {x, -0.3f}, 3.5f, {3.6f, 0.5f}, kCoverOrder - 18,
          packNames[pack]);
    popup.textVipPoints[static_cast<std::size_t>(pack)] =
        Label(object, "VipPoints" + std::to_string(pack), {x, -0.85f}, 3, {3.6f, 0.5f}, kCoverOrder - 18);
    ButtonEvents& buy = Btn(object, "Btn_Pack" + std::to_string(pack), "", {x, -1.75f}, popup,
                            pack == 0 ? std::function<void()>([&popup] { popup.OnPressedButtonMonthPack(); })
                                      : std::function<void()>([&popup] { popup.OnPressedButtonForeverPack(); }),
                            {3.4f, 0.9f}, kCoverOrder - 16);
    popup.textPrices[static_cast<std::size_t>(pack)] = CampaignParts::ButtonCaption(buy.gameObject());
  }
  Btn(
      object, "Btn_Exit", "txt_close", {0, -3.2f}, popup, [&popup] { popup.OnPressedButtonExit(); }, {2.6f, 0.8f},
      kCoverOrder - 16);
  object.SetActive(false);
  board.popupBuySpeed = popup;
}

// The rates behind the coin rate: coins, drone experience and items per minute.
void InfoPopup(GameObject& root, Board_GiftLoginView& board) {
  GameObject& object = SceneParts::Child("Popup_Info", root, {0, 0, -2});
  auto& popup = object.AddComponent<Popup>();
  BoardParts::ModalDim(object, kCoverOrder - 20, CampaignParts::kTouch);
  SceneParts::Sprite(object, "Panel_Notice", {8.4f, 6}, kCoverOrder - 20);
  Label(object, "Title", {0, 2.3f}, 5, {8, 0.8f}, kCoverOrder - 18, "txt_timerewards");
  // Each rate says what it brings: "Coins 24/min", "XP 10/min", "Items 1/200 min".
  const auto rate = [&object](const char* name, float y, const char* what) -> engine::TextLabel& {
    engine::TextLabel& value = Label(object, name, {0, y}, 3.5f, {5, 0.6f}, kCoverOrder - 18);
    BoardParts::LabelBefore(value, what, 2.4f);
    return value;
  };
  board.textInfoCoinRate = rate("CoinRate", 1.2f, "txt_coins");
  board.textInfoExpRate = rate("ExpRate", 0.3f, "txt_drone_xp");
  board.textInfoItemRate = rate("ItemRate", -0.6f, "txt_items");
  Btn(
      object, "Btn_Exit", "txt_close", {0, -2.1f}, board, [&popup] { popup.OnPressedButtonExit(); }, {2.6f, 0.8f},
      kCoverOrder - 16);
  object.SetActive(false);
  board.popupInfo = object;
}

void TimeTab(GameObject& root, Board_GiftLoginView& board) {
  GameObject& list = SceneParts::Child("ListTime", root);
  board.timeList = list;
  board.textTimer = Label(list, "Timer", {0, 4.2f}, 4.5f);
  board.textTimeMax = Label(list, "TimeMax", {0, 3.4f}, 3.5f);
  board.textCoinRate = Label(list, "CoinRate", {0.9f, 2.7f}, 3.5f, {4, 0.6f});
  BoardParts::LabelBefore(*board.textCoinRate, "txt_coins", 1.6f);  // "Coins 24/min"
  Btn(list, "Btn_Info", "txt_info", {-3, 2.7f}, board, [&board] { board.OnPressedButtonInfo(); }, {1.4f, 0.7f});
  board.parentTabGiftTimes = Cells(list, "Gifts", {0, 0.8f, 0}, 3, 3, 2, 0.8f);
  ButtonEvents& collect = Btn(list, "Btn_CollectGifts", "txt_collect", {0, -1.6f}, board,
                              [&board] { board.OnPressedButtonCollectGifts(); });
  board.btnCollect = collect.gameObject();
  board.btnCollectRenderer = CampaignParts::ButtonPicture(collect.gameObject());
  // The x2 by video and the premium offer beside Collect carry two lines each: the video's icon
  // over "Collect x2", "PREMIUM" over "Free".
  constexpr engine::Vector2 kTwoLines{2.8f, 1.7f};
  ButtonEvents& x2 = Btn(
      list, "Btn_CollectX2", "", {2.25f, -1.6f}, board, [&board] { board.OnPressedButtonCollectGiftsX2(); }, kTwoLines);
  board.btnCollectX2 = x2.gameObject();
  board.textCollectX2 = CampaignParts::ButtonCaption(x2.gameObject());
  ButtonEvents& premium = Btn(list, "Btn_CollectX2Premium", "", {0, -1.6f}, board,
                              [&board] { board.OnPressedButtonCollectGiftsX2Premium(); });
  board.btnCollectX2Premium = premium.gameObject();
  board.textCollectX2Premium = CampaignParts::ButtonCaption(premium.gameObject());
  ButtonEvents& open = Btn(
      list, "Btn_OpenPremium", "", {2.25f, -1.6f}, board, [&board] { board.OnPressedButtonOpenPremium(); }, kTwoLines);
  board.btnOpenPremium = open.gameObject();
  board.textPremiumLabel = CampaignParts::ButtonCaption(open.gameObject());
  for (GameObject* button : {&x2.gameObject(), &premium.gameObject(), &open.gameObject()}) button->SetActive(false);
  ButtonEvents& speed =
      Btn(list, "Btn_XSpeed", "", {0, -3.2f}, board, [&board] { board.OnPressedButtonXSpeed(); }, {4.4f, 0.9f});
  board.textPriceXSpeed = CampaignParts::ButtonCaption(speed.gameObject());
  GameObject& x3 = SceneParts::Child("X3", list, {2.6f, 2.7f, -0.1f});
  SceneParts::Sprite(x3, "Badge_X3", {0.8f, 0.5f}, kOrder + 4);
  x3.SetActive(false);
  board.x3Object = x3;
  list.SetActive(false);
}

void BuildGiftLogin(GameObject& root) {
  auto& board = root.AddComponent<Board_GiftLoginView>();
  // The calendar opens over the home board like a popup: the whole screen's dim sets the home
  // board aside and keeps its taps off (made first, so the calendar's own buttons take theirs).
  BoardParts::ModalDim(root, kOrder - 4, CampaignParts::kTouch);
  BoardParts::Panel(root, kPanelSize).SetSortingOrder(kOrder - 4);
  Calendar(root, board);
  TimeTab(root, board);
  SpeedPopup(root, board);
  InfoPopup(root, board);
  for (int tab = 0; tab < 2; ++tab) {
    ButtonEvents& button =
        Btn(root, "Btn_Tab" + std::to_string(tab), tab == 0 ? "txt_login" : "txt_timerewards",
            {tab == 0 ? -2.3f : 2.3f, 6.3f}, board, [&board, tab] { board.OnTab(tab); }, {3.4f, 0.8f});
    GameObject& focus = SceneParts::Child("Focus", button.gameObject(), {1.5f, 0.3f, -0.1f});
    SceneParts::Sprite(focus, "Mark_Notice", {0.35f, 0.35f}, kOrder + 20);
    focus.SetActive(false);
    (tab == 0 ? board.focusTabLogin : board.focusTabTime) = focus;
  }
  Btn(root, "Btn_Back", "txt_back", {2.8f, -6.1f}, board, [&board] { board.OnPressedButtonBack(); });
  const Cover cover = RewardCover(root, 18, board, [&board] { board.OnPressedButtonExitRewardCover(); });
  board.coverRewards = *cover.cover;
  board.listRewards = *cover.list;
  board.popupPremiumGift = PremiumGift(root);
  root.SetActive(false);
}

}  // namespace

void RegisterLoginTemplate() { engine::Resources::RegisterTemplate(std::string(kGiftLoginTemplate), BuildGiftLogin); }
