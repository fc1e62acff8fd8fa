/*
 * Runs the home screen: opening it pays a pending compensation, works through the automatic popups
 * and starts the login badge loop. The buttons mostly post an OpenBoard event instead of touching
 * other boards, and leave extra choices, such as a drone slot or a board to return to, in statics
 * before posting. Popups made here are children of the board, looked up by name and reused on
 * later visits. Those names therefore tie creation and lookup together.
 */
#include "game/home/board/Board_HomeView.h"

#include "engine/core/AppQuit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/ads_analytics/videos/Popup_WatchVideosOld.h"
#include "game/daily/holiday/Popup_HolidayGift.h"
#include "game/foundation/config/GameConfig.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_CheatTime.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/startup/Menu_Manager.h"
#include "game/records/devices/Board_Devices.h"
#include "game/records/drones_hub/DronesRequest.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/home/Board_Home.h"
#include "game/records/home/Home_Loader.h"
#include "game/records/login/Board_GiftLogin.h"
#include "game/records/packs/PacksHome.h"
#include "game/records/vip/Board_Vip.h"
#include "game/shop/gems/Board_ShopGems.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/Popup.h"

namespace {

// Both limits are compared with a strict greater-than, so the holiday gift needs a launch count of
// at least 7 and a target stage of at least 25.
constexpr int kHolidayLaunchDays = 6;
constexpr int kHolidayStage = 24;
// Find looks for this name and SetName gives it to the new popup; if the two differed, a later
// visit would make a second copy.
constexpr const char* kVideoPopupName = "Popup_WatchVideos";

// The offers of the automatic popup chain, in the order they come: each owner fills its call
// site once it is built.
void ShowArenaUnlock() {}  // the arena's unlock notice

// What the packs install for the chain: the premium gifts and the special packs.
void ShowPacks(const PacksHome::Show& show, engine::Transform& board) {
  // An offer nobody has installed is empty and is passed over.
  if (show) show(board);
}

// The gift shop's daily video pack as the older supply-gift popup, once a run and day, made once
// under the board: the popup's exit leaves its hiding to the board.
void ShowVideoOffers(engine::Transform& board) {
  // On a new local day the reset has to run before the readiness test below, which would otherwise
  // judge the pack by the previous day's state.
  if (MyLibrary::IsNewDayLocalTime(Shop_Gifts::kDailyKey)) {
    Shop_Gifts::SetIsDailyReset(true);
    Shop_Gifts::CheckDailyReset();
  }
  // A count of 3 or more ends the offer. The appear flag is set at the end of this function, so a
  // later visit stops here while it stays set.
  if (!Shop_Gifts::IsPackVideoReady() || Popup_WatchVideosOld::isAppear() || Popup_WatchVideosOld::CountVideo() > 2)
    return;
  const engine::Template* source = engine::Resources::TryLoad(Popup_WatchVideosOld::kTemplate);
  if (!source) return;
  engine::Transform* made = board.Find(kVideoPopupName);
  engine::GameObject* object = made ? &made->gameObject() : engine::Instantiate(*source, &board);
  object->SetName(kVideoPopupName);
  auto* popup = object->GetComponent<Popup_WatchVideosOld>();
  if (!popup) return;
  popup->isAuto = true;
  // Holds a checked reference, so an exit that arrives after the popup is gone does nothing.
  popup->animEventCallback = [shown = engine::Ref<engine::GameObject>(*object)] {
    if (shown) shown->SetActive(false);
  };
  object->SetActive(true);
  Popup_WatchVideosOld::isAppear() = true;
}

// Shows the notice of `path` over the board, made once under it.
void ShowNotice(engine::Transform& board, const char* path) {
  const engine::Template* source = engine::Resources::TryLoad(path);
  if (!source) return;
  // Keeps the part after the last slash: "Boards/Notice" gives "Notice". Without a slash, rfind
  // returns npos, adding 1 wraps to 0 and the whole path is the name.
  const std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
  engine::Transform* made = board.Find(name);
  engine::GameObject* notice = made ? &made->gameObject() : engine::Instantiate(*source, &board);
  notice->SetName(name);
  notice->SetActive(true);
  if (auto* popup = notice->GetComponent<Popup_Notices>()) popup->SetPopup({}, {}, true);
}

// The first-purchase notice, once a run while the bonus is on and visible, made once under the
// board.
void ShowFirstPurchase(engine::Transform& board) {
  constexpr const char* kPopup = "Boards/Popup_Common/Popup_FirstPurchase";
  if (Board_ShopGems::IsShowFirstPurchase() || !Board_ShopGems::IsFirstPurchase()) return;
  const engine::Template* source = engine::Resources::TryLoad(kPopup);
  if (!source) return;
  // Set once the template is known to load, so a failed load does not use up the one showing of
  // this run.
  Board_ShopGems::IsShowFirstPurchase() = true;
  engine::Transform* made = board.Find("Popup_FirstPurchase");
  (made ? &made->gameObject() : engine::Instantiate(*source, &board))->SetActive(true);
}

}  // namespace

void Board_HomeView::OpenBoard() {
  gameObject().SetActive(true);
  // Comes before the popup chain, because the chain reads and clears the login-day flag.
  Board_GiftLogin::ResetAutoPopup();
  GrantCompensationGift();
  RunPopupChain();
  StartRoutine(ShowLogInBadge());
  // The effect is asked for by a flag that outlives this board, so it plays on the first opening
  // after an update and not on ordinary visits.
  if (Board_Home::backFromUpdate()) StartRoutine(PlayUpdateEffect());
}

void Board_HomeView::CloseBoard() { gameObject().SetActive(false); }

void Board_HomeView::Escape() {
  // A popup shown on the board takes the key first; the quit question comes when there is none.
  if (Popup* shown = Popup::ShownOn(transform())) return shown->OnPressedButtonExit();
  AskToQuit();
}

void Board_HomeView::AskToQuit() {
  Popup_Notices* notice = Popup_Notices::Shared();
  if (!notice) return;
  engine::World& world = this->world();
  // The confirm action captures the world and not the board, so it does not depend on the board
  // still being there.
  notice->SetPopup(
      language::LanguageManager::GetText(kQuitKey), language::LanguageManager::GetText(kQuitInfoKey),
      [&world] { engine::AppQuit::Ask(world); }, {}, true);
}

// The two cheat notices come first and each ends the chain, so no gift, calendar or offer opens
// beside them. After them the order of the calls is the order of the offers, with the holiday gift
// last because its routine waits a frame.
void Board_HomeView::RunPopupChain() {
  if (Popup_CheatTime::IsClockSetBack()) {
    ShowNotice(transform(), Popup_CheatTime::kTemplate);
    return;
  }
  if (GameDatas::IsHasCheatResources()) {  // an implausible balance was just taken back
    ShowNotice(transform(), Popup_Notices::kCheatForceQuitTemplate);
    return;
  }
  ShowPacks(PacksHome::showPremiumGifts(), transform());
  ShowArenaUnlock();
  const bool calendar = ShowLogInGift();
  ShowFirstPurchase(transform());
  // The video offer would mix with the calendar drawn over the board: it waits for the next visit.
  if (!calendar) ShowVideoOffers(transform());
  ShowPacks(PacksHome::showSpecialPacks(), transform());
  // Holiday gifts come once the player has launched the game on a week of days and gone past stage 24.
  if (Menu_Manager::FirstOpenGameCount() > kHolidayLaunchDays && Stage_Datas::StageTarget() > kHolidayStage)
    StartRoutine(ShowHolidayGift());
}

// Tells the chain whether the calendar was opened, which holds back the video offer. The flag is
// cleared before opening, so returning to the board does not open the calendar again until the
// flag is set anew.
bool Board_HomeView::ShowLogInGift() {
  if (!Board_GiftLogin::IsNewDayLogIn()) return false;
  Board_GiftLogin::IsNewDayLogIn() = false;
  OnPressedButtonLogIn();
  return true;
}

engine::Routine Board_HomeView::ShowHolidayGift() {
  co_await engine::NextFrame{};
  // Tested after the wait, so the decision uses the state one frame after the chain has run.
  if (!Popup_HolidayGift::IsClaimable()) co_return;
  const engine::Template* source = engine::Resources::TryLoad(Popup_HolidayGift::kTemplate);
  if (!source) co_return;
  engine::Transform* made = transform().Find(Popup_HolidayGift::kName);
  engine::GameObject* popup = made ? &made->gameObject() : engine::Instantiate(*source, &transform());
  popup->SetName(std::string(Popup_HolidayGift::kName));
  popup->transform().SetLocalPosition({0, 0, Popup_HolidayGift::kDepth});
  if (auto* gift = popup->GetComponent<Popup_HolidayGift>()) {
    engine::Ref<engine::GameObject> shown(*popup);
    // Hides the popup without destroying it; the next visit finds it by name and shows it again.
    gift->eventCallback = [shown] {
      if (shown) shown->SetActive(false);
    };
  }
  popup->SetActive(true);
}

void Board_HomeView::GrantCompensationGift() {
  const GameConfig& config = GameConfig::Current();
  // The stored number is the last version paid for. With 12 stored, version 13 pays and stores 13;
  // the next opening compares 13 with 13 and stops, so each version pays once.
  if (!config.hasGiftCode || GameDatas::Compensation() >= config.versionCode) return;
  GameDatas::SetGems(GameDatas::Gems() + config.GemCode);
  GameDatas::SetCompensation(config.versionCode);
  // Posted after both values are stored, so a listener that reads the gems gets the new balance.
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
}

// Checks again every second for as long as the routine lives, so the mark follows a claimed or
// newly due gift without an event. Real time keeps it going when game time is paused.
engine::Routine Board_HomeView::ShowLogInBadge() {
  while (true) {
    if (markLogIn) markLogIn->SetActive(Board_GiftLogin::IsCanCollectLogin());
    co_await engine::WaitForSecondsRealtime{1};
  }
}

engine::Routine Board_HomeView::PlayUpdateEffect() {
  // Cleared before the wait, so opening the board again during the delay does not start a second
  // effect.
  Board_Home::backFromUpdate() = false;
  co_await engine::WaitForSecondsRealtime{kUpdateEffectDelay};
  if (effectUpdate) {
    // Switching off first makes an effect that is already active start over; setting it active
    // again alone would change nothing.
    effectUpdate->SetActive(false);
    effectUpdate->SetActive(true);
  }
}

void Board_HomeView::OnPressedButtonPlay() {
  // The mode, stage and origin travel to the next scene in statics, so they are written before the
  // load is requested.
  GameMode::playMode() = PlayMode::Normal;
  Stage_Datas::StageCurrent() = Stage_Datas::StageTarget();
  Stage_Datas::ModeCurrent() = 0;
  Home_Loader::isFromHomePlay() = true;
  ScenesManager::LoadScene(ScenesManager::Scene::Game);
}

void Board_HomeView::OnPressedButtonMap() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(BoardID::BoardMaps, LoadBoardMode::Single));
}

void Board_HomeView::OnPressedButtonTechLab() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardUpgrades, LoadBoardMode::Single));
}

void Board_HomeView::OnPressedButtonDroneSlot(int slot) {
  // The event carries just the board and its load mode, so the slot is left here first for the
  // drones board.
  DronesRequest::slotDefault() = slot;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardDrones, LoadBoardMode::Single));
}

void Board_HomeView::OnPressedButtonProfile() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardUserProfile, LoadBoardMode::Single));
}

// Serves both the button and the automatic opening in ShowLogInGift, so either way the calendar
// starts on tab 0.
void Board_HomeView::OnPressedButtonLogIn() {
  Board_GiftLogin::defaultTab() = 0;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardLogIn, LoadBoardMode::Additive));
}

void Board_HomeView::OnPressedButtonVip() {
  // Written before the event, because the request has no field for the board to go back to.
  Board_Vip::backBoard() = BoardID::BoardHome;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(BoardID::BoardVip, LoadBoardMode::PopUp));
}

void Board_HomeView::OnPressedButtonSettings() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardSettings, LoadBoardMode::Single));
}

// Opens no board; the press is answered with a notice.
void Board_HomeView::OnPressedButtonPvP() { Popup_Notices::ComingSoon(); }

void Board_HomeView::OnPressedButtonArena() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardArena, LoadBoardMode::Single));
}

void Board_HomeView::OnPressedButtonHangar() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardPlayers, LoadBoardMode::Single));
}

void Board_HomeView::OnPressedButtonDevices() {
  Board_Devices::backBoard() = BoardID::BoardHome;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardDevices, LoadBoardMode::Single));
}
