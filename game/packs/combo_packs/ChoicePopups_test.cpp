// The choice popups hand back what was chosen: the item popup its edited slots on Confirm and
// nothing on Cancel, the ship popup the ship picked on Confirm (-1 when none) and -1 on Cancel.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/packs/combo_offers/BuffetBundles.h"
#include "game/packs/combo_packs/Popup_SelectItemCombo.h"
#include "game/packs/combo_packs/Popup_SelectShipCombo.h"

namespace {

// The popup opens on slot 1 of {7, -1, -1, 3}, so picking 1015 must change that slot alone and
// Confirm must give {7, 1015, -1, 3}.
TEST(ItemChoice, ConfirmHandsBackTheEditedSlotsCancelNothing) {
  engine::testing::HeadlessEngine run;
  auto& popup = engine::GameObject::Create("Popup").AddComponent<Popup_SelectItemCombo>();
  auto& cell = engine::GameObject::Create("Cell").AddComponent<BuffetItem>();
  struct Case {
    bool confirm;
    // nullopt stands for the null pointer that Cancel hands to the callback.
    std::optional<std::vector<int>> heard;
  };
  for (const Case& c : {Case{true, std::vector<int>{7, 1015, -1, 3}}, Case{false, std::nullopt}}) {
    std::optional<std::vector<int>> heard;
    // Kept apart from `heard`, which stays empty both after a null answer and when the callback
    // never ran.
    bool called = false;
    popup.SetPopupItems({7, -1, -1, 3}, 1, 0, 4, 4, BuffetBundles::Supply(0), {}, [&](const std::vector<int>* slots) {
      called = true;
      if (slots) heard = *slots;
    });
    cell.index = 1015;
    popup.OnPressedButtonCell(cell);
    if (c.confirm) {
      popup.OnPressedButtonConfirm();
    } else {
      popup.OnPressedButtonCancel();
    }
    EXPECT_TRUE(called);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST(ShipChoice, ConfirmHandsBackThePickedShipOrNone) {
  engine::testing::HeadlessEngine run;
  auto& popup = engine::GameObject::Create("Popup").AddComponent<Popup_SelectShipCombo>();
  struct Case {
    int pick;  // -1: no cell picked
    bool confirm;
    int heard;
  };
  // A pick is an index into the ships passed in, so 1 means 10009. The last case picks 10008 and
  // then cancels, which must still give -1.
  for (const Case& c : {Case{1, true, 10009}, Case{-1, true, -1}, Case{0, false, -1}}) {
    // 0 is none of the expected answers, so a callback that never runs fails the case.
    int heard = 0;
    popup.SetPopupShips({{10008, {}, 4, true}, {10009, {}, 4.5f, true}}, 1, [&](int id) { heard = id; });
    if (c.pick >= 0) popup.OnPressedButtonCell(c.pick);
    if (c.confirm) {
      popup.OnPressedButtonConfirm();
    } else {
      popup.OnPressedButtonCancel();
    }
    EXPECT_EQ(heard, c.heard) << "pick " << c.pick;
  }
}

}  // namespace
