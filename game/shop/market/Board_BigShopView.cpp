/*
 * Shows the saved stock of Board_BigShop in the scene's cells and sells from it. Enabling the
 * board draws or refills the stock, lays out the cells and starts a timer that redraws when the
 * countdown ends. A click checks the stock, passes through a video or a confirm where one is
 * needed, pays in Purchased, and then saves the take and hands out the goods. A cell's saved
 * values are found by group and position, so a cell's indexCell and id must be set by LayOut
 * before its click handlers run. Whether a free take needs a video is kept on the cell as
 * isVideoBox, while isVideoReady is read once per enable.
 */
#include "game/shop/market/Board_BigShopView.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/hangar/unboxing/UnboxingBoxDevice.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/devices/Board_Devices.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/records/shop/Board_Shop.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/shop/cells/OfferSupport.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/rewards/EffectGetItem.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

using language::LanguageManager;

namespace {

constexpr int kShopPurchaseQuest = 4;
constexpr int kOverdriveStat = 4;
constexpr const char* kGrouped = "###,###,##0";
// Serves twice: as the pause in seconds before each flash and as the change in whiteness per
// frame.
constexpr float kFlashStep = 0.05f;
constexpr float kFlashTop = 0.5f;
// Text for the confirm popup, by pack row. The ranks really given come from the weights in
// Board_BigShop, so a change there needs a matching change here.
constexpr std::array<const char*, 3> kDeviceRanks{"C,B", "C,B,A", "B,A,S"};

struct MarketStatics {
  BoardID backBoard = BoardID::BoardHome;
};

// Built anew for each draw, so a premium purchase or a new overdrive point counts from the next
// draw on.
Board_BigShop::Draw Drawing() {
  return {engine::Random::Global(), GameDatas::IsProVersion(), Tech_Datas::GetTechStatPoints(kOverdriveStat) > 0};
}

std::string PriceText(const DataPack& pack, int price) {
  return std::string(pack.typePrice == TypeResource::Coins ? "<sprite=0>" : "<sprite=1>") +
         NumberText::Format(price, kGrouped);
}

std::string StockText(int taken, int limit) {
  // Shows what is left, not what was taken: 1 taken of 2 reads "1/2". A count above the limit
  // reads as 0 left.
  return LanguageManager::GetText("txt_stock") + ": " + std::to_string(std::max(limit - taken, 0)) + "/" +
         std::to_string(limit);
}

// The amount a cell gives: the free table's for a free resource or card cell, one box of
// devices for a free device cell.
int CellAmount(int g, int row, int price) {
  const DataPack& priced = Board_BigShop::PricedPack(g, row);
  if (price != 0) return priced.packValues;
  // The row isn't clamped here, unlike in PricedPack, so the caller must have ruled out -1 first,
  // as LayOut does.
  if (g == 0) return Board_BigShop::ResourcePacksFree[static_cast<std::size_t>(row)].packValues;
  if (g == 2) return Board_BigShop::DronePacksFree[static_cast<std::size_t>(row)].packValues;
  return 1;
}

// An index outside the list gives an empty sprite, so a scene list shorter than its pack table
// leaves a blank icon and reads nothing past the end.
engine::Sprite At(const std::vector<engine::Sprite>& sprites, int index) {
  return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)]
                                                                : engine::Sprite{};
}

void Announce(const engine::Component& from, TypeResource resource) {
  EventDispatcherExtension::PostEvent(from, EventID::GRUpdate, resource);
}

}  // namespace

// Returns a reference into the run's state, so callers set the back board by assigning to the
// result.
BoardID& Board_BigShopView::backBoard() { return foundation::RunState<MarketStatics>().backBoard; }

void Board_BigShopView::Awake() {
  // Loaded once and keyed by device id, ready for OpenBoxes to look up each new device.
  allDeviceIcons = Board_Devices::LoadDeviceIcons();
  EventDispatcherExtension::RegisterListener(*this, EventID::NewDay, &Board_BigShopView::OnNewDay);
  SetResetLabel();
  if (textGroup1)
    textGroup1->SetText(LanguageManager::GetText("txt_items") + ", " + LanguageManager::GetText("txt_energy"));
  if (textGroup2) textGroup2->SetText(LanguageManager::GetText("txt_devices"));
  if (textGroup3) textGroup3->SetText(LanguageManager::GetText("txt_shoptabcards"));
}

// A new day touches the label alone; the stock changes with the countdown or a paid reset.
void Board_BigShopView::OnNewDay() { SetResetLabel(); }

void Board_BigShopView::OnEnable() {
  scroll.SetContent();
  // Must come before ResetShop, because the labels and highlights of free cells are laid out from
  // this flag.
  isVideoReady = AdsCaller::IsRewardedVideoReady();
  // Leaves the elapsed time in totalSecs, which CheckTimer then replaces with the time remaining.
  const bool due = Board_BigShop::ClockDue(totalSecs);
  // ClockDue sets the reset count back to 0 when the clock has run backwards, and the label shows
  // that count.
  if (due) SetResetLabel();
  ResetShop(due);
  StartRoutine(RunTimer());
  // Asks the back board of Board_Shop, not the one this class keeps for itself.
  if (Board_Shop::backBoard() == BoardID::BoardDevices) FocusDeviceTab();
  // Sent for cards: the list shows the card group.
  if (Board_Shop::backBoard() == BoardID::BoardDrones || Board_Shop::backBoard() == BoardID::BoardPlayers)
    scroll.ToPosition({0, 7, 0});
}

static std::array<int, Board_BigShop::kGroups> CellCounts(
    const std::array<std::vector<engine::Ref<Shop_Cell>>, Board_BigShop::kGroups>& cells) {
  // The draw takes its sizes from the scene lists. Null entries are counted too, so positions here
  // and in the saved values stay the same.
  return {static_cast<int>(cells[0].size()), static_cast<int>(cells[1].size()), static_cast<int>(cells[2].size())};
}

void Board_BigShopView::ResetShop(bool reset) {
  Board_BigShop::Draw draw = Drawing();
  // A reset draws new packs for the cells of all groups; otherwise cells that already hold a pack
  // keep it. Either way the draw must finish before the layout below, which reads the saved
  // result.
  if (reset) draw.Shop(CellCounts(listCells));
  else draw.Refill(CellCounts(listCells));
  for (int g = 0; g < Board_BigShop::kGroups; ++g)
    for (int i = 0; i < static_cast<int>(listCells[static_cast<std::size_t>(g)].size()); ++i) LayOut(g, i);
}

engine::Routine Board_BigShopView::RunTimer() {
  while (true) {
    // Checked before the first wait, so the countdown text doesn't lag a second behind the board.
    CheckTimer();
    co_await engine::WaitForSeconds{1};
  }
}

void Board_BigShopView::CheckTimer() {
  totalSecs = Board_BigShop::SecondsToDraw();
  if (totalSecs <= 0) {
    totalSecs = 0;
    // The clock restarts before the redraw. Without this the next tick would find the time still
    // used up and replace the stock again, a second later.
    MyLibrary::UpdateSystemTimeSaved(Board_BigShop::kTimerKey);
    ResetShop(true);
  }
  // On the tick that redraws, this shows zero; the new countdown appears with the next tick.
  if (textTimer) textTimer->SetText(MyLibrary::SecondsToStringHHMMSS(totalSecs));
}

void Board_BigShopView::SetResetLabel() {
  if (!textCostReset) return;
  // Only a count of exactly 0 reads as free. The button charges ResetCost whatever the label says,
  // so the first entry of resetCosts has to stay 0 for the two to agree.
  textCostReset->SetText(Board_BigShop::resetCount() == 0 ? LanguageManager::GetText("txt_free")
                                                          : LanguageManager::GetText("text_reset") + "<sprite=1>" +
                                                                std::to_string(Board_BigShop::ResetCost()));
}

std::string Board_BigShopView::FreeLabel(bool videoCell) const {
  const std::string free = LanguageManager::GetText("txt_free");
  // Premium players get the plain word even on a video cell. For others the label depends on
  // whether a video was ready when the board was enabled.
  if (!videoCell || GameDatas::IsProVersion()) return free;
  return (isVideoReady ? "<sprite=4> " : "PREMIUM\n") + free;
}

engine::Sprite Board_BigShopView::CardIcon(const DataPack& pack) const {
  // These offsets repeat the ones GrantCards uses to turn a pack index into a ship or drone id.
  // Change them together, or the card shown is not the card given.
  return pack.indexPack >= Board_BigShop::kFirstShipPack ? DataShopPack::SpritePlayer(pack.indexPack + 9900)
                                                         : DataShopPack::SpriteDrone(pack.indexPack + 20001);
}

void Board_BigShopView::LayOut(int g, int i) {
  Shop_Cell* cell = listCells[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)].get();
  if (!cell) return;
  const int row = Board_BigShop::GetCellIndex(g, i);
  // A row of -1 means nothing was drawn for this position, so the cell is hidden and the table
  // lookups below are skipped.
  cell->gameObject().SetActive(row >= 0);
  if (row < 0) return;
  const DataPack& priced = Board_BigShop::PricedPack(g, row);
  // The saved percent is the share of the price still paid, not the reduction. A value of 80 is
  // shown as 20% off, and 0, a free cell, as 100% off.
  const int percent = Board_BigShop::GetCellSaleOff(g, i);
  const int price = Board_BigShop::CellPrice(g, i, priced);
  const int limit = Board_BigShop::StockLimit(price, priced);
  const int stock = Board_BigShop::GetCellStockCount(g, i);
  // Device cells show how many boxes they hold; the other groups show the pack's own amount.
  const int amount = g == 1 ? Board_BigShop::GetDeviceCountValue(g, i) : CellAmount(g, row, price);
  const std::string discount =
      std::to_string(100 - percent) + "<size=2>% " + LanguageManager::GetText("txt_off") + "</size> ";
  // The click handlers use this position to find the saved stock and price, and cell.id to find
  // the pack row.
  cell->indexCell = i;
  // Sprite 0 is the free box, so priced device rows move up by one: row 2 uses sprite 3.
  const engine::Sprite icon = g == 0   ? At(listSpriteResourcePacks, row)
                              : g == 1 ? At(listSpriteDevicePacks, price == 0 ? 0 : row + 1)
                                       : CardIcon(priced);
  Shop_Cell::Click click = g == 0   ? Shop_Cell::Click([this](Shop_Cell& c) { OnClickBuyResourcePack(c); })
                           : g == 1 ? Shop_Cell::Click([this](Shop_Cell& c) { OnClickBuyDevicePack(c); })
                                    : Shop_Cell::Click([this](Shop_Cell& c) { OnClickBuyDronePack(c); });
  const std::string amountText = "x" + NumberText::Format(amount, kGrouped);
  if (price != 0) {
    // Cells are reused from draw to draw, so the highlight and video mark of an earlier free pack
    // have to be cleared.
    cell->SetFocus(false);
    cell->isVideoBox = false;
    cell->SetInfomations(row, icon, amountText, PriceText(priced, price), discount, StockText(stock, limit),
                         std::move(click));
    return;
  }
  // A free cell's limit is 2, so the stock test holds for exactly one take. The group must also
  // have drawn a free cell at least twice, as counted by Draw::Group; until then its second take
  // is laid out as plain free.
  cell->isVideoBox = Board_BigShop::FreeDevices(g) >= 2 && stock > 0 && stock < limit;
  cell->SetInfomations(row, icon, amountText, FreeLabel(cell->isVideoBox), discount, StockText(stock, limit),
                       std::move(click));
  // Highlighted only when a take is possible now: stock is left and, for a video cell, a video was
  // ready.
  cell->SetFocus(stock < limit && (!cell->isVideoBox || isVideoReady));
}

// ---- purchases ----

bool Board_BigShopView::Purchased(int g, int i, const DataPack& pack) {
  // Worked out again from the saved percent and count. A free cell comes to 0, so it passes
  // through the same wallet check and takes nothing off.
  const int price = Board_BigShop::CellPrice(g, i, pack);
  if (pack.typePrice == TypeResource::Coins) {
    if (GameDatas::Coins() < price) {
      Popup_Notices::NoCoins({});
      return false;
    }
    GameDatas::SetCoins(GameDatas::Coins() - price);
  } else if (pack.typePrice == TypeResource::Gems) {
    if (GameDatas::Gems() < price) {
      Popup_Notices::NoGems({});
      return false;
    }
    GameDatas::SetGems(GameDatas::Gems() - price);
  } else {
    // A pack priced in anything but coins or gems is refused without a notice.
    return false;
  }
  // Sent after the wallet has its new value, so a listener that reads it gets the balance after
  // payment.
  Announce(*this, pack.typePrice);
  // Reached by free takes as well, so they also advance the quest.
  ProgressHooks::Current().OnUpdateQuestValue(kShopPurchaseQuest, 1);
  return true;
}

void Board_BigShopView::ThroughVideo(AdPos place, std::function<void()> grant) {
  // The connection is checked first, then the flag the labels were drawn from, and last the live
  // state of the video.
  if (IAP_Manager::NetworkNotReachable()) {
    OfferSupport::Notice("txt_nointernet");
  } else if (!isVideoReady) {
    Premium_Pack::SetPopup([](bool) {}, true, {});
  } else if (AdsCaller::IsRewardedVideoReady()) {
    AdsCaller::ShowRewardedVideo(place, nullptr, [grant = std::move(grant)](bool watched) {
      // A video that was not watched to the end of its offer leaves the stock and wallet as they
      // were.
      if (watched) grant();
    });
  }
}

void Board_BigShopView::OnClickBuyResourcePack(Shop_Cell& cell) { OnClickBuyAtOnce(0, cell); }
void Board_BigShopView::OnClickBuyDronePack(Shop_Cell& cell) { OnClickBuyAtOnce(2, cell); }

void Board_BigShopView::OnClickBuyAtOnce(int g, Shop_Cell& cell) {
  const int i = cell.indexCell;
  // Refers to a row of the static pack tables, so it can be captured by reference and still be
  // valid after the video.
  const DataPack& pack = Board_BigShop::CellPack(g, i);
  const int stock = Board_BigShop::GetCellStockCount(g, i);
  const int limit = Board_BigShop::StockLimit(Board_BigShop::CellPrice(g, i, pack), pack);
  // Sold out: the reset button is animated to point at the way to new stock, and nothing is paid.
  if (stock >= limit) {
    if (btnResetAnim) btnResetAnim->SetTrigger("Pop");
    return;
  }
  if (!cell.isVideoBox) {
    CheckAndPurchase(g, cell, pack, stock, limit);
    return;
  }
  ThroughVideo(
      g == 0 ? AdPos::FreeItems : AdPos::FreeCards,
      [self = engine::Ref<Board_BigShopView>(this), cell = engine::Ref<Shop_Cell>(&cell), g, &pack, stock, limit] {
        // Both handles are tested because the board or the cell may be gone by the time the video
        // ends.
        if (self && cell) self->CheckAndPurchase(g, *cell, pack, stock, limit);
      });
}

void Board_BigShopView::AfterFreeTake(Shop_Cell& cell, int taken, int limit) {
  // With the free limit of 2, the first take leaves 1 taken and turns the cell into a video cell,
  // and the second only removes the highlight.
  if (taken < limit) {
    cell.isVideoBox = true;
    cell.SetInfomations(FreeLabel(true));
    cell.SetFocus(isVideoReady);
  } else {
    cell.SetFocus(false);
  }
}

void Board_BigShopView::CheckAndPurchase(int g, Shop_Cell& cell, const DataPack& pack, int stock, int limit) {
  const int i = cell.indexCell;
  // Payment comes first, so a refusal leaves the stock, the cell and the player's goods unchanged.
  if (!Purchased(g, i, pack)) return;
  const int taken = stock + 1;
  cell.SetStockCount(StockText(taken, limit));
  // A saved percent of 0 is the mark of a free cell.
  if (Board_BigShop::GetCellSaleOff(g, i) == 0) AfterFreeTake(cell, taken, limit);
  Board_BigShop::SetCellStockCount(g, i, taken);
  if (g == 0) {
    // For a free cell the pack comes from the free table, so the amount shown and granted matches
    // the one on the cell.
    SetEffect(pack.packValues, At(listSpriteResourcePacks, cell.id), cell.transform());
    Board_BigShop::GrantResource(cell.id, pack.packValues);
    if (cell.id == 0) Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp::Energy, cell.transform(), nullptr, -1, -1);
  } else {
    SetEffect(pack.packValues, CardIcon(pack), cell.transform());
    Board_BigShop::GrantCards(pack, pack.packValues);
  }
}

void Board_BigShopView::OnClickBuyDevicePack(Shop_Cell& cell) {
  const int i = cell.indexCell;
  const int row = cell.id;
  // Free device cells use this table too, as there is no free one for devices; their price of 0
  // comes from the percent.
  const DataPack& pack = Board_BigShop::DevicePacks[static_cast<std::size_t>(std::clamp(row, 0, 2))];
  const int stock = Board_BigShop::GetCellStockCount(1, i);
  const int count = Board_BigShop::GetDeviceCountValue(1, i);
  const int price = Board_BigShop::CellPrice(1, i, pack);
  const int limit = Board_BigShop::StockLimit(price, pack);
  if (stock >= limit) {
    if (btnResetAnim) btnResetAnim->SetTrigger("Pop");
    return;
  }
  // The free box draws from its own weights, so its rank text doesn't depend on the row.
  const std::string ranks = price == 0 ? "C" : kDeviceRanks[static_cast<std::size_t>(std::clamp(row, 0, 2))];
  const std::string cost = price != 0 ? LanguageManager::GetText("txt_buy") + " <sprite=1> " + std::to_string(price)
                           : !cell.isVideoBox ? LanguageManager::GetText("txt_free")
                                              : FreeLabel(true);
  // The doubled backslashes put a backslash and an n into the text, not a line break character.
  const std::string info = "<color=green>x" + std::to_string(count) + "</color> " +
                           LanguageManager::GetText("txt_infodevicepack") + " \\n<size=5.5><color=green>" + ranks +
                           "</color></size>\\n" + cost;
  Popup_Notices* notice = Popup_Notices::Shared();
  // The sale can only go on from the confirm button, so without a popup nothing is bought.
  if (!notice) return;
  auto confirm = [self = engine::Ref<Board_BigShopView>(this), cell = engine::Ref<Shop_Cell>(&cell), &pack, stock,
                  limit, price] {
    // The popup can outlive the board or the cell, so the handles are tested here and once more
    // after the video.
    if (!self || !cell) return;
    if (!cell->isVideoBox) {
      self->CheckAndPurchaseDevices(*cell, pack, stock, limit, price);
      return;
    }
    self->ThroughVideo(AdPos::FreeDevices, [self, cell, &pack, stock, limit, price] {
      if (self && cell) self->CheckAndPurchaseDevices(*cell, pack, stock, limit, price);
    });
  };
  notice->SetPopup(LanguageManager::GetText("txt_buydevice"), info, confirm, {}, true);
}

void Board_BigShopView::CheckAndPurchaseDevices(Shop_Cell& cell, const DataPack& pack, int stock, int limit,
                                                int price) {
  const int i = cell.indexCell;
  if (!Purchased(1, i, pack)) return;
  const int taken = stock + 1;
  cell.SetStockCount(StockText(taken, limit));
  // Saved before the boxes open, so the take is recorded whether or not the unboxing widget can be
  // shown.
  Board_BigShop::SetCellStockCount(1, i, taken);
  if (price == 0) AfterFreeTake(cell, taken, limit);
  // Row -1 stands for the free box: MakeDevices then uses the free weights, and row + 1 picks
  // sprite 0.
  OpenBoxes(i, price == 0 ? -1 : cell.id);
}

void Board_BigShopView::OpenBoxes(int cellIndex, int row) {
  // The devices enter the player's inventory here, before any widget is needed. The returns below
  // skip the show and not the goods.
  const std::vector<DevicePtr> devices = Board_BigShop::MakeDevices(cellIndex, row, engine::Random::Global());
  // The widget is made at the first device purchase and reused by later ones.
  if (!unboxing_) {
    const engine::Template* source = engine::Resources::TryLoad(kUnboxingTemplate);
    engine::GameObject* made = source ? engine::Instantiate(*source, &transform()) : nullptr;
    unboxing_ = made ? made->GetComponent<UnboxingBoxDevice>() : nullptr;
  }
  if (!unboxing_) return;
  // Filled in step with devices: entry n of all three lists belongs to the same device. A missing
  // icon becomes an empty sprite so the lists stay equally long.
  std::vector<engine::Sprite> boxes, icons;
  for (const DevicePtr& device : devices) {
    boxes.push_back(At(listSpriteDevicePacks, row + 1));
    const auto icon = allDeviceIcons.find(device->id);
    icons.push_back(icon == allDeviceIcons.end() ? engine::Sprite{} : icon->second);
  }
  unboxing_->gameObject().SetActive(true);
  unboxing_->SetDevice(boxes, icons, devices);
}

void Board_BigShopView::SetEffect(int number, const engine::Sprite& sprite, const engine::Transform& at) {
  engine::GameObject* popup = PoolingManager::GetObject(EffectGetItem::kPoolId, at);
  // Without a pooled popup only the effect is dropped; the grant is made by the caller.
  if (!popup) return;
  if (auto* effect = popup->GetComponent<EffectGetItem>()) effect->SetEffect(number, sprite);
}

void Board_BigShopView::OnPressedButtonResetShop() {
  // Read before the count goes up, because the count selects the cost.
  const int cost = Board_BigShop::ResetCost();
  if (GameDatas::Gems() < cost) {
    Popup_Notices::NoGems({});
    return;
  }
  GameDatas::SetGems(GameDatas::Gems() - cost);
  Announce(*this, TypeResource::Gems);
  // Counts 0 to 3 step through the four costs, and later resets stay at the last one.
  Board_BigShop::SetResetCount(Board_BigShop::resetCount() + 1);
  SetResetLabel();
  // Draws new stock but leaves the saved time alone, so the countdown runs on.
  ResetShop(true);
}

// ---- the header flash ----

void Board_BigShopView::FocusDeviceTab() {
  // A flash still running is stopped first, or two routines would paint the same headers with
  // different values.
  if (focusDevice) StopRoutine(focusDevice);
  focusDevice = StartRoutine(FlashHeaders());
}

engine::Routine Board_BigShopView::FlashHeaders() {
  auto paint = [this](float v) {
    for (const auto& header : headerRenderers)
      if (header) header->material().SetFloat("_White", v);
  };
  for (int flash = 0; flash < 2; ++flash) {
    co_await engine::WaitForSeconds{kFlashStep};
    float v = 0;
    // Whiteness climbs one step per frame to about 0.5 and falls again, roughly twenty frames for
    // each of the two flashes.
    while (v < kFlashTop) {
      v += kFlashStep;
      paint(v);
      co_await engine::NextFrame{};
    }
    while (v > 0) {
      // The floor makes the last paint exactly 0, so rounding leaves no trace of white on the
      // headers.
      v = std::max(v - kFlashStep, 0.f);
      paint(v);
      co_await engine::NextFrame{};
    }
  }
}

// ---- board operations ----

void Board_BigShopView::OpenBoard() {
  // The menu is hidden when the way back is home. The back board must therefore be set before the
  // board is opened.
  if (objMenu) objMenu->SetActive(backBoard() != BoardID::BoardHome);
  gameObject().SetActive(true);
}

void Board_BigShopView::CloseBoard() {
  // Whoever wants another way back has to set it again before each opening.
  backBoard() = BoardID::BoardHome;
  // Hidden as well, or it would still be active the next time the board opens.
  if (unboxing_) unboxing_->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

void Board_BigShopView::OnPressedButtonBack() {
  Popup_Notices* notice = Popup_Notices::Shared();
  // Back closes the topmost layer first: an open notice, then the unboxing widget, and the board
  // itself only when neither is showing.
  if (notice && notice->gameObject().activeSelf()) {
    notice->OnPressedButtonExit();
  } else if (unboxing_ && unboxing_->gameObject().activeSelf()) {
    unboxing_->gameObject().SetActive(false);
  } else {
    EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(backBoard(), LoadBoardMode::Single));
  }
}

void Board_BigShopView::Escape() { OnPressedButtonBack(); }
