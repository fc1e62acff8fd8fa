/*
 * Takes supply crates from the pool and checks collecting, the grace period and sinking away
 * against a ship that the tests move by hand. The fixture class places a crate relative to the
 * ship and records OnPoolEnemy and GetSupply in the order they are posted, which tells a collected
 * crate from one that only left the stage.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/escort/Supply_Controller.h"
#include "game/ship/escort/Supply_Drift.h"
#include "game/ship/templates/ShipFixture_test.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using Astrapod::Supply_Controller;

class SupplyTest : public ship_testing::ShipTest {
 protected:
  SupplyTest() {
    for (EventID id : EventIDs{EventID::OnPoolEnemy, EventID::GetSupply})
      Observer::EventDispatcher::Instance().RegisterListener(
          id, Observer::EventCallback<>([this, id] { heard.push_back(id); }));
  }
  // A crate `dy` above the ship, held still unless told to sink.
  Supply_Controller& Crate(float dy, bool sinking = false) {
    // The place is relative to the ship, so dy is the planar distance at the start; anything up to
    // the radius of 4.5 links.
    const engine::Vector3 ship = root->transform().position();
    engine::GameObject* object = PoolingManager::GetObject(Supply_Controller::kPoolId);
    EXPECT_NE(object, nullptr);
    auto& drift = *object->GetComponent<Supply_Drift>();
    // The speed is set in both cases, since a crate from the pool may still carry the last one.
    drift.speed = sinking ? Supply_Drift::kSpeed : 0;
    drift.SetPosition(ship.x, ship.y + dy, 6);
    return *object->GetComponent<Supply_Controller>();
  }
  void MoveShip(float dy) { root->transform().SetPosition(root->transform().position() + engine::Vector3{0, dy, 0}); }
  static bool LineShown(const Supply_Controller& crate) {
    return crate.lineRenderer->GetPosition(0).z != Supply_Controller::kLineHidden.z;
  }

  std::vector<EventID> heard;
};

TEST_F(SupplyTest, StayingNearFillsTheCircleThenTheCrateSpinsStillBurstsAndIsCountedOnce) {
  Supply_Controller& crate = Crate(3);
  // The first step only finds the ship and the second only links, so progress begins with the
  // third.
  Seconds(1);
  EXPECT_TRUE(crate.isSupplying);
  EXPECT_TRUE(LineShown(crate));
  EXPECT_GT(crate.supplyTime, 0.2f);
  EXPECT_LT(crate.supplyTime, 0.6f) << "0.02 a step, a step every second frame";
  Seconds(2.4f);
  EXPECT_TRUE(crate.isSuccess);
  EXPECT_TRUE(heard.empty()) << "counted only when the propeller has turned to 0";
  // How long the turn to 0 takes is left open: the loop stops at the first event heard and gives
  // up after 120 frames.
  for (int frame = 0; frame < 120 && heard.empty(); ++frame) Frames(1);
  EXPECT_EQ(heard, (std::vector<EventID>{EventID::OnPoolEnemy, EventID::GetSupply}));
  EXPECT_FALSE(crate.gameObject().activeSelf());
  EXPECT_EQ(GP_Datas::Instance().supplyGetCount, 1);
  EXPECT_EQ(Flying(Supply_Controller::kPoolBurst), 1);
}

TEST_F(SupplyTest, LeavingBrieflyKeepsTheProgressAndLeavingLongerLosesIt) {
  struct Case {
    const char* what;
    float away;
    bool kept;
  };
  for (const Case& c : {Case{"back within the grace", 0.3f, true}, Case{"back too late", 0.8f, false}}) {
    SCOPED_TRACE(c.what);
    Supply_Controller& crate = Crate(3);
    Seconds(1);
    const float before = crate.supplyTime;
    // The distance grows from 3 to 8, beyond the radius. The grace lasts 0.5 s, so 0.3 s away is
    // within it and 0.8 s is past it.
    MoveShip(-5);
    Seconds(c.away);
    EXPECT_EQ(crate.isBreak, c.kept);
    EXPECT_EQ(LineShown(crate), c.kept) << "the line shows in the grace period only";
    MoveShip(5);
    Seconds(0.1f);
    EXPECT_TRUE(crate.isSupplying);
    if (c.kept) {
      EXPECT_GE(crate.supplyTime, before);
    } else {
      EXPECT_LT(crate.supplyTime, 0.1f) << "started again from nothing";
    }
    PoolingManager::PoolObject(&crate.gameObject());
  }
}

TEST_F(SupplyTest, TheDistanceIgnoresDepthAndAnUncollectedCrateSinksOutOfTheStage) {
  Supply_Controller& near = Crate(4);
  // The planar distance stays 4, inside the radius, while a distance that counted depth would be
  // over 40.
  near.transform().SetPosition(near.transform().position() + engine::Vector3{0, 0, 40});
  Seconds(0.2f);
  EXPECT_TRUE(near.isSupplying) << "same x and y, another depth";
  // Pooling the crate directly posts nothing, so the list of events is still empty for the second
  // half.
  PoolingManager::PoolObject(&near.gameObject());

  Supply_Controller& far = Crate(8, true);
  // It sinks 0.6 in this time, from 8 to 7.4 above the ship, still outside the radius.
  Seconds(0.5f);
  EXPECT_FALSE(far.isSupplying);
  EXPECT_FALSE(LineShown(far));
  // The crate is put 0.01 above the exit, which it passes in under 0.01 s at 1.2 units a second.
  far.transform().SetPosition({0, Supply_Drift::kExitY + 0.01f, 6});
  Seconds(0.1f);
  EXPECT_FALSE(far.gameObject().activeSelf());
  EXPECT_EQ(heard, std::vector<EventID>{EventID::OnPoolEnemy}) << "gone from the stage, not collected";
}

}  // namespace
