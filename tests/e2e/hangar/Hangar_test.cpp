// The hangar, headless, on a fresh data folder with touches on the boards' own buttons: the
// hangar from the home board (the ship of slot 0 selected), a coin level-up, a gem unlock and
// a second tap that puts the new ship into slot 0, its device slot into the device board and a
// second tap that fits a device, a fourth device from a box, the fusion of all four (the worn
// one after its question) and the sale of the result, which a restart keeps. Screenshots go
// into screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/cells/Cell.h"
#include "game/hangar/device_boards/Board_BlackBox.h"
#include "game/hangar/device_boards/Board_DevicesView.h"
#include "game/hangar/device_boards/Board_SellDevices.h"
#include "game/hangar/devices/DeviceTrade.h"
#include "game/hangar/devices/Device_Saved_Data.h"
#include "game/hangar/devices/Player_Device_Saved_Datas.h"
#include "game/hangar/hangar_board/Board_PlayersView.h"
#include "game/hangar/scene/HangarTemplates.h"
#include "game/hangar/ships/Player_Saved_Datas.h"
#include "game/hangar/unboxing/UnboxingBoxDevice.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace hangar_e2e {
namespace {

constexpr int kBought = 10004;

class Hangar : public ::testing::Test {
 protected:
  void Launch() {
    const std::filesystem::path script = data.path() / "hangar.input";
    std::ofstream(script).close();
    engine.emplace(e2e::ScriptedOptions(data.path(), script, 31));
    app::DefineGameScenes();
    PlayerPreferences::SetInt("TUTORIAL", 6);
    engine->world().scenes().LoadScene(0);
    Frames(320);
  }
  void Restart() {
    engine.reset();
    engine.emplace(e2e::ScriptedOptions(data.path(), data.path() / "hangar.input", 31));
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame();
  }
  // A touch on the object's centre, held for three frames, then time for what it opens.
  void Tap(const engine::GameObject& target) {
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(target.transform().position());
    engine::InputState::Of(engine->world()).Push(engine::InputEvent::FingerDown(0, {at.x, at.y}));
    Frames(3);
    engine::InputState::Of(engine->world()).Push(engine::InputEvent::FingerUp(0));
    Frames(20);
  }
  template <typename B>
  B& Board() {
    B* board = engine->world().FindObjectOfType<B>();
    EXPECT_NE(board, nullptr);
    return *board;
  }
  static engine::GameObject& Child(engine::Component& board, const char* path) {
    engine::Transform* found = board.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
  }
  static std::string TextOf(engine::Component& board, const char* path) {
    return Child(board, path).GetComponent<engine::TextLabel>()->text();
  }
  // After the boards' fades have settled.
  void Screenshot(const std::string& name) {
    Frames(30);
    e2e::Screenshot(*engine, "hangar_" + name);
  }

  engine::TempDirectory data{"e2e-hangar"};
  std::optional<engine::Engine> engine;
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
  Board_PlayersView& hangar = Board<Board_PlayersView>();
  EXPECT_EQ(hangar.selectedId(), 10001) << "the ship of slot 0 comes up selected";
  EXPECT_EQ(CellOf(hangar, 10001).GetComponent<Cell>()->textStatus->text(), "S1");
  EXPECT_EQ(TextOf(hangar, "Lv"), "Lv. 0/30");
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
  EXPECT_EQ(CellOf(hangar, kBought).GetComponent<Cell>()->textStatus->text(), "S1");
  EXPECT_EQ(CellOf(hangar, 10001).GetComponent<Cell>()->textStatus->text(), "");

  Tap(Child(hangar, "PanelMain/DeviceSlots/Slot0"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardDevices);
  Board_DevicesView& devices = Board<Board_DevicesView>();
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
  engine::GameObject* box = engine::Instantiate(*engine::Resources::Load(HangarTemplates::kUnboxing), &devices.transform());
  box->SetActive(true);
  box->GetComponent<UnboxingBoxDevice>()->SetDevice({engine::Sprite::Named("Box_Device")}, {engine::Sprite::Named("2012")},
                                                    {Device_Saved_Data::GetListDevices(FilterType::All, -1, false).front()});
  Frames(60);
  Screenshot("unboxing");
  Tap(box->transform().Find("Btn_Exit")->gameObject());

  Tap(Child(devices, "Btn_Fusion"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardFusion);
  Board_BlackBox& fusion = Board<Board_BlackBox>();
  for (int cell = 0; cell < 4; ++cell) {
    Tap(fusion.parentCells->GetChild(cell)->gameObject());
    engine::GameObject& question = Child(fusion, "Popup_Attention");
    if (question.activeSelf()) Tap(question.transform().Find("Btn_Confirm")->gameObject());
  }
  EXPECT_EQ(fusion.countFusion, 4);
  EXPECT_EQ(Player_Device_Saved_Datas::GetPlayerDevices(kBought)[0], -1) << "the worn device came off after its question";
  Screenshot("fusion_picked");
  Tap(Child(fusion, "Btn_Fusion"));
  ASSERT_EQ(Device_Saved_Data::GetAllDevices().size(), 1u) << "four consumed, one made";
  const DevicePtr result = Device_Saved_Data::GetAllDevices().begin()->second;
  Screenshot("fusion_result");

  Tap(Child(fusion, "Btn_Sell"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardTradeDevices);
  Board_SellDevices& trade = Board<Board_SellDevices>();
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

}  // namespace
}  // namespace hangar_e2e
