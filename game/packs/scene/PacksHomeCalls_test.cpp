// The packs' calls for the home chain and the hangar: the premium gift or expiry notice by the
// membership, the special pack due first (2, 0, 1, skipping expired and hidden ones), and the
// hangar's beginner popup telling its opener when it closes.
#include "game/packs/scene/PacksHomeCalls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/packs/premium_daily/Popup_PremiumExpired.h"
#include "game/packs/scene/GiftShopTemplates.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/Gift_Pack.h"

namespace {

// One run with a set clock, the gift shop templates and a board to hang popups on. The member run
// is declared before board, so it is built first, and the constructor body can use both.
struct CallsRun {
  CallsRun() {
    run.SetLocal(7, 2026, 4, 1, 9);
    RegisterGiftShopTemplates();
  }
  // True when the named popup is under the board, switched on and carries the component T. A popup
  // that is missing, hidden or of another type gives false.
  template <class T>
  bool Shown(const char* name) {
    engine::Transform* made = board.transform().Find(name);
    return made && made->gameObject().activeSelf() && made->gameObject().GetComponent<T>();
  }
  foundation::testing::ManualClockRun run;
  engine::GameObject& board = engine::GameObject::Create("Board_Home");
};

// Each state gets its own CallsRun and board, so a popup from one case is not found in the next.
// The collected state is a member whose gift is already taken, which opens neither popup.
TEST(PacksHomeCalls, TheDailyGiftForAMemberAndTheNoticeAfterAnEnd) {
  const struct {
    const char* state;
    bool gift, notice;
  } cases[] = {{"member", true, false}, {"collected", false, false}, {"ended", false, true}, {"never", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    CallsRun run;
    const std::string state = c.state;
    if (state == "member" || state == "collected") GameDatas::SetProExpiryDateTime(86400);
    GameDatas::SetIsCollectPremiumDailyGift(state == "collected");
    if (state == "ended") {
      // One second past the 60 given as the expiry, so the membership did exist and is now over.
      GameDatas::SetProExpiryDateTime(60);
      run.run.clock->Advance(std::chrono::seconds(61));
    }
    // The tag is set for current members too, which shows that an active membership keeps the
    // notice away even with the tag on.
    GameDatas::SetIsPremiumTag(state != "never");
    PacksHomeCalls::ShowPremiumGifts(run.board.transform());
    EXPECT_EQ(run.Shown<Popup_PremiumDailyRewards>("Popup_PremiumDailyCollect"), c.gift);
    EXPECT_EQ(run.Shown<Popup_PremiumExpired>("Popup_PremiumExpired"), c.notice);
  }
}

TEST(PacksHomeCalls, TheSpecialPackDueFirst) {
  CallsRun run;
  EXPECT_EQ(PacksHomeCalls::DueSpecialPack(), -1);
  // Pack 1 is switched on before pack 0, so the answer 0 shows that the first one switched on does
  // not win.
  Shop_Gifts::ActiveSpecPack(1);
  Shop_Gifts::ActiveSpecPack(0);
  EXPECT_EQ(PacksHomeCalls::DueSpecialPack(), 0);
  Shop_Gifts::SetDontShowToDay(0, true);
  EXPECT_EQ(PacksHomeCalls::DueSpecialPack(), 1) << "pack 0 is hidden for today";
  Shop_Gifts::ActiveSpecPack(2);
  EXPECT_EQ(PacksHomeCalls::DueSpecialPack(), 2);
  // Moving on by exactly pack 1's duration already counts as expired. Pack 2 is then switched off,
  // which leaves nothing due.
  run.run.clock->Advance(std::chrono::seconds(Shop_Gifts::allTimeSpecs[1]));
  Shop_Gifts::ResetSpecPack(2);
  EXPECT_EQ(PacksHomeCalls::DueSpecialPack(), -1) << "pack 1 has expired";
  PacksHomeCalls::ShowSpecialPacks(run.board.transform());
  // With nothing due, ShowSpecialPacks returns before it makes a popup, so the board stays empty.
  EXPECT_EQ(run.board.transform().childCount(), 0);
}

TEST(PacksHomeCalls, TheHangarsBeginnerPopupTellsItsOpenerWhenItCloses) {
  CallsRun run;
  Shop_Gifts::ActiveSpecPack(2);
  // Optional, so a callback that never ran can be told from one that ran with false.
  std::optional<bool> closed;
  Gift_Pack::showBeginner()(run.board.transform(), [&closed](bool granted) { closed = granted; });
  ASSERT_TRUE(run.Shown<Gift_PackView>("Pack_Spec (2)"));
  auto* popup = run.board.transform().Find("Pack_Spec (2)")->gameObject().GetComponent<Gift_PackView>();
  popup->OnPressedButtonExit();
  EXPECT_EQ(closed, std::optional<bool>(false));
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

}  // namespace
