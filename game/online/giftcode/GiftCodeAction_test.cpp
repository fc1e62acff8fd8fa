/*
 * Runs action texts through ParseGiftCodeAction: one long text with every kind of item, and a list
 * of malformed ones that must give no grant.
 */
#include "game/online/giftcode/GiftCodeAction.h"

#include <gtest/gtest.h>

namespace {

int Bundle(const GiftCodeGrant& grant, GiftCodeAction action) { return grant.bundle[static_cast<std::size_t>(action)]; }

TEST(GiftCodeActionTest, ReadsEveryItemKindInOrder) {
  const auto grant = ParseGiftCodeAction(
      "Gems:100;Energy:30;Premium:7;~ShipCard-10005:20;~DroneCard-20002:3;~Devices:4-2-3-2;~ShipUnlock-10003-2:5;"
      "~DroneUnlock-20001-1:0;Gems:5;Unknown:9;~Mystery;Gcoins:7:extra");
  ASSERT_TRUE(grant);
  EXPECT_EQ(Bundle(*grant, GiftCodeAction::Gems), 5);  // a later item replaces an earlier one
  EXPECT_EQ(Bundle(*grant, GiftCodeAction::Energy), 30);
  EXPECT_EQ(Bundle(*grant, GiftCodeAction::Gcoins), 7);
  EXPECT_TRUE(grant->unlocks);
  // The six are the premium days, two card items, the devices and two unlocks; plain amounts go to
  // the bundle and "~Mystery" adds nothing.
  ASSERT_EQ(grant->steps.size(), 6u);
  EXPECT_EQ(std::get<GiftPremiumDays>(grant->steps[0]).days, 7);
  const auto ship = std::get<GiftCards>(grant->steps[1]);
  EXPECT_FALSE(ship.drone);
  EXPECT_EQ(ship.id, 10005);
  EXPECT_EQ(ship.count, 20);
  EXPECT_TRUE(std::get<GiftCards>(grant->steps[2]).drone);
  const auto devices = std::get<GiftDevices>(grant->steps[3]);
  EXPECT_EQ(devices.id, 4);
  EXPECT_EQ(devices.level, 2);
  EXPECT_EQ(devices.rank, 3);
  EXPECT_EQ(devices.count, 2);
  // An unlock is written id-rank:level, so the rank comes before the level, the other way round
  // from devices.
  const auto unlock = std::get<GiftUnlock>(grant->steps[4]);
  EXPECT_FALSE(unlock.drone);
  EXPECT_EQ(unlock.id, 10003);
  EXPECT_EQ(unlock.rank, 2);
  EXPECT_EQ(unlock.level, 5);
  EXPECT_TRUE(std::get<GiftUnlock>(grant->steps[5]).drone);
}

TEST(GiftCodeActionTest, AMalformedTextGrantsNothing) {
  // Some of these start with a good item, which shows that nothing read before the bad one is
  // granted. "~Devices:4-2-5-1" fails on its rank of 5.
  for (const char* malformed :
       {"", "Gems:100;", ";Gems:1", "Gems:1;;Energy:2", "Gems", "Gems:", "Gems:ten", "Gems:1x", "~ShipCard-10005",
        "~ShipCard-10005:-3", "~ShipCard-x:3", "~DroneCard-20001:1:2", "~Devices:4-2-5-1", "~Devices:4-2-3",
        "~Devices:4-2-3--1", "~ShipUnlock-10003:5", "~DroneUnlock-20001-1", "Gems:99999999999"})
    EXPECT_FALSE(ParseGiftCodeAction(malformed)) << '"' << malformed << '"';
}

}  // namespace
