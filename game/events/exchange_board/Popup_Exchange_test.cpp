// The exchange popup's count: from the slider, within the stock left, bought only when the
// balance covers it; the exit hands back 0.
#include "game/events/exchange_board/Popup_Exchange.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"

namespace {

using E = Board_EventSeasonPass;

// Builds a popup with a working slider and records what its callback hands back, so each test can
// tell "not called" from "called with 0".
class ExchangePopupTest : public ::testing::Test {
 protected:
  ExchangePopupTest() {
    engine::GameObject& track = engine::GameObject::Create("Slider", &popup.transform());
    auto& slider = track.AddComponent<Slider>();
    slider.backgroundBox = track.AddComponent<engine::BoxCollider2D>();
    slider.backgroundBox->SetSize({4.4f, 0.5f});
    slider.handleBox = engine::GameObject::Create("Handle", &track.transform()).AddComponent<engine::BoxCollider2D>();
    slider.handleBox->SetSize({0.5f, 0.5f});
    // Just the slider and the stock label are wired; the other scene references stay empty, so
    // these tests also depend on the popup's null checks.
    popup.slider = slider;
    popup.textStock = engine::GameObject::Create("Stock", &popup.transform()).AddComponent<engine::TextLabel>();
  }
  void Open(int row) {
    // Clearing first means a value found later came from this showing.
    chosen.reset();
    popup.SetPopup(row, E::eventRewards()[static_cast<std::size_t>(row)], [this](int count) { chosen = count; });
  }
  // Members are initialised in declaration order, so the headless engine must stay above popup,
  // whose initialiser already creates a game object.
  engine::testing::HeadlessEngine headless;
  Popup_Exchange& popup = engine::GameObject::Create("Popup_Exchange").AddComponent<Popup_Exchange>();
  std::optional<int> chosen;
};

TEST_F(ExchangePopupTest, TheSliderPicksUpToTheStockLeftAndBuyNeedsTheWholeCost) {
  // At 10 coins each, 400 pays for 40 of the 50 in stock, so the slider can reach a count the
  // balance cannot cover.
  GameDatas::SetCoinEvent1(400);
  Open(1);  // 50 left at 10 event coins
  EXPECT_EQ(popup.count, 1);
  EXPECT_EQ(popup.slider->maxValue, 49);
  popup.OnPressedButtonMinus();
  EXPECT_EQ(popup.count, 1) << "minus at the start changes nothing";
  popup.slider->SetValue(popup.slider->maxValue);
  EXPECT_EQ(popup.count, 50);
  popup.OnPressedButtonAdd();
  EXPECT_EQ(popup.count, 50) << "plus at the end changes nothing";
  EXPECT_EQ(popup.textStock->text(), Popup_Exchange::StockText(50, 50));
  popup.OnPressedButtonBuy();
  // The optional is tested for being empty: even a callback with 0 would fail this check.
  EXPECT_FALSE(chosen) << "400 event coins do not cover 500";
  // Ten steps down from 50 give 40, which costs exactly the 400 held and so checks the equal case.
  for (int step = 0; step < 10; ++step) popup.OnPressedButtonMinus();
  EXPECT_EQ(popup.count, 40);
  popup.OnPressedButtonBuy();
  EXPECT_EQ(chosen, 40);
  EXPECT_EQ(GameDatas::CoinEvent1(), 400) << "the popup takes nothing itself";
}

TEST_F(ExchangePopupTest, ARowWithOneLeftShowsNoSliderAndTheExitHandsBackNothing) {
  GameDatas::SetCoinEvent1(5000);
  // One left is below the two that SetPopup needs to show the slider, so the count is drawn
  // without it.
  E::SetStock(19, 4);  // 1 of 5 left
  Open(19);
  EXPECT_FALSE(popup.slider->gameObject().activeSelf());
  EXPECT_EQ(popup.maxStock, 1);
  EXPECT_EQ(popup.textStock->text(), Popup_Exchange::StockText(1, 1));
  popup.OnPressedButtonExit();
  // An empty optional does not equal 0, so this also proves that the exit called the callback.
  EXPECT_EQ(chosen, 0);
  EXPECT_FALSE(popup.gameObject().activeSelf());
}

}  // namespace
