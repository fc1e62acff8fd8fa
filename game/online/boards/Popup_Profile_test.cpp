/*
 * Runs the profile popup, built from its registered template, against an online test world whose
 * stored nodes, faults and reachability the tests set. A case stores a profile, opens the popup on
 * an id, lets the world run until a visible state changes, then reads labels, icons and section
 * cells. Reads answer later, so the waits watch widgets that were blanked or hidden beforehand.
 * The daily count and the stored nodes outlast one pass of a loop, which is why the loops set or
 * clear them per case.
 */
#include "game/online/boards/Popup_Profile.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Resources.h"
#include "engine/services/json/Json.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/online/boards/OnlineTemplates.h"
#include "game/online/boards/Profile_Display.h"
#include "game/records/arena/ArenaManager.h"
#include "game/ui/layout/GridLayoutManager.h"
#include "game/upgrades/drop_items_board/Tab_Item.h"

namespace {

class PopupProfileTest : public ::testing::Test {
 protected:
  PopupProfileTest() {
    engine::Resources::RegisterTemplate(Popup_Notices::kTemplate, [](engine::GameObject& root) {
      auto& notice = root.AddComponent<Popup_Notices>();
      notice.textHeader = engine::GameObject::Create("Header", &root.transform()).AddComponent<engine::TextLabel>();
      notice.textInfo = engine::GameObject::Create("Info", &root.transform()).AddComponent<engine::TextLabel>();
    });
    RegisterOnlineTemplates();
    popup = engine::Instantiate(*engine::Resources::Load(Popup_Profile::kTemplate))->GetComponent<Popup_Profile>();
    // This id decides what counts as the own profile: "" and "alice" do, "bob" does not. It is
    // also the key under which a sent report is stored.
    DataUser::SetUserID("alice");
  }
  // Opens the popup on id and waits until a profile or the no-profile state shows.
  void Open(const std::string& id) {
    // The label keeps its text between opens, so it is emptied first; otherwise the wait below
    // could end at once on the previous profile's number. A loaded profile fills it even when
    // StageTarget is missing, since ShowCampaign then writes "0".
    popup->view.textStageTarget->SetText({});
    popup->SetProfile(id);
    online.RunUntil([&] { return popup->noProfile->activeSelf() || !popup->view.textStageTarget->text().empty(); });
  }
  void PutProfile(const std::string& uid, const ProfileStruct& profile) {
    online.Put("Data-Users/" + uid + "/profile", engine::ToJson(profile));
  }
  // Confirms a report and waits for its answer when one is due; answers the result notice's
  // text, if one showed.
  std::string ConfirmReport(bool answered = true) {
    popup->OnPressedButtonReport();
    popup->popupReport->OnPressedButtonConfirm();
    Popup_Notices& result = *popup->popupReportResuft;
    // With answered false the condition holds from the start, which suits a case where no notice
    // is due. Otherwise the wait ends on the result notice or the no-network notice, whichever
    // shows.
    online.RunUntil([&] {
      return !answered || result.gameObject().activeSelf() || popup->popupNetwork->gameObject().activeSelf();
    });
    // The text is taken before the notice is hidden. Hiding it makes the next call wait for a new
    // answer instead of finding this one.
    const std::string shown = result.gameObject().activeSelf() ? result.textInfo->text() : std::string();
    result.gameObject().SetActive(false);
    return shown;
  }
  Profile_Display& CellOf(const engine::Ref<engine::GameObject>& section, int k) {
    return *section->transform().GetChild(k)->gameObject().GetComponent<Profile_Display>();
  }
  static std::string Text(const char* key) { return language::LanguageManager::GetText(key); }

  // Declared ahead of popup, so the test world exists before the constructor body builds the
  // popup.
  OnlineTestWorld online;
  Popup_Profile* popup = nullptr;
};

TEST_F(PopupProfileTest, TheOwnIdShowsTheDeviceProfileAndNoReportButton) {
  for (const char* id : {"", "alice"}) {
    SCOPED_TRACE(id);
    Open(id);
    EXPECT_TRUE(popup->isMine);
    EXPECT_FALSE(popup->btnReport->activeSelf());
    EXPECT_FALSE(popup->noProfile->activeSelf());
    ProfileStruct own;
    own.GetDataFromDisk();
    EXPECT_EQ(popup->view.textStageTarget->text(), std::to_string(ProfileView::IntOf(own.PlayerDatas, "StageTarget")));
  }
}

TEST_F(PopupProfileTest, AnotherPlayersProfileIsReadOrShownAsMissing) {
  ProfileStruct bob;
  bob.PlayerDatas["StageTarget"] = 12;
  PutProfile("bob", bob);
  Open("bob");
  EXPECT_FALSE(popup->isMine);
  EXPECT_EQ(popup->view.textStageTarget->text(), "12");
  EXPECT_FALSE(popup->noProfile->activeSelf());
  EXPECT_TRUE(popup->btnReport->activeSelf());

  // An id with no stored profile and an id that contains path characters must end in the same
  // state.
  for (const char* missing : {"carol", "../GameConfig"}) {
    SCOPED_TRACE(missing);
    Open(missing);
    EXPECT_TRUE(popup->noProfile->activeSelf());
    EXPECT_FALSE(popup->view.parentView->activeSelf());
    EXPECT_EQ(popup->view.textUserName->text(), "???");
  }
}

TEST_F(PopupProfileTest, TheArenaIconShowsTheOwnLevelOrTheOtherPlayersRecordElseTheFirstIcon) {
  const std::string record = ArenaPaths::UserProfile("bob");
  const struct {
    const char* name;
    const char* id;      // whose profile opens
    const char* stored;  // bob's arena record, nullptr: none
    bool fails;          // the record's read faults
    // The index of the icon expected. A level of 15 gives 9, the last icon, because ShowArenaLevel
    // clamps to the list.
    int icon;
  } cases[] = {
      {"own level", "alice", nullptr, false, 3},
      {"other's record", "bob", R"({"id":"bob","arenaRank":4})", false, 4},
      {"level beyond the icons", "bob", R"({"id":"bob","arenaRank":15})", false, 9},
      {"no record", "bob", nullptr, false, 0},
      {"record of no object", "bob", R"("x")", false, 0},
      {"read faults", "bob", R"({"id":"bob","arenaRank":4})", true, 0},
  };
  ArenaManager::SetMyRank(3);
  ProfileStruct bob;
  // ShowCampaign builds the arena record's path from the UserID inside the profile, not from the
  // id that was opened, so the stored profile has to carry it.
  bob.KeyString["UserID"] = "bob";
  PutProfile("bob", bob);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    online.Put(record, c.stored ? c.stored : "null");
    // The fault sits on the arena record's path alone; the profile itself still loads, and just
    // the icon falls back to the first one.
    if (c.fails) online.faults->Set(record, {engine::database::FaultKind::Fail});
    // The icon is blanked so that the wait after Open can tell when it has been set. Every case
    // sets some icon, level 0 included, so that wait ends.
    popup->view.iconRankArena->SetSprite(engine::Sprite{});
    Open(c.id);
    online.RunUntil([&] { return !popup->view.iconRankArena->sprite().empty(); });
    online.faults->Clear(record);
    EXPECT_EQ(popup->view.iconRankArena->sprite().name, ArenaManager::LevelIcon(c.icon));
  }
}

TEST_F(PopupProfileTest, AnArenaRecordAnsweringAfterTheOwnProfileShowedIsDropped) {
  ArenaManager::SetMyRank(2);
  online.Put(ArenaPaths::UserProfile("bob"), R"({"id":"bob","arenaRank":7})");
  ProfileStruct bob;
  bob.KeyString["UserID"] = "bob";
  // This call starts a read of bob's record, and the next one shows the own level 2 at once and
  // raises the read counter. When bob's answer arrives its number is out of date, so it must not
  // replace icon 2 with icon 7.
  popup->view.ShowCampaign(bob, false);
  popup->view.ShowCampaign(ProfileStruct{}, true);
  bool answered = false;  // a later read of the record: once it answers, the first one has
  FirebaseDatabaseManager::Instance()->DownloadDatabase(ArenaPaths::UserProfile("bob"), [&](auto) { answered = true; });
  online.RunUntil([&] { return answered; });
  EXPECT_EQ(popup->view.iconRankArena->sprite().name, ArenaManager::LevelIcon(2));
}

TEST_F(PopupProfileTest, OnlyAReportThatReachedTheServerSpendsOneOfTheDaysFive) {
  const struct {
    const char* name;
    // The label shows what is left, not what was sent: 3 sent reads "2/5", and a successful report
    // turns it into "1/5".
    int sentToday;
    bool fails;
    const char* result;  // the result notice's key, nullptr: none
    const char* stored;
    int sentAfter;
  } cases[] = {
      {"first report", 3, false, "txt_report_succcessed", R"({"Count":1,"by":{"alice":true}})", 4},
      {"refused write", 0, true, "txt_report_failed", "null", 0},
      {"five sent today", 5, false, nullptr, "null", 5},
  };
  PutProfile("bob", ProfileStruct{});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Popup_Profile::SetCountDailyReport(c.sentToday);
    if (c.fails) online.faults->Set("report-accounts/bob", {engine::database::FaultKind::Fail});
    Open("bob");
    EXPECT_EQ(popup->textReportCount->text(), std::to_string(5 - c.sentToday) + "/5");
    // A null result means no notice is due, so ConfirmReport gets false and does not wait for one.
    EXPECT_EQ(ConfirmReport(c.result != nullptr), c.result ? Text(c.result) : std::string());
    online.faults->Clear("report-accounts/bob");
    EXPECT_EQ(online.Stored("report-accounts/bob"), c.stored);
    EXPECT_EQ(Popup_Profile::CountDailyReport(), c.sentAfter);
    EXPECT_EQ(popup->textReportCount->text(), std::to_string(5 - c.sentAfter) + "/5");
    // Removes the stored report, so that the next case starts from a count of none.
    online.Put("report-accounts/bob", "null");
  }
}

TEST_F(PopupProfileTest, AReportWithoutNetworkShowsTheNoticeAndSpendsNothing) {
  PutProfile("bob", ProfileStruct{});
  Open("bob");
  // The network is cut after Open, because opening bob's profile needs a read that answers.
  online.reachability->SetForced(engine::Reachability::NotReachable);
  EXPECT_EQ(ConfirmReport(), "");
  EXPECT_TRUE(popup->popupNetwork->gameObject().activeSelf());
  EXPECT_EQ(Popup_Profile::CountDailyReport(), 0);
}

TEST_F(PopupProfileTest, TheSectionsShowTechLevelsBestItemStatsAndTheEquippedDevicesInSlotOrder) {
  ProfileStruct bob;
  // A tech stat's level is capped by the lab's. Points of 57 give 57 / 10 + 1 = 6, cut to 4 + 1 =
  // 5; points of 12 give 2, below the cap.
  bob.KeyInt["TECHLAB_LV"] = 4;
  bob.KeyInt["PlayerStatPoints0"] = 57;
  bob.KeyInt["PlayerStatPoints1"] = 12;
  // Stat 3 holds 2 points against stat 0's 1, so the first item shows the picture of stat 3. The
  // second item has no points at all and falls back to its stat 0.
  bob.KeyInt["DROPITEMS_POINTS1_0"] = 1;
  bob.KeyInt["DROPITEMS_POINTS1_3"] = 2;
  bob.KeyInt["PlayerUsed0"] = 10001;
  bob.KeyInt["PlayerUsed1"] = 10002;
  bob.KeyInt["PLAYER_DEVICE_10001_0"] = 7;
  bob.KeyInt["PLAYER_DEVICE_10001_1"] = -1;
  bob.KeyInt["PLAYER_DEVICE_10001_2"] = 9;  // not in the inventory: skipped
  bob.KeyInt["PLAYER_DEVICE_10002_0"] = 3;
  // The last number of a record is what the slots refer to. Ship 10001's slot 0 holds 7 and finds
  // the second record, shown as Lvl III; ship 10002's holds 3 and finds the first, shown as Lvl I.
  // The cells thus follow the slots, not the order of this text.
  bob.KeyString["DATA_DEVICES"] = std::string("1011:0:0:3#2013:2:2:7#");
  PutProfile("bob", bob);
  Open("bob");

  EXPECT_EQ(CellOf(popup->parentTechLab, 0).textInfo0->text(), "Lvl 5") << "min(57 / 10 + 1, 4 + 1)";
  EXPECT_EQ(CellOf(popup->parentTechLab, 1).textInfo0->text(), "Lvl 2");
  EXPECT_EQ(CellOf(popup->parentDropItems, 0).boxRenderer->sprite().name, Data_Items()[0].allStatSprites[3]);
  EXPECT_EQ(CellOf(popup->parentDropItems, 1).boxRenderer->sprite().name, Data_Items()[1].allStatSprites[0]);

  EXPECT_EQ(CellOf(popup->parentDevices, 0).textInfo0->text(), "Lvl III") << "ship 0's slot 0 first";
  EXPECT_EQ(CellOf(popup->parentDevices, 1).textInfo0->text(), "Lvl I") << "then ship 1's";
  // The slot holding -1 and the slot holding 9 leave no gap and take no cell, so the third cell is
  // hidden.
  EXPECT_FALSE(popup->parentDevices->transform().GetChild(2)->gameObject().activeSelf());
  EXPECT_FALSE(popup->textObjNoUse->activeSelf());

  // The same popup opens again on a profile without devices: the cells filled before must be
  // hidden and the background must return to its empty height.
  ProfileStruct unequipped;
  unequipped.PlayerDatas["StageTarget"] = 3;
  PutProfile("bob", unequipped);
  Open("bob");
  EXPECT_FALSE(popup->parentDevices->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(popup->bgDevice->size().y, Popup_Profile::kNoDeviceHeight);
  EXPECT_TRUE(popup->textObjNoUse->activeSelf());
}

TEST_F(PopupProfileTest, TheSectionsStackDownwardEachAsHighAsItsRowsOfCells) {
  ProfileStruct bob;
  bob.PlayerDatas["StageTarget"] = 3;
  PutProfile("bob", bob);
  Open("bob");
  const auto& tabs = popup->view.allTabs;
  ASSERT_GE(tabs.size(), 2u);
  const float offset = popup->view.offset;
  EXPECT_FLOAT_EQ(tabs[0]->transform().localPosition().y, -offset) << "the first section keeps its place";
  for (std::size_t i = 1; i < tabs.size(); ++i) {
    SCOPED_TRACE(tabs[i]->gameObject().name());
    // A section's top is the previous top, less the previous background's height, less one offset.
    const float above = tabs[i - 1]->transform().localPosition().y - tabs[i - 1]->bgRenderer->size().y - offset;
    EXPECT_FLOAT_EQ(tabs[i]->transform().localPosition().y, above);
  }
  const auto& ships = *popup->view.parentShips->GetComponent<GridLayoutManager>();
  const Profile_Tab& shipTab = *tabs[1];
  // More than one row is required here, so that the height checked next really depends on the row
  // count.
  EXPECT_GT(ships.rowCount, 1);
  EXPECT_FLOAT_EQ(shipTab.bgRenderer->size().y,
                  ships.padding.x + ships.padding.y + ships.cellSize.y * static_cast<float>(ships.rowCount));
  EXPECT_FLOAT_EQ(popup->bgDevice->size().y, Popup_Profile::kNoDeviceHeight) << "no device: no rows to size by";
}

}  // namespace
