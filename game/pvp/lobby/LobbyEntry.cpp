// The lobby's entry chain: each step runs under the loading cover; each failure shows its
// notice, whose confirm goes Back.
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/World.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/pvp/lobby/Board_PVPView.h"
#include "game/pvp/lobby/LobbySignIn.h"
#include "game/pvp/lobby_state/MatchReads.h"
#include "game/rankings/access/RankAccess.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/match/PvpPaths.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using AwaitAnswer::Answer;
using AwaitAnswer::Filling;
using MatchReads::ReadRecord;

// The only open switch this chain reads; the test settings also carry an iOS key, which has no
// effect here.
constexpr const char* kOpenSwitch = "android_pvp_is_open";

}  // namespace

// The cover is lowered before a notice is shown, here and in the later steps, so that the notice
// is not left beneath it.
void Board_PVPView::CheckInternet() {
  if (!FirebaseDatabaseManager::CanActive()) {
    SetLoading(false);
    ShowLeaving(popupNoInternet, false);
    return;
  }
  StartRoutine(IECheckPvPOpen());
}

// Waits for the remote values, checks the open switch, then hands over to the version gate. The
// cover comes down before the checks because two of the outcomes are notices, and goes up again
// only when the chain continues.
engine::Routine Board_PVPView::IECheckPvPOpen() {
  auto loaded = std::make_shared<Answer<bool>>();
  if (pvpManager) pvpManager->LoadRemoteConfigs(Filling(loaded));
  engine::WaitUntil answered{[loaded] { return loaded->done; }};
  if (pvpManager) co_await answered;
  SetLoading(false);
  if (!loaded->value) {
    ShowLeaving(popupErrorForceExit, false);
    co_return;
  }
  const auto open = pvpManager->RemoteConfigDatas.find(kOpenSwitch);
  // A switch missing from the loaded values closes the lobby just as a false one does.
  if (open == pvpManager->RemoteConfigDatas.end() || !open->second.BooleanValue()) {
    ShowLeaving(popupMaintanance, false);
    co_return;
  }
  SetLoading(true);
  engine::Routine gate = RankAccess::ConfigGate([this](RankAccess::Outcome outcome) { OnAccess(outcome); });
  co_await std::move(gate);
}

void Board_PVPView::OnAccessPassed() { CheckPvPUserRequestAccess(); }

void Board_PVPView::CheckPvPUserRequestAccess() {
  // Copied into the confirm handler below, which runs long after this method has returned; a
  // reference to this local would dangle.
  const auto signIn = [this] {
    StartRoutine(CheckUserSignInOrRestoreYourDatas(*this, [this](bool signedIn) {
      if (signedIn) SetPvPBoards();
      else ShowLeaving(popupErrorForceExit, false);
    }));
  };
  if (PlayerPreferences::GetInt(kFirstOpenKey, 0) == 1) return signIn();
  SetLoading(false);
  if (!popupFirstOpen) return;
  // Confirm hides the notice itself: only its exit button goes Back.
  popupFirstOpen->SetPopup(
      [this, signIn] {
        // Stored before the sign-in starts, so a failed sign-in does not bring the notice back at
        // the next opening.
        PlayerPreferences::SetInt(kFirstOpenKey, 1);
        signIn();
        popupFirstOpen->gameObject().SetActive(false);
      },
      [this] { OnPressedButtonBack(); }, false);
}

// Runs only after a successful sign-in, since the reads that follow build their paths from the
// user id which that step stores.
void Board_PVPView::SetPvPBoards() {
  Stage_Datas::ModeCurrent() = 0;
  GP_Datas::allAbilities().clear();
  GameMode::playMode() = PlayMode::PVP;
  StartRoutine(GetPvPUserCachingDatas());
}

// Clears the trace of an unfinished match, then loads the progress. A pvpMode of 0 or 2 is
// deleted; -1, or no record at all, goes straight on to LoadPvPDatas.
engine::Routine Board_PVPView::GetPvPUserCachingDatas() {
  const std::string uid = DataUser::userID().value_or("");
  SetLoading(true);
  auto trace = std::make_shared<Answer<std::optional<PVP::PlayerCache>>>();
  engine::Routine read = ReadRecord<PVP::PlayerCache>(PvpPaths::UserCache(uid), trace);
  co_await std::move(read);
  SetLoading(false);
  if (trace->value && trace->value->pvpMode >= 0) {
    // The network clock first, asked again every second until it answers.
    auto clocked = std::make_shared<bool>(false);
    Ask([clocked](DateTime) { *clocked = true; });
    engine::WaitUntil timed{[clocked] { return *clocked; }};
    co_await timed;
    SetLoading(true);
    // A failed delete is repeated, so the progress never loads while the trace is still stored.
    // Each pass needs a new answer, because the previous one already has done set and would end
    // the wait at once.
    for (bool deleted = false; !deleted;) {
      auto removed = std::make_shared<Answer<bool>>();
      FirebaseDatabaseManager::Instance()->DeleteDatabase(PvpPaths::UserCache(uid), Filling(removed));
      engine::WaitUntil answered{[removed] { return removed->done; }};
      co_await answered;
      deleted = removed->value;
    }
    SetLoading(false);
  }
  engine::Routine progress = LoadPvPDatas();
  co_await std::move(progress);
}

// Last step of the chain. The record is stored in PVP_Manager before the ready flag is set and the
// ranks are drawn, so nothing that waits for isReadyToPlay meets the previous or an empty value.
engine::Routine Board_PVPView::LoadPvPDatas() {
  SetLoading(true);
  auto progress = std::make_shared<Answer<std::optional<PVP::PlayerPvPDatas>>>();
  engine::Routine read =
      ReadRecord<PVP::PlayerPvPDatas>(PvpPaths::UserDatas(DataUser::userID().value_or("")), progress);
  co_await std::move(read);
  SetLoading(false);
  // A player without a record plays from zero; nothing is written until a match ends.
  PVP_Manager::pvpDatas() = progress->value.value_or(PVP::PlayerPvPDatas{});
  isReadyToPlay = true;
  CheckButtonPlayState();
  DisplayRanks();
}
