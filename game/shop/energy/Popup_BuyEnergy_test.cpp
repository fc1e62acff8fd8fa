// The energy popup: short of gems it shows its gem offer and changes nothing; a purchase pays
// 30 gems for 50 energy and posts one change for every counter; its free video shares the
// energy shop's cooldown.
#include "game/shop/energy/Popup_BuyEnergy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/shop/energy/EnergyOffer.h"

namespace {

class EnergyPopupTest : public ::testing::Test {
 protected:
  EnergyPopupTest() {
    clock.SetLocal(0, 2026, 3, 4, 10);
    engine::GameObject& root = engine::GameObject::Create("Popup_BuyEnergy");
    popup = &root.AddComponent<Popup_BuyEnergy>();
    engine::GameObject& offer = engine::GameObject::Create("GemOffer");
    offer.SetActive(false);
    popup->popupIAP = offer;
    popup->textValueBuyEnergy = root.AddComponent<engine::TextLabel>();
    Observer::EventDispatcher::Instance().RegisterListener(
        EventID::GRUpdate,
        Observer::EventCallback<std::optional<TypeResource>>(
            *popup, [this](const std::optional<TypeResource>& payload) { posted.push_back(payload.has_value()); }));
  }

  foundation::testing::ManualClockRun clock;
  Popup_BuyEnergy* popup = nullptr;
  std::vector<bool> posted;  // whether each change named its counter
};

TEST_F(EnergyPopupTest, ShortOfGemsTheGemOfferShowsAndNothingChanges) {
  GameDatas::SetGems(29);
  const int energy = GameDatas::Energy();
  posted.clear();
  popup->OnPressedButtonBuyEnergy();
  EXPECT_TRUE(popup->popupIAP->activeSelf());
  EXPECT_EQ(GameDatas::Gems(), 29);
  EXPECT_EQ(GameDatas::Energy(), energy);
  EXPECT_TRUE(posted.empty());
}

TEST_F(EnergyPopupTest, APurchasePaysThirtyGemsForFiftyEnergyAndRewritesEveryCounterOnce) {
  GameDatas::SetGems(30);
  const int energy = GameDatas::Energy();
  posted.clear();
  popup->OnPressedButtonBuyEnergy();
  EXPECT_EQ(GameDatas::Gems(), 0);
  EXPECT_EQ(GameDatas::Energy(), energy + 50);
  EXPECT_EQ(posted, std::vector<bool>{false}) << "one change without a counter named";
  EXPECT_FALSE(popup->popupIAP->activeSelf());
  EXPECT_EQ(popup->textValueBuyEnergy->text(), EnergyOffer::AmountText(50));
}

TEST_F(EnergyPopupTest, TheFreeVideoWaitsOnTheEnergyShopsCooldown) {
  EXPECT_TRUE(popup->IsTimeAdsReady()) << "never taken";
  EnergyOffer::GrantFree();  // as the energy shop's video grants it
  EXPECT_FALSE(popup->IsTimeAdsReady());
  clock.clock->Advance(std::chrono::seconds(3600));
  EXPECT_TRUE(popup->IsTimeAdsReady());
}

}  // namespace
