// The benefit choice popup: no marker before a choice, the multiplier bought once for gems with
// every amount shown three times over, and its gem text following the balance.
#include "game/events/winner_board/Popup_SelectBenefits.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/records/timed_events/Board_WinnerBenefits.h"
#include "game/ui/templates/BoardParts.h"

namespace {

using W = Board_WinnerBenefits;

// Wires by hand the popup parts these tests look at, without the scene template. Labels left
// unset, such as textInfo and textPriceX10, rely on the popup's null checks.
class SelectBenefitsTest : public ::testing::Test {
 protected:
  SelectBenefitsTest() {
    for (std::size_t slot = 0; slot < popup.parentSlots.size(); ++slot)
      popup.parentSlots[slot] = BoardParts::RewardCell(popup.gameObject(), "Slot" + std::to_string(slot),
                                                       {static_cast<float>(slot), 0, 0}, 0);
    popup.objectSelect = engine::GameObject::Create("Select", &popup.transform());
    popup.objectX10 = engine::GameObject::Create("X10", &popup.transform());
    popup.popupNoGems = engine::GameObject::Create("NoGems", &popup.transform());
    // Starts hidden, so that finding it active later proves the refused purchase showed it.
    popup.popupNoGems->SetActive(false);
    popup.textBenCoins = engine::GameObject::Create("BenCoins", &popup.transform()).AddComponent<engine::TextLabel>();
  }
  // Members are built in the order they are declared, so the engine is up before the popup object
  // is created, and it goes down after the constructor's other work is done.
  engine::testing::HeadlessEngine headless;
  Popup_SelectBenefits& popup = engine::GameObject::Create("Popup_SelectBenefits").AddComponent<Popup_SelectBenefits>();
};

TEST_F(SelectBenefitsTest, WithoutAChoiceThereIsNoMarkerAndConfirmPassesNone) {
  popup.OnSetupBenefits();
  EXPECT_FALSE(popup.objectSelect->activeSelf());
  // The optional tells a callback that never ran from one that passed -1.
  std::optional<int> chosen;
  popup.onSelectBennefit = [&chosen](int benefit) { chosen = benefit; };
  popup.OnPressedButtonConfirm();
  EXPECT_EQ(chosen, -1);
  // Confirm has hidden the popup. Showing it again repeats the set-up and resets the selection, so
  // the slot must be pressed after this line.
  popup.gameObject().SetActive(true);
  popup.OnPressedButtonSlot(2);
  EXPECT_TRUE(popup.objectSelect->activeSelf());
  popup.OnPressedButtonConfirm();
  EXPECT_EQ(chosen, 2);
}

TEST_F(SelectBenefitsTest, TheMultiplierIsBoughtOnceForItsGems) {
  // One gem short of the price, to test the boundary.
  GameDatas::SetGems(799);
  popup.OnSetupBenefits();
  popup.OnPressedButtonBuyX10();
  EXPECT_TRUE(popup.popupNoGems->activeSelf()) << "799 gems do not cover 800";
  EXPECT_EQ(W::MultipleBenefit(), 1);
  EXPECT_EQ(GameDatas::Gems(), 799);

  GameDatas::SetGems(1000);
  popup.OnPressedButtonBuyX10();
  // 1000 - 800 = 200.
  EXPECT_EQ(GameDatas::Gems(), 200);
  EXPECT_EQ(W::MultipleBenefit(), 3);
  EXPECT_FALSE(popup.objectX10->activeSelf()) << "the offer does not come back";
  // The base value of 200 times 3.
  EXPECT_EQ(popup.textBenCoins->text(), "600%");
  // Base counts of 1000, 15, 1000, 1 and 1, each times 3.
  const int counts[] = {3000, 45, 3000, 3, 3};
  for (std::size_t slot = 0; slot < popup.parentSlots.size(); ++slot)
    EXPECT_EQ(popup.parentSlots[slot]->textNumber->text(), "x" + std::to_string(counts[slot])) << slot;
}

TEST_F(SelectBenefitsTest, TheGemTextFollowsTheBalanceOnceThePopupWasShown) {
  popup.textGems = engine::GameObject::Create("Gems", &popup.transform()).AddComponent<engine::TextLabel>();
  // Switching off and on makes OnEnable run with the gem label in place, which registers the
  // listener.
  popup.gameObject().SetActive(false);
  popup.gameObject().SetActive(true);
  GameDatas::SetGems(1234567);
  // Setting the gems does not touch the label by itself in this test's terms; the posted event is
  // what makes the popup read the balance.
  EventDispatcherExtension::PostEvent(popup, EventID::GRUpdate, TypeResource::Gems);
  EXPECT_EQ(popup.textGems->text(), "1,234,567");
  popup.gameObject().SetActive(false);
  GameDatas::SetGems(25);
  EventDispatcherExtension::PostEvent(popup, EventID::GRUpdate, TypeResource::Gems);
  EXPECT_EQ(popup.textGems->text(), "25") << "it keeps following while hidden";
}

}  // namespace
