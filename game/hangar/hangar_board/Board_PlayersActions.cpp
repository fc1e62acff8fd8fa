// The hangar's action buttons: which show for the selected ship, the gem and star unlocks, the
// try-out, level-ups, rank-ups, and the new-ship popup that ends every unlock.
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Show.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/hangar/actions/ShipUpgrades.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/hangar_board/Board_PlayersView.h"
#include "game/hangar/popups/Popup_DroneCraft.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/records/ships/Board_Players.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/records/shop/Board_Shop.h"
#include "game/records/vip/Board_Vip.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"

using language::LanguageManager;
using Morvix::Utility::FormatText;
using S = Player_Saved_Datas;

namespace {

// Two ships with buttons of their own in SetActiveButtons: the first leads to the battle pass, the
// second to the beginner pack.
constexpr int kBattlePassShip = 10022, kStarterShip = 10003;
// Ships the hangar never offers for gems.
constexpr std::array<int, 8> kNoGemUnlock = {10005, 10007, 10010, 10012, 10015, 10016, 10019, 10021};
constexpr engine::Vector3 kBuyNowAt{3.5f, -1.8f, 0};
constexpr engine::Vector3 kSelectPointerAt{1.5f, 0.6f, -0.4f};

// The beginner pack is the last of the special packs, and an index of -1 means it is not on offer.
bool IsBeginnerPackOffered() { return Shop_Gifts::GetSpecPackIndex(Shop_Gifts::kSpecialPacks - 1) != -1; }

// The beginner pack's button on its ship until the pack was taken or closed for good; past the
// first stages only while the pack is on offer (before, greyed while it is not).
bool ShowsBeginnerButton(int id, bool owned) {
  constexpr int kEarlyStages = 5;
  if (id != kStarterShip || owned || Shop_Gifts::IsBeginnerReset()) return false;
  // Up to stage target 5 the button shows with or without an offer; from 6 on the offer decides.
  return Stage_Datas::StageTarget() <= kEarlyStages || IsBeginnerPackOffered();
}

void Grey(const engine::Ref<engine::SpriteRenderer>& renderer, bool grey) {
  // The amount stays on the material until it is set again, so the normal state has to be written
  // as well as the grey one.
  if (renderer) renderer->material().SetFloat(engine::Material::kEffectAmount, grey ? 1.f : 0.f);
}

void Post(const engine::Component& from, BoardID id) {
  EventDispatcherExtension::PostEvent(from, EventID::OpenBoard, BoardEvent(id, LoadBoardMode::Single));
}

// The not-enough-stars notice: its confirm opens the campaign map, which then leads back here.
void StarsNotice(const engine::Component& from, const char* header, int need) {
  Popup_Notices* notice = Popup_Notices::Shared();
  if (!notice) return;
  // Ends with the stars held against the stars needed, for example 12/30.
  const std::string info =
      LanguageManager::GetText("txt_notenoughstars_desc") +
      FormatText(" {0}/{1}<sprite=3>", {std::to_string(GameDatas::StarCount()), std::to_string(need)});
  notice->SetPopup(
      LanguageManager::GetText(header), info,
      [&from] {
        // The way back is set before the event is posted, so it is in place when the map opens.
        // The board is captured by reference and has to outlive the notice.
        Board_Maps::backBoard() = BoardID::BoardPlayers;
        Post(from, BoardID::BoardMaps);
      },
      {}, true);
}

}  // namespace

// Works out the buttons and their texts in one pass from the selected ship's saved state. It has
// to run again after a change of ownership, level, rank, stars or trial, because nothing here
// watches for one.
void Board_PlayersView::SetActiveButtons(bool isBought) {
  const int id = selectedShip;
  const int lv = S::GetPlayerLevel(id);
  // The rank is clamped before it indexes the level caps, so a rank out of range takes the nearest
  // cap.
  const int cap = S::MaxLevelPerRanks[static_cast<std::size_t>(std::clamp(S::GetPlayerRank(id), 0, S::MAX_RANK_INDEX))];
  const bool trial = ShipTrial::IsTrialRunning(id);
  Show(btnTry, !isBought && !trial);
  // A ship on trial can be switched to without being owned, so this button takes the place of the
  // try button.
  Show(btnSwitch, isBought || trial);
  // Grey but not disabled: on a locked ship, OnPressedButtonOpenCraftPopup answers the press by
  // animating the unlock buttons.
  Grey(btnOpenCraftRenderer, !isBought);
  // At the cap the rank-up button replaces both level-up buttons. With a cap of 20, level 19 shows
  // the upgrades and level 20 this one.
  Show(btnCraft, isBought && lv >= cap);
  Show(btnUpgradeByCoins, isBought && lv < cap);
  Show(btnUpgradeByGems, isBought && lv < cap);
  // Decides the star unlock button and its time text, which is why this method sets neither
  // itself.
  StartStarCountdown(id);
  // At most one of this button and the text below shows: the button once the pass is unlocked, the
  // text until then.
  Show(btnGoBattlePass, !isBought && id == kBattlePassShip && Board_Maps::IsBattlePassProUnlocked());
  if (textShipBattlePass)
    textShipBattlePass->gameObject().SetActive(!isBought && id == kBattlePassShip &&
                                               !Board_Maps::IsBattlePassProUnlocked());
  const bool beginner = ShowsBeginnerButton(id, isBought);
  Show(btnBeginner, beginner);
  if (engine::SpriteRenderer* face = beginner ? btnBeginner->GetComponent<engine::SpriteRenderer>() : nullptr)
    face->material().SetFloat(engine::Material::kEffectAmount, IsBeginnerPackOffered() ? 0.f : 1.f);
  // The offer text and the card progress take turns. RankUpByOffer switches the same pair, so a
  // change here belongs there too.
  const bool offer = IsCellOffer(id);
  Show(textOffer, offer);
  if (textCardProgress) textCardProgress->gameObject().SetActive(!offer);
  // The starter ship loses its gem price only while its beginner button shows. A negative cost
  // means the ship has no gem price, whereas 0 still counts as one.
  const bool noGems = std::find(kNoGemUnlock.begin(), kNoGemUnlock.end(), id) != kNoGemUnlock.end() ||
                      id == kBattlePassShip || (id == kStarterShip && beginner) ||
                      Player_Get_Datas::GetCostUnlockPlayer(id) < 0;
  Show(btnBuyNow, !isBought && !noGems);
  if (btnBuyNow) btnBuyNow->transform().SetLocalPosition(kBuyNowAt);
  // The pointer is for a ship that is in neither of the two used places.
  PointToSwitch(id != S::GetPlayerUsed(0) && id != S::GetPlayerUsed(1));
  // The max keeps a negative cost from being printed. The label then reads 0, on a button that was
  // hidden above.
  if (textBuyNow)
    textBuyNow->SetText(FormatText("{0}\n<sprite=1>{1}",
                                   {LanguageManager::GetText("txt_unlock"),
                                    NumberText::Grouped(std::max(Player_Get_Datas::GetCostUnlockPlayer(id), 0))}));
  const int starCost = Player_Get_Datas::GetCostStarUnlockPlayer(id);
  // With 12 stars of 30 the label adds 12/30; from 30 on it is just the unlock word.
  if (textUnlockByStars)
    textUnlockByStars->SetText(GameDatas::StarCount() < starCost
                                   ? FormatText("{0}\n<sprite=3> {1}/{2}", {LanguageManager::GetText("txt_unlock"),
                                                                            NumberText::Grouped(GameDatas::StarCount()),
                                                                            NumberText::Grouped(starCost)})
                                   : LanguageManager::GetText("txt_unlock"));
}

void Board_PlayersView::StartStarCountdown(int id) {
  // The old routine has to end first, or two of them would write the same text and button for
  // different ships.
  if (checkButton) StopRoutine(checkButton);
  checkButton = {};
  // An owned ship, or one with a star cost below 1, has no star unlock, so text and button are
  // cleared and no routine starts.
  if (S::IsPlayerUnlocked(id) || Player_Get_Datas::GetCostStarUnlockPlayer(id) < 1) {
    if (textTimeStars) textTimeStars->SetText("");
    Show(btnUnlockByStars, false);
    return;
  }
  checkButton = StartRoutine(StarCountdown(id));
}

engine::Routine Board_PlayersView::StarCountdown(int id) {
  const double length = Player_Get_Datas::GetTimeStarUnlocks(id);
  const std::string key = "TIME_UNLOCK_BY_STAR_" + std::to_string(id);
  // A negative reading is taken as no start time stored. The first selection of the ship thus
  // starts its clock, and later ones carry on from there.
  if (MyLibrary::GetTotalSecondsTravelTime(key) < 0) MyLibrary::UpdateSystemTimeSaved(key);
  // Ownership is read again on each turn, so an unlock by any other way also ends the countdown
  // and hides the button.
  while (!S::IsPlayerUnlocked(id)) {
    // With a length of 3600 and 600 seconds gone, 3000 are left. A reading that is still negative
    // counts as 0, or the time left would exceed the full length.
    const double left = length - std::max(MyLibrary::GetTotalSecondsTravelTime(key), 0.0);
    if (left <= 0) break;
    Show(btnUnlockByStars, true);
    if (textTimeStars) {
      const CountdownText countdown = CountdownText::Of(left);
      textTimeStars->SetText(countdown.text);
      textTimeStars->SetColor(countdown.red ? engine::Color::red() : engine::Color::white());
    }
    co_await engine::WaitForSecondsRealtime{kStarCountdownStep};
  }
  Show(btnUnlockByStars, false);
}

// Brings the cell, buttons, device slots, info and costs in line with the saved state of a ship.
// The level is shown on the cell as given and is not read again here.
void Board_PlayersView::UnlockRefresh(int id, int lv, bool announce) {
  RefreshCellOf(id);
  if (cellCurrent) {
    cellCurrent->SetLv(lv);
    cellCurrent->SetIsOffer(IsCellOffer(id));
    cellCurrent->SetStatusUnlock([this] { OnTrialRefresh(); }, "");
  }
  // Ownership is read afresh, because this also runs when the beginner popup closes, whether or
  // not the pack brought the ship.
  SetActiveButtons(S::IsPlayerUnlocked(id));
  SetPlayerDeviceSlots();
  SetPlayerInfo();
  SetUpgradeCost();
  // Comes last, so the popup appears over a board that is already up to date.
  if (announce) ShowNewPlayer(id);
}

Popup_NewPlayer* Board_PlayersView::popupNewPlayer() {
  // Made under this board on first use and then kept. If the template fails to load, the reference
  // stays empty and the next call tries again.
  if (!popup_NewPlayerObj) {
    const engine::Template* source = engine::Resources::TryLoad(Popup_NewPlayer::kTemplate);
    engine::GameObject* made = source ? engine::Instantiate(*source, &transform()) : nullptr;
    if (Popup_NewPlayer* popup = made ? made->GetComponent<Popup_NewPlayer>() : nullptr) popup_NewPlayerObj = *popup;
  }
  return popup_NewPlayerObj.get();
}

void Board_PlayersView::ShowNewPlayer(int id) {
  Popup_NewPlayer* popup = popupNewPlayer();
  if (!popup) return;
  // A ship that the catalogue lacks still gets its popup, with an empty picture.
  const Player_Info* ship = Player_Get_Datas::listPlayers()->Find(id);
  popup->SetPopup(LanguageManager::GetText("txt_newplayer_header"), LanguageManager::GetText("txt_newplayer_info"),
                  ship ? ship->Sprite : engine::Sprite{}, art.Frame(2), Board_Players::GetPlayerStringName(id),
                  engine::Sprite::Named(Player_Get_Datas::AvatarName(id)), id);
}

void Board_PlayersView::OnPressedButtonBuyNow() {
  const int id = selectedShip;
  // Read before the unlock, so the cell is given the level from before it.
  const int lv = S::GetPlayerLevel(id);
  const ShipUpgrades::Outcome outcome = ShipUpgrades::UnlockByGems(id);
  if (outcome == ShipUpgrades::Outcome::NoGems) Popup_Notices::NoGems({});
  // Only a completed unlock redraws the board; any outcome besides these two passes without a
  // message.
  if (outcome == ShipUpgrades::Outcome::Done) UnlockRefresh(id, lv, true);
}

void Board_PlayersView::OnPressedButtonUnlockByStars() {
  const int id = selectedShip;
  const int lv = S::GetPlayerLevel(id);
  const ShipUpgrades::Outcome outcome = ShipUpgrades::UnlockByStars(id);
  if (outcome == ShipUpgrades::Outcome::NoStars)
    StarsNotice(*this, "txt_notenoughstars", Player_Get_Datas::GetCostStarUnlockPlayer(id));
  if (outcome == ShipUpgrades::Outcome::Done) UnlockRefresh(id, lv, true);
}

void Board_PlayersView::OnPressedButtonTryPlayer() {
  const int id = selectedShip;
  GameMode::playMode() = PlayMode::TryPlayer;
  GameMode::indexTryPlayer() = id;
  // Only ships in this table need stars for a try-out. With a threshold of 50, 49 stars bring the
  // notice and 50 start the game scene.
  const auto threshold = Player_Get_Datas::listStarToTryLegendaryPlayers.find(id);
  if (threshold != Player_Get_Datas::listStarToTryLegendaryPlayers.end() &&
      threshold->second > GameDatas::StarCount()) {
    StarsNotice(*this, "txt_try", threshold->second);
    return;
  }
  // With a fade screen the scene is loaded from its callback; without one it is loaded at once.
  if (FadeScreen* fade = FadeScreen::instance())
    fade->FadeOut([] { ScenesManager::LoadScene(ScenesManager::Scene::Game); }, false);
  else ScenesManager::LoadScene(ScenesManager::Scene::Game);
}

void Board_PlayersView::PointToSwitch(bool shown) {
  if (!shown) {
    Show(fcSelect, false);
    return;
  }
  // Borrowed from the pool when first needed, then kept and only shown or hidden. If the pool
  // gives none, a later call asks again.
  if (!fcSelect && btnSwitch) {
    engine::GameObject* pointer = PoolingManager::GetObject(kSelectPointerPool, engine::Vector3::zero());
    if (!pointer) return;
    PooledMarks::PlaceOn(*pointer, *btnSwitch, kSelectPointerAt);
    fcSelect = *pointer;
  }
  Show(fcSelect, true);
}

// The beginner pack's popup; its close shows the selected ship again (the pack may have brought it).
void Board_PlayersView::OnPressedButtonBeginnerOffer() {
  const auto& show = Gift_Pack::showBeginner();
  // Tested at the press as well, because in the early stages the button also shows while the pack
  // is not on offer; the press then does nothing.
  if (!IsBeginnerPackOffered() || !show) return;
  // The callback holds a Ref and tests it, so it does nothing if the board is gone when the popup
  // closes. The selection is read at that moment, not at the press.
  show(transform(), [self = engine::Ref<Board_PlayersView>(*this)](bool) {
    if (self && self->selectedId() != 0)
      self->UnlockRefresh(self->selectedId(), S::GetPlayerLevel(self->selectedId()), false);
  });
}

void Board_PlayersView::OnPressedButtonGoBattlePass() {
  // The way back and the tab are set before the event, so both are in place when the pass board
  // opens.
  Board_BattlePassPro::backBoard() = BoardID::BoardPlayers;
  Board_BattlePassPro::currentTab() = 0;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardBattlePass2, LoadBoardMode::Single));
}

// The caller supplies the level to show. The VIP check comes last, so its notice follows the
// new-ship popup.
void Board_PlayersView::UnlockByOffer(int playerIndex, int playerLv, int vipPoints) {
  ShipUpgrades::UnlockByOffer(playerIndex);
  UnlockRefresh(playerIndex, playerLv, true);
  CheckVip(vipPoints);
}

void Board_PlayersView::CheckVip(int vipPoints) {
  // A negative result is taken as no new VIP level, and no notice follows.
  if (Board_Vip::ReachVip(vipPoints) < 0) return;
  Popup_Notices* notice = Popup_Notices::Shared();
  if (!notice) return;
  // Scrolling is off while the notice is up and returns in its second action. The test for a
  // missing notice has to come first, or nothing would turn scrolling on again.
  EnableScroll(false);
  notice->SetPopup(
      LanguageManager::GetText("txt_reachvip"),
      LanguageManager::GetText("txt_congratulationreachvip") + " VIP" + std::to_string(GameDatas::PlayerVipLevel()), {},
      [this] {
        if (GameDatas::IsProVersion())
          Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, TypeResource::Energy);
        EnableScroll(true);
      },
      true);
}

void Board_PlayersView::OnPressedButtonUpByCoins() {
  if (ShipUpgrades::LevelUp(selectedShip, TypeResource::Coins) == ShipUpgrades::Outcome::NoCoins)
    Popup_Notices::NoCoins({});
  SetUpgradeCost();
}

void Board_PlayersView::OnPressedButtonUpByGems() {
  if (ShipUpgrades::LevelUp(selectedShip, TypeResource::Gems) == ShipUpgrades::Outcome::NoGems)
    Popup_Notices::NoGems({});
  SetUpgradeCost();
}

void Board_PlayersView::OnPressedButtonOpenCraftPopup() {
  if (S::IsPlayerUnlocked(selectedShip)) {
    SetPopupCraft();
    return;
  }
  // Draws the eye to the unlock buttons.
  for (const engine::Ref<engine::GameObject>& button : {btnBuyNow, btnTry, btnUnlockByStars}) {
    // Which of the three buttons show depends on the ship, so hidden ones are passed over.
    if (!button || !button->activeInHierarchy()) continue;
    if (auto* animator = button->GetComponent<engine::anim::Animator>()) animator->SetTrigger("Pop");
  }
}

void Board_PlayersView::SetPopupCraft() {
  // An id of 0 or less means that no ship is selected.
  if (!popupCraftScript || selectedShip <= 0) return;
  const Player_Info* ship = Player_Get_Datas::listPlayers()->Find(selectedShip);
  popupCraftScript->SetPopup(selectedShip, ship ? ship->Sprite : engine::Sprite{}, listCellSprites);
  // Scrolling stays off until OnPressedButtonExitCraftPopup restores it, so the popup should be
  // closed through that method.
  EnableScroll(false);
}

void Board_PlayersView::OnPressedButtonExitCraftPopup() {
  if (popupCraftScript) popupCraftScript->gameObject().SetActive(false);
  EnableScroll(true);
}

void Board_PlayersView::OnPressedButtonCraft() {
  const int id = selectedShip;
  // Neither refusal closes the craft popup; only Done reaches AfterRankUp, which does.
  switch (ShipUpgrades::RankUp(id)) {
    case ShipUpgrades::Outcome::NoCards:
      if (craftAnim) craftAnim->SetTrigger("NoCards");
      break;
    case ShipUpgrades::Outcome::NoGems: Popup_Notices::NoGems({}); break;
    case ShipUpgrades::Outcome::Done: AfterRankUp(id); break;
    default: break;
  }
}

void Board_PlayersView::SetPlayerUnlockRank(int playerIndex, int rank) {
  // Sets the given rank directly, then takes the same follow-up as a rank-up from the craft popup.
  ShipUpgrades::SetPlayerUnlockRank(playerIndex, rank);
  AfterRankUp(playerIndex);
}

void Board_PlayersView::AfterRankUp(int playerIndex) {
  ShowNewPlayer(playerIndex);
  RefreshCellOf(playerIndex);
  // The rank has changed, so whether the cell counts as an offer is worked out again.
  if (cellCurrent) cellCurrent->SetIsOffer(IsCellOffer(playerIndex));
  SetUpgradeCost();
  SetPlayerInfo();
  SetPlayerDemo();
  // Hides the craft popup and turns scrolling back on. It also runs when the popup was not open,
  // as a rank-up by offer can come without it.
  OnPressedButtonExitCraftPopup();
}

void Board_PlayersView::OnPressedButtonGetMoreCards() {
  activeCraft = true;
  Board_Shop::Open(*this, ShopTab::Sale, BoardID::BoardPlayers);
}

void Board_PlayersView::RankUpByOffer(int playerIndex, int rank, int vipPoints) {
  SetPlayerUnlockRank(playerIndex, rank);
  const bool offer = IsCellOffer(playerIndex);
  if (cellCurrent) cellCurrent->SetIsOffer(offer);
  // AfterRankUp updates the cell's offer mark but not this text or the card progress, which
  // otherwise change only in SetActiveButtons.
  Show(textOffer, offer);
  if (textCardProgress) textCardProgress->gameObject().SetActive(!offer);
  CheckVip(vipPoints);
}
