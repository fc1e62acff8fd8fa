/*
 * Drives the cloud save panel and the game-wide sign-in flags. Opening it lays the panel out from
 * the stored flags, starts the sign-in flow when they say the player is signed in, and starts two
 * polling routines that fetch the configuration and shade the buttons. A backup or restore press
 * passes the network and button tests, the ban read and a confirm popup before its routine runs
 * under a time-out. Network callbacks hold a Ref and test it, because the answer can come after
 * the panel is gone.
 */
#include "game/online/boards/Board_Profile.h"

#include <utility>

#include "engine/core/Resources.h"
#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/config/ConfigStruct.h"
#include "game/foundation/config/GameConfig.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/BanAccount.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/ui/templates/PooledMarks.h"

namespace {

struct PanelStatics {
  std::function<void()> exitCallback;
  std::string testId;
};
PanelStatics& Statics() { return foundation::RunState<PanelStatics>(); }

// Null when the platform service is not registered; the clipboard then reads as empty and writes
// are dropped.
engine::OsBridge* Os() {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  return platform ? &platform->os() : nullptr;
}

std::string Text(const char* key) { return language::LanguageManager::GetText(key); }

// Only shades the button, 0 for usable and 1 for grey. It does not block the press, so the press
// handlers ask isActiveBackup or isActiveRestore again.
void Grey(const engine::Ref<engine::SpriteRenderer>& renderer, bool usable) {
  if (renderer) renderer->material().SetFloat("_EffectAmount", usable ? 0.0f : 1.0f);
}

}  // namespace

// ---- the game's statics ----

std::function<void()>& Board_Profile::exitCallback() { return Statics().exitCallback; }

bool Board_Profile::LogInWithFirebase() { return PlayerPreferences::GetInt("LogInWithFirebase", 0) == 1; }

// Writing false leaves "FirstSignInGooglePlayGames" as stored. That is enough to end the signed-in
// layout, since FirstSignInGooglePlayGames needs both flags.
void Board_Profile::SetLogInWithFirebase(bool value) {
  if (value) SetFirstSignInGooglePlayGames(true);
  PlayerPreferences::SetInt("LogInWithFirebase", value ? 1 : 0);
}

// The network is part of the answer, so the same stored flags read true online and false offline,
// and the result must not be kept across frames as if it were a stored value.
bool Board_Profile::FirstSignInGooglePlayGames() {
  return LogInWithFirebase() && PlayerPreferences::GetInt("FirstSignInGooglePlayGames", 0) == 1 &&
         FirebaseDatabaseManager::CanActive();
}

void Board_Profile::SetFirstSignInGooglePlayGames(bool value) {
  PlayerPreferences::SetInt("FirstSignInGooglePlayGames", value ? 1 : 0);
}

std::string Board_Profile::Clipboard() { return Os() ? Os()->Clipboard() : std::string(); }

void Board_Profile::SetClipboard(const std::string& text) {
  if (engine::OsBridge* os = Os()) os->SetClipboard(text);
}

std::string& Board_Profile::testId() { return Statics().testId; }

// Empty when no backend user is signed in, so callers must test the result before building a path
// from it.
std::string Board_Profile::AccountId() {
  if (OnlinePaths::IsTestBuild() && !testId().empty()) return testId();
  const auto& user = FirebaseAuthManager::Instance()->user;
  return user ? user->uid : std::string();
}

void Board_Profile::GetProfile(const std::string& uid, std::function<void(std::optional<ProfileStruct>)> success) {
  // The id becomes part of the database path, so one that is not a valid key stops here.
  if (!OnlinePaths::IsAccountKey(uid)) return success(std::nullopt);
  FirebaseDatabaseManager::Instance()->DownloadDatabase(
      OnlinePaths::kDataUsers + uid + "/profile",
      [success = std::move(success)](std::optional<FirebaseDatabaseManager::Snapshot> node) {
        // An unanswered read, a missing node and, below, JSON that does not parse all reach the
        // caller as the same empty result.
        if (!node || !node->Exists()) return success(std::nullopt);
        engine::JsonResult<ProfileStruct> profile = JsonParse::FromJson<ProfileStruct>(node->RawJson());
        success(profile ? std::optional<ProfileStruct>(*profile.value) : std::nullopt);
      });
}

// ---- the panel ----

void Board_Profile::OnEnable() {
  if (GameDatas::IsHasCheatResources()) {
    EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate);
    ShowCheatNotice({});
  }
  // The choice popup can still be up from a closing in the middle of a choice, when the flow that
  // waited for it has ended.
  Show(engine::Ref<engine::GameObject>(popupChooseVersionDatas ? &popupChooseVersionDatas->gameObject() : nullptr),
       false);
  FirebaseAuthManager::Instance()->InitializeFirebase();
  Setup();
  // The flags only record an earlier sign-in. The games service may have no session in this run,
  // and then it signs in first.
  if (FirstSignInGooglePlayGames()) {
    if (ServiceManager::IsSignInService()) StartFlow();
    else SignInThenFlow();
  }
  StartRoutine(GetGameConfigs());
  StartRoutine(ButtonStates());
  // The part above runs at every opening. The caption and icon below depend only on the platform,
  // so the first opening settles them.
  if (shownOnce_) return;
  shownOnce_ = true;
  const bool apple = engine::World::Current().app().platform == engine::PlatformKind::IPhone;
  if (textSignIn)
    if (auto* caption = textSignIn->GetComponentInChildren<engine::TextLabel>(true))
      caption->SetText(Text(apple ? "txt_signingamecenter" : "txt_signingoogle"));
  if (iconPlatformRenderer) iconPlatformRenderer->SetSprite(allPlatformIcons[apple ? 1 : 0]);
}

// Drops the handles so that the next opening does not try to stop routines that belonged to this
// one.
void Board_Profile::OnDisable() {
  checkTimeOut_ = {};
  work_ = {};
}

// Sets visibility from the flags but does not fill in the name, id or backup time; SetProfile does
// that when the flow reaches it.
void Board_Profile::Setup() {
  const bool signedIn = FirstSignInGooglePlayGames();
  Show(textSignIn, !signedIn);
  Show(btnSignIn, !signedIn);
  Show(parentUserInfo, signedIn);
  Show(btnBackup, signedIn);
  Show(btnRestore, signedIn);
  if (textAppVersion) textAppVersion->SetText(Text("txt_menu_version") + " " + engine::World::Current().app().version);
}

void Board_Profile::SetProfile() {
  if (textUserName) textUserName->SetText(Text("txt_username") + ": " + DataUser::userName().value_or(""));
  if (textUserID) textUserID->SetText("ID: " + DataUser::userID().value_or(""));
  ShowDataVersion();
  Show(textSignIn, false);
  Show(parentUserInfo, true);
  // Must come before the read below, which needs this flag. It also needs "LogInWithFirebase": if
  // that is still 0, signedIn is false and the sign-in button stays up beside the account lines.
  SetFirstSignInGooglePlayGames(true);
  const bool signedIn = FirstSignInGooglePlayGames();
  Show(btnSignIn, !signedIn);
  Show(btnBackup, signedIn);
  Show(btnRestore, signedIn);
}

// An empty stored version means no backup has been recorded, and the label says so instead of
// showing a bare caption.
void Board_Profile::ShowDataVersion() {
  const std::string version = DataUser::dataVersion().value_or("");
  if (textDataVersion)
    textDataVersion->SetText(version.empty() ? Text("txt_nodatabackup") : Text("txt_version") + ": " + version);
}

void Board_Profile::SetEffect(const std::string& info) {
  const engine::Camera* camera = engine::Camera::main();
  // The height is measured from the bottom edge of a camera centred on y 0: with an orthographic
  // size of 10 the notice starts at 2 - 10 = -8, two units above the edge. Without a camera it
  // starts at 2.
  const float halfHeight = camera ? camera->orthographicSize() : 0;
  PooledMarks::ShowFloatingText(info, {0, 2 - halfHeight, transform().position().z - 3}, engine::Color{1, 1, 1, 1},
                                kNoticeTextPool);
}

void Board_Profile::CopyAccountId(float z) {
  SetClipboard(DataUser::userID().value_or(""));
  const engine::Camera* camera = engine::Camera::main();
  const float halfHeight = camera ? camera->orthographicSize() : 0;
  PooledMarks::ShowFloatingText("Copied!", {0, 8 - halfHeight, z - 1}, engine::Color{0, 1, 1, 1});
}

void Board_Profile::CopyToClipboard() { CopyAccountId(transform().position().z); }

// With an animator only the trigger is set here and the panel stays active for the animation;
// without one it closes at once.
void Board_Profile::OnPressedButtonExit() {
  if (anim) return anim->SetTrigger("Hide");
  OffBoard();
}

void Board_Profile::OffBoard() {
  // Runs a copy, because the callback may clear or replace the shared exitCallback while it is
  // still executing. It runs before the panel is switched off.
  if (const std::function<void()> callback = exitCallback()) callback();
  gameObject().SetActive(false);
}

void Board_Profile::Loading(bool shown) { Show(loadingObject, shown); }

void Board_Profile::ShowCheatNotice(std::function<void()> confirm) {
  // The notice is built on first use and reused afterwards; each call gives it a new confirm
  // action.
  if (!cheatNotice_) {
    const engine::Template* notice = engine::Resources::TryLoad(Popup_Notices::kCheatForceQuitTemplate);
    if (!notice) return;
    engine::GameObject* made = engine::Instantiate(*notice, &transform());
    made->transform().SetLocalPosition({0, 0, -30});
    cheatNotice_ = made->GetComponent<Popup_Notices>();
  }
  if (cheatNotice_) cheatNotice_->SetPopup(std::move(confirm), {}, true);
}

// ---- sign-in ----

void Board_Profile::StartFlow() {
  // The games-service answer can arrive after the panel was hidden, and a hidden panel must not
  // start the flow.
  if (gameObject().activeInHierarchy()) StartRoutine(IESignInOrRestoreYourDatas());
}

void Board_Profile::SignInThenFlow() {
  Loading(true);
  // No action is given, so running out of time only hides the loading indicator. The sign-in
  // request itself is not cancelled, and a late success still starts the flow if the panel is
  // showing.
  StartTimeOut({});
  ServiceManager::SignInService([self = engine::Ref<Board_Profile>(this)](bool signedIn) {
    Board_Profile* panel = self.get();
    if (!panel) return;
    panel->Loading(false);
    panel->StopTimeOut();
    if (signedIn) panel->StartFlow();
    else panel->SetEffect("Sign In Failed!");
  });
}

void Board_Profile::OnPressedButtonSignInGooglePlayGames() {
  if (!FirebaseDatabaseManager::CanActive()) {
    if (popupNoInternet) popupNoInternet->SetPopup({}, {}, true);
    return;
  }
  // With a games-service session already there, the flow starts directly and the service is not
  // asked again.
  if (ServiceManager::IsSignInService()) return StartFlow();
  SignInThenFlow();
}

// ---- the buttons' state ----

bool Board_Profile::isActiveBackup() const {
  const GameConfig& config = GameConfig::Current();
  // An empty configuration keeps the button off, so nothing can be backed up until GetGameConfigs
  // has succeeded. isRunning keeps it off during the read as well.
  if (isRunning || config.isEmpty || !config.backupAvailable) return false;
  return !DataUser::userID().value_or("").empty();
}

// Works as a poll. While canRestore is -1 the call sends a read and returns false, and a later
// call, such as the next one from ButtonStates, returns the stored result.
bool Board_Profile::isActiveRestore() {
  const GameConfig& config = GameConfig::Current();
  if (!FirebaseAuthManager::Instance()->user || isRunning || config.isEmpty || !config.restoreAvailable) return false;
  if (canRestore != -1) return canRestore == 1;
  const std::string account = AccountId();
  if (!OnlinePaths::IsAccountKey(account)) return false;
  FirebaseDatabaseManager::Instance()->DownloadDatabase(
      OnlinePaths::kDataUsers + account + "/VersionProfile",
      [self = engine::Ref<Board_Profile>(this)](std::optional<FirebaseDatabaseManager::Snapshot> node) {
        // Only an undecided state is filled in. A backup that succeeded meanwhile has set
        // canRestore to 1, and an older answer saying "none" must not undo that. A failed read
        // counts as no save.
        if (Board_Profile* panel = self.get(); panel && panel->canRestore == -1)
          panel->canRestore = node && node->Exists() ? 1 : 0;
      });
  return false;
}

void Board_Profile::CheckButtons() {
  Grey(backupRenderer, isActiveBackup());
  Grey(restoreRenderer, isActiveRestore());
}

void Board_Profile::GetGameConfig() {
  // isRunning keeps the half-second poll from sending a second read while one is in flight.
  if (!FirebaseDatabaseManager::CanActive() || !GameConfig::Current().isEmpty || isRunning) return;
  isRunning = true;
  FirebaseDatabaseManager::Instance()->DownloadDatabase(
      OnlinePaths::kGameConfig,
      [self = engine::Ref<Board_Profile>(this)](std::optional<FirebaseDatabaseManager::Snapshot> node) {
        // Cleared before the tests below, so that a failed or empty answer lets the next poll try
        // again. The configuration belongs to the whole game and is stored even if the panel is
        // gone.
        if (Board_Profile* panel = self.get()) panel->isRunning = false;
        if (!node || !node->Exists()) return;
        if (engine::JsonResult<ConfigStruct> config = JsonParse::FromJson<ConfigStruct>(node->RawJson()))
          config.value->ReplaceDatas();
      });
}

// Retries every half second and ends once a configuration has been stored, so a panel opened
// offline picks it up when the network returns.
engine::Routine Board_Profile::GetGameConfigs() {
  while (GameConfig::Current().isEmpty) {
    GetGameConfig();
    co_await engine::WaitForSecondsRealtime{0.5f};
  }
}

// Polls because the conditions change elsewhere: the configuration arrives, a user signs in, a
// read answers.
engine::Routine Board_Profile::ButtonStates() {
  while (true) {
    CheckButtons();
    co_await engine::WaitForSecondsRealtime{0.5f};
  }
}

void Board_Profile::StartTimeOut(std::function<void()> onTimeOut) {
  checkTimeOut_ = StartRoutine(CheckTimeOut(kTimeOutSeconds, std::move(onTimeOut)));
}

void Board_Profile::StopTimeOut() {
  if (checkTimeOut_) StopRoutine(checkTimeOut_);
  checkTimeOut_ = {};
}

engine::Routine Board_Profile::CheckTimeOut(float seconds, std::function<void()> onTimeOut) {
  co_await engine::WaitForSecondsRealtime{seconds};
  // The routine gives up its own handle before the callback, so a StopTimeOut made from there
  // cannot stop the routine that is running it.
  checkTimeOut_ = {};
  Loading(false);
  if (onTimeOut) onTimeOut();
}

// ---- backup and restore ----

bool Board_Profile::CanUseCloud(bool active) {
  if (!FirebaseDatabaseManager::CanActive()) {
    if (popupNoInternet) popupNoInternet->SetPopup({}, {}, true);
    return false;
  }
  return active && !DataUser::userID().value_or("").empty();
}

// The header and info keys are kept as plain pointers until the ban read answers, so callers must
// pass strings that live that long, such as literals.
void Board_Profile::Confirm(const char* header, const char* info, void (Board_Profile::*confirmed)()) {
  CheckBanStatus(DataUser::userID().value_or(""), [self = engine::Ref<Board_Profile>(this), header, info, confirmed](
                                                      bool success, std::optional<BanAccount> ban) {
    Board_Profile* panel = self.get();
    // A ban read that fails ends the press, so an unknown ban status never reaches the confirm
    // popup.
    if (!panel || !success) return;
    if (ban && ban->BlocksBackup()) {
      if (panel->popupBan) panel->popupBan->SetPopup({}, {}, true);
      return;
    }
    // Holds the Ref as well, because the player may confirm long after the ban read and the panel
    // may be gone by then.
    const auto confirm = [self, confirmed] {
      if (Board_Profile* live = self.get()) (live->*confirmed)();
    };
    if (panel->popupAttention) panel->popupAttention->SetPopup(Text(header), Text(info), confirm, {}, true);
  });
}

void Board_Profile::OnPressedButtonBackup() {
  if (CanUseCloud(isActiveBackup()))
    Confirm("txt_backup_attention", "txt_backup_attention_info", &Board_Profile::Backup);
}

void Board_Profile::OnPressedButtonRestore() {
  if (CanUseCloud(isActiveRestore()))
    Confirm("txt_restore_attention", "txt_restore_attention_info", &Board_Profile::Restore);
}

void Board_Profile::Backup() { RunTimed(BackupRoutine(), "Failed to backup!"); }

// A restore that runs out of time replaces nothing and reloads nothing.
void Board_Profile::Restore() { RunTimed(RestoreRoutine(), "Failed to load!"); }

void Board_Profile::RunTimed(engine::Routine work, const char* onTimeOut) {
  // Tested before the indicator goes up, since on a hidden panel neither the work nor the time-out
  // would be there to take it down.
  if (!gameObject().activeInHierarchy()) return;
  Loading(true);
  // Started before the work, so the work's own StopTimeOut has a handle to cancel. When time does
  // run out, CheckTimeOut has already hidden the indicator and this stops the work and shows the
  // failure.
  StartTimeOut([this, onTimeOut] {
    if (work_) StopRoutine(work_);
    SetEffect(onTimeOut);
  });
  work_ = StartRoutine(std::move(work));
}

void Board_Profile::OnRestored(bool tookBackABalance) {
  // The reload waits for the player to confirm the notice, which a reload at once would wipe away.
  if (tookBackABalance) return ShowCheatNotice([] { ReloadScene(); });
  ReloadScene();
}

void Board_Profile::ReloadScene() {
  // With a fade screen the reload runs from the fade's callback; without one it happens
  // immediately.
  if (FadeScreen* fade = FadeScreen::instance()) return fade->FadeOut([] { ScenesManager::ReloadScene(); }, false);
  ScenesManager::ReloadScene();
}
