// The hangar, headless, on the shared touch run (a fresh data folder, a manual clock) with
// touches on the boards' own buttons: the hangar from the home board (the ship of slot 0
// selected), a coin level-up, a gem unlock and a second tap that puts the new ship into slot 0,
// its device slot into the device board and a second tap that fits a device, a fourth device
// from a box, the fusion of all four (the worn one after its question) and the sale of the
// result, which a restart keeps; then a device list too long for the board, dragged to its end,
// a ship lent by a reward and its trial ended on the campaign map. Screenshots go into
// screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextLayout.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/hangar/device_boards/Board_BlackBox.h"
#include "game/hangar/device_boards/Board_DevicesView.h"
#include "game/hangar/device_boards/Board_SellDevices.h"
#include "game/hangar/hangar_board/Board_PlayersView.h"
#include "game/hangar/popups/TrialNotices.h"
#include "game/hangar/popups/TrialPopups.h"
#include "game/hangar/scene/HangarTemplates.h"
#include "game/hangar/unboxing/UnboxingBoxDevice.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/devices/DeviceTrade.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "tests/e2e/common/TouchRun_test.h"

namespace hangar_e2e {
namespace {

using namespace std::chrono;

constexpr int kBought = 10004;

class Hangar : public e2e::TouchRun {
 protected:
  Hangar() : TouchRun("hangar", 31, engine::WallTime(sys_days(2026y / 3 / 4) + 10h)) {}
  // A finger pressed at world point `from`, slid to `to` over twenty frames, lifted there.
  void Drag(engine::Vector3 from, engine::Vector3 to) {
    const auto screen = [](engine::Vector3 world) {
      const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(world);
      return engine::Vector2{at.x, at.y};
    };
    engine::InputState& input = engine::InputState::Of(engine->world());
    input.Push(engine::InputEvent::FingerDown(0, screen(from)));
    Frames(1);
    for (int step = 1; step <= 20; ++step) {
      input.Push(engine::InputEvent::FingerMove(0, screen(from + (to - from) * (static_cast<float>(step) / 20))));
      Frames(1);
    }
    input.Push(engine::InputEvent::FingerUp(0));
    Frames(60);
  }
  engine::GameObject& Child(engine::Component& board, const char* path) { return Find(board.transform(), path); }
  std::string TextOf(engine::Component& board, const char* path) {
    return Child(board, path).GetComponent<engine::TextLabel>()->text();
  }
};

engine::GameObject& CellOf(Board_PlayersView& board, int id) {
  return board.parentCells->GetChild(board.GetIndexCell(id))->gameObject();
}

TEST_F(Hangar, ShipsDevicesFusionAndTrade) {
  Launch();
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  engine::GameObject* home = engine->world().Find("Board_Home");
  ASSERT_NE(home, nullptr);
  Tap(home->transform().Find("Btn_Hangar")->gameObject());
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardPlayers) << "the home board's hangar button opens the hangar";
  Board_PlayersView& hangar = Shown<Board_PlayersView>();
  EXPECT_EQ(hangar.selectedId(), 10001) << "the ship of slot 0 comes up selected";
  EXPECT_EQ(CellOf(hangar, 10001).GetComponent<Cell>()->textStatus->text(), "In use");
  EXPECT_EQ(TextOf(hangar, "Lv"), "Lv. 0/30");
  // The rank letter and the cell's level say what they are.
  EXPECT_EQ(e2e::ReadsWithLabel(*hangar.textPlayerRank), "Rank A");
  EXPECT_EQ(e2e::ReadsWithLabel(*CellOf(hangar, 10001).GetComponent<Cell>()->textLv), "Lv 0");
  Screenshot("ships");

  Tap(Child(hangar, "Actions/Btn_UpByCoins"));
  EXPECT_EQ(GameDatas::Coins(), 64370);
  EXPECT_EQ(Player_Saved_Datas::GetPlayerLevel(10001), 1);

  GameDatas::SetGems(5000);
  Tap(CellOf(hangar, kBought));
  ASSERT_EQ(hangar.selectedId(), kBought);
  Tap(Child(hangar, "Actions/Btn_BuyNow"));
  EXPECT_EQ(GameDatas::Gems(), 500);
  EXPECT_TRUE(Player_Saved_Datas::IsPlayerUnlocked(kBought));
  Screenshot("new_ship");
  engine::GameObject& newShip = Child(hangar, "Popup_NewPlayer");
  ASSERT_TRUE(newShip.activeSelf()) << "an unlock announces the new ship";
  Tap(newShip.transform().Find("Btn_Exit")->gameObject());
  Tap(CellOf(hangar, kBought));
  EXPECT_EQ(Player_Saved_Datas::GetPlayerUsed(0), kBought) << "a second tap puts the owned ship into slot 0";
  EXPECT_EQ(CellOf(hangar, kBought).GetComponent<Cell>()->textStatus->text(), "In use");
  EXPECT_EQ(CellOf(hangar, 10001).GetComponent<Cell>()->textStatus->text(), "");

  Tap(Child(hangar, "PanelMain/DeviceSlots/Slot0"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardDevices);
  Board_DevicesView& devices = Shown<Board_DevicesView>();
  EXPECT_EQ(devices.shownShip(), kBought);
  ASSERT_NE(devices.selectedDevice(), nullptr) << "the first device comes up selected";
  const int fitted = devices.selectedDevice()->instanceId;
  Tap(devices.parentCells->GetChild(0)->gameObject());
  EXPECT_EQ(Player_Device_Saved_Datas::GetPlayerDevices(kBought)[0], fitted) << "a second tap fits the device";
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_INSTALL_DEVICE", 0), 1);
  Screenshot("devices");

  // A box from the market: the device is added and saved, then revealed.
  Device_Saved_Data::AddDevice(std::make_shared<Device>(Device::IdOf(2, 1), 3, 1, -1), true);
  Device_Saved_Data::Backup();
  engine::GameObject* box =
      engine::Instantiate(*engine::Resources::Load(HangarTemplates::kUnboxing), &devices.transform());
  box->SetActive(true);
  box->GetComponent<UnboxingBoxDevice>()->SetDevice(
      {engine::Sprite::Named("Box_Device")}, {engine::Sprite::Named("2012")},
      {Device_Saved_Data::GetListDevices(FilterType::All, -1, false).front()});
  Frames(60);
  Screenshot("unboxing");
  Tap(box->transform().Find("Btn_Exit")->gameObject());

  Tap(Child(devices, "Btn_Fusion"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardFusion);
  Board_BlackBox& fusion = Shown<Board_BlackBox>();
  for (int cell = 0; cell < 4; ++cell) {
    Tap(fusion.parentCells->GetChild(cell)->gameObject());
    engine::GameObject& question = Child(fusion, "Popup_Attention");
    if (question.activeSelf()) Tap(question.transform().Find("Btn_Confirm")->gameObject());
  }
  EXPECT_EQ(fusion.countFusion, 4);
  EXPECT_EQ(Player_Device_Saved_Datas::GetPlayerDevices(kBought)[0], -1)
      << "the worn device came off after its question";
  // The board says what it is for, and its chances read apart.
  EXPECT_NE(TextOf(fusion, "Desc").find("four devices"), std::string::npos);
  for (const engine::TextRun& run : fusion.textRankQuality->layout().runs)
    EXPECT_EQ(run.text.find('\t'), std::string::npos) << "no tab glyph between the chances";
  Screenshot("fusion_picked");
  Tap(Child(fusion, "Btn_Fusion"));
  ASSERT_EQ(Device_Saved_Data::GetAllDevices().size(), 1u) << "four consumed, one made";
  const DevicePtr result = Device_Saved_Data::GetAllDevices().begin()->second;
  Screenshot("fusion_result");

  Tap(Child(fusion, "Btn_Sell"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardTradeDevices);
  Board_SellDevices& trade = Shown<Board_SellDevices>();
  const int coins = GameDatas::Coins();
  Tap(trade.parentCells->GetChild(0)->gameObject());
  EXPECT_EQ(trade.coinTradeOff, DeviceTrade::Price(*result));
  Tap(Child(trade, "Btn_TradeOff"));
  auto* shared = engine->world().FindObjectOfType<Popup_Notices>();
  ASSERT_NE(shared, nullptr) << "the sale asks first";
  engine::GameObject* notice = &shared->gameObject();
  Screenshot("trade");
  Tap(notice->transform().Find("Btn_Confirm")->gameObject());
  EXPECT_EQ(GameDatas::Coins(), coins + DeviceTrade::Price(*result));
  EXPECT_TRUE(Device_Saved_Data::GetAllDevices().empty());
  const std::string saved = PlayerPreferences::GetString(Device_Saved_Data::key, "?");

  Restart();
  EXPECT_EQ(PlayerPreferences::GetString(Device_Saved_Data::key, "?"), saved) << "the sale survives a restart";
  EXPECT_TRUE(Device_Saved_Data::GetAllDevices().empty());
  EXPECT_EQ(GameDatas::Coins(), coins + DeviceTrade::Price(*result));
}

TEST_F(Hangar, ALongDeviceListScrollsAndALentShipIsToldOfUntilItsTrialEnds) {
  Launch();
  for (int i = 0; i < 40; ++i)
    Device_Saved_Data::AddDevice(std::make_shared<Device>(Device::IdOf(i % 5 + 1, i % 3), 0, i % 3, -1), true);
  Device_Saved_Data::Backup();
  engine::GameObject& home = *engine->world().Find("Board_Home");
  Tap(home.transform().Find("Btn_Devices")->gameObject());
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardDevices);
  Board_DevicesView& devices = Shown<Board_DevicesView>();
  const int listed = static_cast<int>(Device_Saved_Data::GetListDevices(FilterType::All, -1, false).size());
  ASSERT_EQ(listed, 43) << "the three starter devices and forty more";
  engine::GameObject& last = devices.parentCells->GetChild(listed - 1)->gameObject();
  EXPECT_FALSE(GridScroll::InView(last.transform())) << "the last rows lie below the board's grid";
  Screenshot("long_list");

  Drag({0, -0.4f, 0}, {0, 5, 0});
  EXPECT_GT(devices.scroll.scrollView->viewPort->transform().localPosition().y, 3) << "the drag moved the list up";
  Drag({0, -0.4f, 0}, {0, 5, 0});
  ASSERT_TRUE(GridScroll::InView(last.transform())) << "a large inventory stays reachable";
  Tap(last);
  ASSERT_NE(devices.selectedDevice(), nullptr);
  EXPECT_EQ(devices.selectedDevice()->instanceId,
            Device_Saved_Data::GetListDevices(FilterType::All, -1, false).back()->instanceId)
      << "the device scrolled into view takes the tap";
  Screenshot("long_list_end");
  Tap(Child(devices, "Btn_Back"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);

  // A reward lends a ship: the campaign has passed stage 19 and a two-star ship is owned.
  Stage_Datas::SetStageTarget(19);
  PlayerPreferences::SetInt("Unlock_BattlePass", 1);
  Player_Saved_Datas::SetPlayerUnlocked(10003, 0);
  const ShipTrial trial = TrialNotices::LendShip(*home.GetComponent<::Board>(), 900);
  ASSERT_NE(trial.ID, -1);
  auto* lent = home.GetComponentInChildren<Popup_TryShip>(true);
  ASSERT_NE(lent, nullptr);
  ASSERT_TRUE(lent->gameObject().activeSelf());
  Screenshot("trial_lent");
  Tap(lent->transform().Find("Btn_Confirm")->gameObject());
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardPlayers) << "the notice leads to the hangar";
  Board_PlayersView& hangar = Shown<Board_PlayersView>();
  EXPECT_EQ(hangar.selectedId(), trial.ID) << "on the lent ship";
  EXPECT_EQ(Player_Saved_Datas::GetPlayerUsed(0), trial.ID);
  Screenshot("trial_hangar");

  // The trial runs out while the player is away; the map tells of it and gives the slot back.
  MyLibrary::UpdateSystemTimeAddSaved("TRIAL_TIME_" + std::to_string(trial.ID), -ShipTrial::SecondsLeft(trial.ID) - 60);
  Tap(Child(hangar, "Btn_Back"));
  Tap(home.transform().Find("Btn_Map")->gameObject());
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  auto* ended = engine->world().FindObjectOfType<Popup_TrialExpried>();
  ASSERT_NE(ended, nullptr);
  ASSERT_TRUE(ended->gameObject().activeSelf());
  EXPECT_FALSE(ShipTrial::IsOnTrial(trial.ID));
  EXPECT_EQ(Player_Saved_Datas::GetPlayerUsed(0), 10001) << "slot 0 has its own ship back";
  Screenshot("trial_ended");
  Tap(ended->transform().Find("Btn_Confirm")->gameObject());
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardPlayers);
}

// The skin shop is not open yet: its button says so in a popup that its Close and the back key
// each close, leaving the hangar as it was.
TEST_F(Hangar, TheSkinShopsComingSoonPopupClosesByItsCloseAndByTheBackKey) {
  Launch();
  Tap(Find("Board_Home", "Btn_Hangar"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardPlayers);
  Board_PlayersView& hangar = Shown<Board_PlayersView>();
  Tap(Child(hangar, "Btn_Tip"));  // unfolds the rank abilities and the skin buttons
  engine::GameObject& soon = Child(hangar, "Popup_CommingSoon");
  const std::function<void()> closes[] = {[&] { Tap(Child(hangar, "Popup_CommingSoon/Btn_Exit")); },
                                          [&] { e2e::PressBackKey(*engine); }};
  for (const auto& close : closes) {
    Tap(Child(hangar, "TipCover/Btn_BuySkin"));
    ASSERT_TRUE(soon.activeSelf()) << "the skin button tells the shop is coming";
    close();
    EXPECT_FALSE(soon.activeSelf());
    EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardPlayers) << "the hangar stays";
    EXPECT_TRUE(hangar.gameObject().activeInHierarchy());
  }
}

// The rank panel that Info unfolds folds away again by its own Close (a touch player has no
// back key), by Info and by the back key; Device stats sums the fitted devices and, with
// nothing fitted, only flashes the empty slots where devices go.
TEST_F(Hangar, TheRankPanelClosesByItsCloseAndDeviceStatsSumsTheFittedDevices) {
  Launch();
  Tap(Find("Board_Home", "Btn_Hangar"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardPlayers);
  Board_PlayersView& hangar = Shown<Board_PlayersView>();
  const std::function<void()> folds[] = {[&] { Tap(Child(hangar, "TipCover/Btn_Exit")); },
                                         [&] { Tap(Child(hangar, "Btn_Tip")); }, [&] { e2e::PressBackKey(*engine); }};
  for (const auto& fold : folds) {
    Tap(Child(hangar, "Btn_Tip"));
    ASSERT_TRUE(hangar.tipCover->activeSelf()) << "Info unfolds the rank panel";
    fold();
    EXPECT_FALSE(hangar.tipCover->activeSelf());
    EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardPlayers) << "the hangar stays";
  }
  Tap(Child(hangar, "Btn_Tip"));
  Screenshot("rank_panel");
  Tap(Child(hangar, "TipCover/Btn_Exit"));

  engine::GameObject& stats = Child(hangar, "Popup_InfoDevices");
  Tap(Child(hangar, "PanelMain/Btn_DeviceInfo"));
  EXPECT_FALSE(stats.activeSelf()) << "nothing fitted, nothing to sum";
  const DevicePtr device = Device_Saved_Data::GetListDevices(FilterType::All, -1, false).front();
  Player_Device_Saved_Datas::SetPlayerDevices(hangar.selectedId(), {device->instanceId, -1, -1, -1});
  Tap(Child(hangar, "PanelMain/Btn_DeviceInfo"));
  ASSERT_TRUE(stats.activeSelf()) << "the summary of the fitted device";
  Screenshot("device_stats");
  Tap(Child(hangar, "Popup_InfoDevices/Btn_Exit"));
  EXPECT_FALSE(stats.activeSelf());
}

}  // namespace
}  // namespace hangar_e2e
