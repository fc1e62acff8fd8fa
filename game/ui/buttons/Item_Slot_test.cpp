/*
 * Builds a slot by hand and puts it through a table of item states, checking the text, the badge's
 * size and which marks show. One slot serves every case, so each call must also undo what the case
 * before it left switched on or off.
 */
#include "game/ui/buttons/Item_Slot.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;

TEST(Item_Slot, CountBadgeWidensWithTheDigitsAndHidesForFreeOrSelectedItems) {
  engine::testing::HeadlessEngine h;
  GameObject& slotObject = GameObject::Create("Item_Slot");
  GameObject& badge = GameObject::Create("Badge", &slotObject.transform());
  // The count hangs under the badge because SetInfo shows and hides the label's parent.
  GameObject& count = GameObject::Create("Number", &badge.transform());
  GameObject& selected = GameObject::Create("Selected", &slotObject.transform());
  GameObject& add = GameObject::Create("Add", &slotObject.transform());
  auto& slot = slotObject.AddComponent<Item_Slot>();
  slot.textNumber = &count.AddComponent<engine::TextLabel>();
  slot.boxNumberRenderer = &badge.AddComponent<engine::SpriteRenderer>("Badge");
  slot.fxSelected = &selected;
  slot.fxAdd = &add;

  struct Case {
    int number;
    bool isSelected, isFree;
    const char* shown;
    float width;
    bool badgeShown, selectedShown, addShown;
  };
  // Widths follow 0.2 + 0.2 x digits with a floor of 0.71: two digits give 0.6 and are raised to
  // 0.71, three give 0.8. A free item with a count of 0 shows neither the badge nor the add mark.
  for (Case c :
       {Case{12, true, false, "11", 0.71f, false, true, false}, Case{0, false, false, "0", 0.71f, true, false, true},
        Case{123, false, false, "123", 0.8f, true, false, false},
        Case{0, false, true, "0", 0.71f, false, false, false}}) {
    SCOPED_TRACE(c.number);
    slot.SetInfo(c.number, c.isSelected, c.isFree);
    // The text is set even when the badge is hidden, so it is checked in every case.
    EXPECT_EQ(slot.textNumber->text(), c.shown);
    EXPECT_NEAR(slot.boxNumberRenderer->size().x, c.width, 1e-6f);
    EXPECT_FLOAT_EQ(slot.boxNumberRenderer->size().y, 0.47f);
    // The count is centred in its badge, not beside it.
    EXPECT_FLOAT_EQ(count.transform().localPosition().x, 0);
    EXPECT_NEAR(slot.textNumber->rectSize().x, c.width, 1e-6f);
    EXPECT_FLOAT_EQ(count.transform().localPosition().z, -0.1f);
    EXPECT_EQ(badge.activeSelf(), c.badgeShown);
    EXPECT_EQ(selected.activeSelf(), c.selectedShown);
    EXPECT_EQ(add.activeSelf(), c.addShown);
  }
}

}  // namespace
