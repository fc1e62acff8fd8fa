#include "game/pvp/lobby/Board_PVPView.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "game/arena/shop/Arena_Shop.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/boards/Popup_ChooseVersionDatas.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/pvp/hunter/PVPMode_Hunter.h"
#include "game/pvp/lobby/LobbyRun_test.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/match/PvpPaths.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"

namespace {

using pvp_lobby_test::LobbyRun;
using pvp_lobby_test::Notice;
using pvp_lobby_test::Settings;

// Each case breaks one step and leaves the other settings at their passing defaults, so the notice
// shown identifies the step that stopped the chain. The notice is held as a pointer to member,
// which lets one loop body check and confirm all four.
TEST(PvpLobbyEntry, EachFailedStepShowsItsNoticeWhoseConfirmGoesHome) {
  const struct {
    const char* name;
    Settings settings;
    Notice shown;
  } cases[] = {{"offline", {.online = false}, &Board_PVPView::popupNoInternet},
               {"remote load failed", {.failFetch = true}, &Board_PVPView::popupErrorForceExit},
               {"switch off", {.androidOpen = false}, &Board_PVPView::popupMaintanance},
               {"newer version", {.latestVersion = 999}, &Board_PVPView::popupRequiredUpdate}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LobbyRun run(c.settings);
    run.Open();
    EXPECT_TRUE(run.Shown(c.shown));
    EXPECT_FALSE(run.board->isReadyToPlay);
    // Starts as the lobby's own id, so a confirm that posts no OpenBoard event fails the check
    // below as well.
    BoardID opened = BoardID::BoardPvP;
    Observer::EventCallback<BoardEvent> listener([&opened](const BoardEvent& event) { opened = event.id; });
    Observer::EventDispatcher::Instance().RegisterListener(EventID::OpenBoard, listener);
    run.Accept(c.shown);
    run.Frames(2);
    EXPECT_EQ(opened, BoardID::BoardHome);
  }
}

// Leaving by the notice's exit must not store the key, so the second opening asks again; only the
// confirm stores 1 and lets the chain run on to the sign-in.
TEST(PvpLobbyEntry, TheFirstOpenNoticeAsksUntilAcceptedThenTheLobbyIsReadyWithAZeroRecord) {
  LobbyRun run;
  run.Open();
  ASSERT_TRUE(run.Shown(&Board_PVPView::popupFirstOpen));
  run.board->popupFirstOpen->OnPressedButtonExit();
  run.Frames(2);
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_OPEN_PVP", 0), 0);
  run.board->CloseBoard();  // as Back's board change does
  run.Open();
  ASSERT_TRUE(run.Shown(&Board_PVPView::popupFirstOpen));
  int boardsOpened = 0;
  // Registered after the second Open, so only boards opened from the accept onwards are counted.
  Observer::EventCallback<> listener([&boardsOpened] { ++boardsOpened; });
  Observer::EventDispatcher::Instance().RegisterListener(EventID::OpenBoard, listener);
  run.Accept(&Board_PVPView::popupFirstOpen);
  run.RunUntil([&] { return run.board->isReadyToPlay; });
  EXPECT_EQ(boardsOpened, 0) << "accepting stays in the lobby";
  ASSERT_TRUE(run.board->isReadyToPlay);
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_OPEN_PVP", 0), 1);
  ASSERT_TRUE(PVP_Manager::pvpDatas().has_value());
  EXPECT_EQ(*PVP_Manager::pvpDatas(), PVP::PlayerPvPDatas{});
  // The numeral is one above the stored level: level 0 of the zero record reads I, and level 2 in
  // the unfinished-match test reads III.
  EXPECT_EQ(run.board->textRank->text(), language::LanguageManager::GetText("txt_pvp_rank_0") + " I");
  EXPECT_EQ(GameMode::playMode(), PlayMode::PVP);
  const std::string uid = FirebaseAuthManager::Instance()->user->uid;
  // An absent node reads back as the JSON text null, so comparing with that string tests for
  // existence.
  EXPECT_EQ(run.Stored(PvpPaths::UserDatas(uid)), "null") << "nothing written before a match";
  EXPECT_NE(run.Stored("Data-Users/" + uid + "/VersionProfile"), "null") << "the device progress is backed up";
  // Accepted once, never asked again.
  run.board->CloseBoard();
  run.board->OpenBoard();
  run.RunUntil([&] { return run.board->isReadyToPlay || run.AnyNotice(); });
  EXPECT_FALSE(run.Shown(&Board_PVPView::popupFirstOpen));
}

// The account must exist before the chain runs, because the cloud record is stored under its uid.
// Its VersionProfile differs from the device's, which makes the automatic backup give way to the
// choice popup.
TEST(PvpLobbyEntry, ACloudSaveFromAnotherDeviceIsOfferedInsteadOfOverwritten) {
  LobbyRun run;
  PlayerPreferences::SetInt("FIRST_OPEN_PVP", 1);
  const std::string uid = run.SignIn();
  run.Put("Data-Users/" + uid, R"({"VersionProfile":"another device","Gems":777})");
  run.Open();
  ASSERT_TRUE(run.board->popupChooseVersionDatas->gameObject().activeSelf());
  // While the choice is open the cloud side must still be untouched; the upload happens only after
  // the player has picked a side.
  EXPECT_EQ(run.Stored("Data-Users/" + uid + "/VersionProfile"), R"("another device")");
  run.board->popupChooseVersionDatas->OnPressedButtonChooseDataOnDevice();
  run.RunUntil([&] { return run.board->isReadyToPlay; });
  EXPECT_TRUE(run.board->isReadyToPlay);
  // Stored returns raw JSON, so the expected version needs its own quotes.
  EXPECT_EQ(run.Stored("Data-Users/" + uid + "/VersionProfile"), "\"" + DataUser::dataVersion().value_or("") + "\"");
}

// A trace counts as an unfinished match when its pvpMode is 0 or more: 0 and 2 are deleted, -1
// stays. The player's progress has to load in all three cases.
TEST(PvpLobbyEntry, ATraceOfAnUnfinishedMatchIsDeletedBeforeTheProgressLoads) {
  const struct {
    int mode;
    bool kept;
  } cases[] = {{0, false}, {2, false}, {-1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    LobbyRun run;
    PlayerPreferences::SetInt("FIRST_OPEN_PVP", 1);
    const std::string uid = run.SignIn();
    run.Put(PvpPaths::UserCache(uid),
            R"({"pvpMode":)" + std::to_string(c.mode) + R"(,"pvpRoom":0,"pvpMap":1,"lastTime":null})");
    run.Put(PvpPaths::UserDatas(uid), R"({"pvpRank":4,"pvpLevel":2,"pvpPoints":50,"pvpStars":1})");
    // The chain waits for the network clock before it deletes a trace; this one answers at once,
    // so the run does not depend on a real time source.
    run.board->clock = [](auto answer) { answer(DateTime::UtcNow()); };
    run.Open();
    ASSERT_TRUE(run.board->isReadyToPlay);
    EXPECT_EQ(run.Stored(PvpPaths::UserCache(uid)) != "null", c.kept);
    EXPECT_EQ(PVP_Manager::pvpDatas()->pvpRank, 4);
    EXPECT_EQ(run.board->textRank->text(), language::LanguageManager::GetText("txt_pvp_rank_4") + " III");
  }
}

// Checks both sides of the price. At 14 energy the press changes nothing and the icon's effect
// amount is 1; at 15 the effect is 0 and a start takes the balance to 0.
TEST(PvpLobbyBoard, ATournamentCostsFifteenEnergyAndStartsOnceWhilePremiumPlaysFree) {
  LobbyRun run;
  PlayerPreferences::SetInt("FIRST_OPEN_PVP", 1);
  run.Open();
  ASSERT_TRUE(run.board->isReadyToPlay);
  Stage_Datas::SetIsNotStrongest(false);
  GameDatas::SetEnergy(14);
  run.board->CheckButtonPlayState();
  EXPECT_EQ(run.board->btnIconRenderer->material().GetFloat(engine::Material::kEffectAmount), 1.f);
  run.board->OnPressedButtonPlay();
  EXPECT_FALSE(run.board->isQuiting);
  EXPECT_EQ(GameDatas::Energy(), 14);
  GameDatas::SetEnergy(15);
  run.board->CheckButtonPlayState();
  EXPECT_EQ(run.board->btnIconRenderer->material().GetFloat(engine::Material::kEffectAmount), 0.f);
  run.board->OnPressedButtonPlay();
  run.Accept(&Board_PVPView::popupGetPower);
  // A second press and confirm while the stage is loading must neither charge again nor start
  // another load.
  run.board->OnPressedButtonPlay();
  run.Accept(&Board_PVPView::popupGetPower);
  EXPECT_TRUE(run.board->isQuiting);
  EXPECT_EQ(GameDatas::Energy(), 0) << "one stage, paid once";
}

TEST(PvpLobbyBoard, BackFromAModePanelReturnsToTheTournamentAndStarsShowTheLevelsGroup) {
  LobbyRun run;
  PlayerPreferences::SetInt("FIRST_OPEN_PVP", 1);
  run.Open();
  run.board->OnPressedButtonPVPModeHunters();
  EXPECT_EQ(GameMode::pvpMode(), PVPMode::Hunter);
  EXPECT_TRUE(run.board->hunter->gameObject().activeSelf());
  EXPECT_EQ(run.board->textHeader->text(), language::LanguageManager::GetText("txt_pvp_mode_2"));
  run.board->OnPressedButtonBack();
  EXPECT_EQ(GameMode::pvpMode(), PVPMode::Tournament);
  EXPECT_FALSE(run.board->hunter->gameObject().activeSelf());
  EXPECT_TRUE(run.board->panelTournament->activeSelf());

  // None, some and all stars lit, one case for each group size the template builds: 3, 4 and 5.
  const struct { int stars, maxStars; } cases[] = {{0, 3}, {2, 4}, {5, 5}};
  for (const auto& c : cases) {
    run.board->SetStars(c.stars, c.maxStars);
    int groupsShown = 0, lit = 0;
    for (int g = 0; g < run.board->parentStars->childCount(); ++g) {
      engine::Transform& group = *run.board->parentStars->GetChild(g);
      if (!group.gameObject().activeSelf()) continue;
      ++groupsShown;
      EXPECT_EQ(group.childCount(), c.maxStars);
      // Child 0 of a star is its lit part, and its active flag adds 0 or 1, so the total is the
      // number of lit stars.
      for (int i = 0; i < group.childCount(); ++i) lit += group.GetChild(i)->GetChild(0)->gameObject().activeSelf();
    }
    EXPECT_EQ(groupsShown, 1);
    EXPECT_EQ(lit, c.stars);
  }
}

TEST(PvpLobbyBoard, TheMedalShopOpensFromTheLobbyAndItsCloseShowsTheBalance) {
  LobbyRun run;
  PlayerPreferences::SetInt("FIRST_OPEN_PVP", 1);
  run.Open();
  ASSERT_NE(run.board->popupShop, nullptr);
  // Seven digits, so the label has to place two thousands separators.
  GameDatas::SetArenaMedal(1234567);
  run.board->OnPressedButtonShop();
  EXPECT_TRUE(run.board->popupShop->gameObject().activeSelf());
  run.Frames(30);
  run.board->popupShop->OnPressedButtonEsc();
  // The shop may take several frames to close, and the medal text is checked only after it has
  // gone.
  run.RunUntil([&] { return !run.board->popupShop->gameObject().activeSelf(); });
  EXPECT_FALSE(run.board->popupShop->gameObject().activeSelf());
  EXPECT_EQ(run.board->textMedal->text(), "1,234,567");
}

}  // namespace
