#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/popups/TrialPopups.h"
#include "game/hangar/scene/HangarBoardTesting_test.h"

namespace {

class TrialPopupTest : public HangarBoardTest {
 protected:
  template <typename P>
  P& Make() {
    return *engine::Instantiate(*engine::Resources::Load(P::kTemplate))->template GetComponent<P>();
  }
  static std::string SkinOf(TrialShipPopup& popup) {
    auto* skeleton = popup.parentTrialShips->GetChild(popup.parentTrialShips->childCount() - 1)
                         ->gameObject()
                         .GetComponentInChildren<engine::anim::SkeletonAnimation>(true);
    return skeleton ? skeleton->skeleton().skinName() : "";
  }
};

TEST_F(TrialPopupTest, TheTryShipNoticeShowsTheLentShipItsRankAndTheTrialLength) {
  Popup_TryShip& popup = Make<Popup_TryShip>();
  popup.SetShipToTry({10005, 4, 12}, 900);
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_NE(popup.textTrialTime->text().find("<size=8>15</size> " + Text("txt_timemin")), std::string::npos);
  EXPECT_EQ(popup.textRank->text(), Text("txt_rank") + ": SS");
  EXPECT_EQ(popup.textLevel->text(), "LVL: 12");
  EXPECT_EQ(SkinOf(popup), "Skin3") << "rank SS of a ship starting at A";
  EXPECT_NE(Popup_TryShip::TrialTimeText(86400).find("<size=8>1</size> " + Text("txt_timeday")), std::string::npos);
}

TEST_F(TrialPopupTest, EndedTrialsShownInARowLeaveOnlyTheLastModel) {
  Popup_TrialExpried& popup = Make<Popup_TrialExpried>();
  PlayerPreferences::SetInt("TRIAL_RANK_10006", 0);
  popup.SetShipToTry(10006);
  popup.SetShipToTry(10007);
  run.Frames(1);
  EXPECT_EQ(popup.parentTrialShips->childCount(), 1) << "the holder is emptied first";
  EXPECT_EQ(SkinOf(popup), "Skin1") << "a trial rank below A shows the skin of A";
  EXPECT_EQ(popup.textRank->text(), "");
}

}  // namespace
