/*
 * Lays out a page of timed pack offers and keeps it in step with the clock and with purchases.
 * Opening the board, a new day, a purchase and a tab whose time has run out all end in SetPacks,
 * which rebuilds the candidates, takes the tabs' offers, fills the pack widgets, stacks the
 * visible sections and restarts the timer routine. That routine writes the countdowns and calls
 * SetPacks itself when a tab expires, which closes the loop. Closing the board settles rewards
 * still on show before the board is hidden.
 */
#include "game/packs/combo_board/Board_ComboView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/hangar/trials/TrialManager.h"
#include "game/packs/combo_offers/ComboOffers.h"
#include "game/packs/combo_packs/ItemBuffetPack.h"
#include "game/packs/combo_packs/MadeOnce.h"
#include "game/packs/combo_packs/PackCells.h"
#include "game/packs/combo_packs/Popup_ShipSalePack.h"
#include "game/packs/combo_packs/ShipSalePack.h"
#include "game/packs/combo_packs/ShipTrialPack.h"
#include "game/packs/combo_packs/TimeFreeRewardPackView.h"
#include "game/packs/combo_tabs/ComboTabs.h"
#include "game/records/packs/Board_MiniCombo.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/Popup.h"
#include "game/ui/scroll/QuorlanScrollView.h"

using language::LanguageManager;

namespace {

constexpr int kSaleTab = 0, kFighterTab = 1, kSupplyTab = 2;

struct ComboStatics {
  std::array<BoardID, 2> backBoards{BoardID::BoardHome, BoardID::BoardMaps};
};

}  // namespace

BoardID Board_ComboView::Id(ComboBoardKind kind) {
  return kind == ComboBoardKind::Main ? BoardID::BoardCombo : BoardID::BoardMiniCombo;
}

BoardID& Board_ComboView::backBoard(ComboBoardKind kind) {
  return foundation::RunState<ComboStatics>().backBoards[kind == ComboBoardKind::Main ? 0 : 1];
}

bool Board_ComboView::IsHasTrialPack() {
  const auto ids = TrialManager::GetAllIDShipSalePacks();
  return std::any_of(ids.begin(), ids.end(), [](int id) { return id >= 1; });
}

void Board_ComboView::Start() {
  EventDispatcherExtension::RegisterListener(*this, EventID::NewDay, [this] { OnNewDay(); });
}

// A hidden board skips the new day, since OpenBoard lays everything out again anyway.
void Board_ComboView::OnNewDay() {
  if (gameObject().activeInHierarchy()) SetPacks();
}

void Board_ComboView::OpenBoard() {
  gameObject().SetActive(true);
  for (auto& hidden : allPopups)
    if (hidden) hidden->SetActive(false);
  for (auto* made : {popup(popup_NewPlayer, kNewPlayerTemplate), popup(popup_NewDrone, kNewDroneTemplate)})
    if (made && made->gameObject().activeSelf()) made->gameObject().SetActive(false);
  SetPacks();
}

// A reward cover still shown when the player leaves closes through its own Collect, and the
// ship or drone it then announces closes as its own close would, so no cover or announcement
// waits on the hidden board to show over the next pack's.
void Board_ComboView::CollectShownRewards() {
  const auto shown = [](const engine::Ref<engine::GameObject>& cover) { return cover && cover->activeSelf(); };
  for (auto& pack : shipSalePacks)
    if (pack && shown(pack->coverRewards)) pack->OnPressedButtonExitRewardCover();
  for (auto& pack : itemBuffetPacks)
    if (pack && shown(pack->coverRewards)) pack->CollectOnLeaving();
  if (freeSupplies && shown(freeSupplies->coverRewards)) freeSupplies->OnPressedButtonExitRewardCover();
  // Runs after the covers, because collecting one may bring up an announcement. It reads the
  // stored refs instead of calling popup(), so closing the board does not ask for a popup to be
  // made.
  for (Popup_NewPlayer* announced : {popup_NewPlayer.get(), popup_NewDrone.get()})
    if (announced && announced->gameObject().activeSelf()) announced->OffBoard();
}

void Board_ComboView::CloseBoard() {
  CollectShownRewards();
  if (kind == ComboBoardKind::Mini && Board_MiniCombo::onExit()) Board_MiniCombo::onExit()();
  backBoard(kind) = kind == ComboBoardKind::Main ? BoardID::BoardHome : BoardID::BoardMaps;
  gameObject().SetActive(false);
}

void Board_ComboView::Escape() {
  if (Popup* shown = Popup::ShownOn(transform())) return shown->OnPressedButtonExit();
  OnPressedButtonBack();
}

void Board_ComboView::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, Id(kind));
  // The mini board lies over the map, so closing it is enough; the main board must also name the
  // board to open in its place.
  if (kind == ComboBoardKind::Main)
    EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(backBoard(kind), LoadBoardMode::Single));
}

Popup_NewPlayer* Board_ComboView::popup(engine::Ref<Popup_NewPlayer>& made, const char* path) {
  return MadeOnce(made, path, &transform());
}

void Board_ComboView::ShowSection(Section section, bool shown) {
  const auto at = static_cast<std::size_t>(section);
  if (at < sections.size() && sections[at]) sections[at]->SetActive(shown);
}

// Rebuilds the sections from the stored state, so a ship just bought drops out of the candidates
// and of the sale. Visibility has to be settled before SetBounds measures the sections.
void Board_ComboView::SetPacks() {
  const ComboOffers::Candidates candidates =
      ComboOffers::CacheDatas(Player_Get_Datas::listAllPlayers(), DroneCatalogue::allPlayers());
  const ComboOffers::TabOffer sale = ComboOffers::OfferOfTab(kSaleTab, candidates, random);
  // The timer routine watches this tab too and lays the board out again when it has expired, so
  // its clock has to move on here, or each layout would lead to another.
  ComboOffers::OfferOfTab(kFighterTab, candidates,
                          random);  // its clock and draw run; the fighter buffet is never shown

  SetTrialSale();
  bool saleShown = false;
  for (std::size_t i = 0; i < shipSalePacks.size(); ++i) {
    if (!shipSalePacks[i]) continue;
    ShipSalePack& pack = *shipSalePacks[i];
    // At most one slot shows, the one whose index equals the drawn level: level 1 shows slot 1. A
    // closed tab has level -1 and matches none, and an open tab with no ships left hides its pack
    // too.
    const bool shown = static_cast<int>(i) == sale.level && !sale.ships.empty();
    pack.gameObject().SetActive(shown);
    if (!shown) continue;
    saleShown = true;
    pack.SetPack(LanguageManager::GetText("txt_name_pack"), static_cast<int>(i), sale.ships);
    pack.listPlayerAvatars = listPlayerAvatars;
    pack.popup_NewPlayer = popup(popup_NewPlayer, kNewPlayerTemplate);
    pack.scrollView = scrollView;
    pack.onBuy = [self = engine::Ref<Board_ComboView>(*this)] {
      if (self) self->SetPacks();
    };
    // The index stays within the three products: a level outside 0 to 2 yields no ships, so its
    // slot was skipped above.
    pack.idProduct = ComboOffers::listIdPurchases1[i];
    if (pack.textPrice) pack.textPrice->SetText(PackCells::BuyCaption(pack.idProduct));
  }
  ShowSection(ShipFixed, saleShown);
  ShowSection(ShipFreeSelect, false);

  // The clock is run first, as SupplyDrones relies on it; the buffet then counts as open only
  // while this board kind has no supply purchase recorded.
  const bool supplyOpen = ComboTabs::IsOpenTabCombo(kSupplyTab, kind) && ComboTabs::CountPurchaseComboItems(kind) < 1;
  // Drones are drawn only while the tab is open, because SupplyDrones marks the tab as drawn.
  const std::vector<Player_Info> drones =
      supplyOpen ? ComboOffers::SupplyDrones(candidates, random) : std::vector<Player_Info>{};
  bool supplyShown = false;
  for (std::size_t c = 0; c < itemBuffetPacks.size(); ++c) {
    if (!itemBuffetPacks[c]) continue;
    ItemBuffetPack& pack = *itemBuffetPacks[c];
    const bool shown = supplyOpen && !drones.empty();
    pack.gameObject().SetActive(shown);
    if (!shown) continue;
    supplyShown = true;
    pack.scrollView = scrollView;
    pack.SetPack(LanguageManager::GetText("txt_supply_depot"), static_cast<int>(c), drones);
    // The purchase is counted even if the board is gone, so the kind is captured by value beside
    // the ref. The count has to rise before SetPacks, which then finds it at 1 or more and hides
    // the buffet.
    pack.onBuy = [self = engine::Ref<Board_ComboView>(*this), board = kind] {
      ComboTabs::SetCountPurchaseComboItems(board, ComboTabs::CountPurchaseComboItems(board) + 1);
      if (self) self->SetPacks();
    };
    pack.popup_NewDrone = popup(popup_NewDrone, kNewDroneTemplate);
    pack.idProduct = ComboOffers::listIdPurchases3;
    if (pack.textPrice) pack.textPrice->SetText(PackCells::BuyCaption(pack.idProduct));
  }
  ShowSection(ItemFreeSelect, supplyShown);

  if (freeSupplies) freeSupplies->scrollView = scrollView;
  ShowSection(FreeCards, true);
  SetBounds();
  // The old routine is stopped first so that two never write the timers side by side.
  if (updateTimer) StopRoutine(updateTimer);
  updateTimer = StartRoutine(IEUpdateComboPackTime());
}

// Packs the filled trial slots together: slot ids {0, 10005, 10007} become offers 0 and 1, with
// the ranks kept in the same order. The callback's index is an index into these packed lists, not
// a slot number, so it holds its own copies of both.
void Board_ComboView::SetTrialSale() {
  std::vector<int> ids, ranks;
  const auto slotIds = TrialManager::GetAllIDShipSalePacks();
  const auto slotRanks = TrialManager::GetAllRankShipSalePacks();
  for (std::size_t s = 0; s < slotIds.size(); ++s)
    if (slotIds[s] > 0) {
      ids.push_back(slotIds[s]);
      ranks.push_back(slotRanks[s]);
    }
  ShowSection(TrialSale, !ids.empty() && shipTrialPack);
  if (ids.empty() || !shipTrialPack) return;
  shipTrialPack->gameObject().SetActive(true);
  shipTrialPack->SetPack(ids, ranks, listPlayerAvatars);
  shipTrialPack->onBuy = [self = engine::Ref<Board_ComboView>(*this), ids, ranks](int i) {
    if (self && i >= 0 && i < static_cast<int>(ids.size()))
      self->OpenUnlockShip(ids[static_cast<std::size_t>(i)], ranks[static_cast<std::size_t>(i)]);
  };
}

void Board_ComboView::OpenUnlockShip(int shipId, int rank) {
  // Leaves before scrolling is switched off; without a popup there would be no closing callback to
  // switch it on again.
  if (!MadeOnce(popup_UnlockShip, Popup_ShipSalePack::kTemplate, &transform())) return;
  if (scrollView) scrollView->SetEnableScrollView(false);
  popup_UnlockShip->listPlayerAvatars = listPlayerAvatars;
  const int level = Player_Saved_Datas::MaxLevelPerRanks[static_cast<std::size_t>(
      std::clamp(rank, 0, Player_Saved_Datas::MAX_RANK_INDEX))];
  popup_UnlockShip->SetPopup(
      shipId, rank, level,
      [self = engine::Ref<Board_ComboView>(*this)](bool bought) {
        if (!self) return;
        if (self->scrollView) self->scrollView->SetEnableScrollView(true);
        if (bought) self->SetPacks();
      },
      true);
}

// Stacks the shown sections downwards from y 0, hidden ones taking no room: with heights 4, 6 and
// 3 and the second hidden, the first sits at 0, the third at -4, and l ends at 7.
void Board_ComboView::SetBounds() {
  float l = 0;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    if (!sections[s] || !sections[s]->activeSelf()) continue;
    sections[s]->transform().SetLocalPosition({0, -l, 0});
    l += s < sectionHeights.size() ? sectionHeights[s] : 0;
  }
  if (!boxBound || !boxContent || !scrollView) return;
  const float h = boxBound->size().y;
  boxContent->SetSize({boxContent->size().x, std::max(h, l + 2)});
  const float top = boxBound->transform().position().y + boxBound->offset().y + h / 2;
  engine::Vector3 at = boxContent->transform().position();
  // Places the content so that its top edge meets the view's. With zero offsets, a view of height
  // 10 centred at 0 has its top at 5; a list of 18 gives content of height 20 and a centre at 5 -
  // 10 = -5.
  at.y = top - boxContent->offset().y - std::max(h, l + 2) / 2;
  boxContent->transform().SetPosition(at);
  if (parentView) {
    engine::Vector3 list = parentView->position();
    list.y = top;
    parentView->SetPosition(list);
  }
  scrollView->SetPosition({0, 0, 0});
}

engine::Routine Board_ComboView::IEUpdateComboPackTime() {
  while (true) {
    if (textDailyTimer) {
      const auto left = std::chrono::duration_cast<std::chrono::seconds>(MyLibrary::GetDailyTimeSpanToReset()).count();
      textDailyTimer->SetText(MyLibrary::SecondsToStringHHMMSS(static_cast<double>(left)));
    }
    for (int t = 0; t < ComboTabs::kTabs; ++t) {
      if (!ComboTabs::IsComboStarted(t)) continue;
      double left = ComboTabs::SecondsLeftOpen(t);
      const bool over = left <= 0;
      if (auto& text = allTextTimers[static_cast<std::size_t>(t)])
        text->SetText(MyLibrary::GetFullTimeStringNoChar(over ? 0 : left));
      if (over) {
        // The handle is cleared before SetPacks, which would otherwise stop the very routine that
        // is calling it.
        updateTimer = {};  // this routine ends here; the new layout starts the next one
        SetPacks();        // closes or restarts the tab through its clock
        co_return;
      }
    }
    co_await engine::WaitForSeconds{kTimerStep};
  }
}
