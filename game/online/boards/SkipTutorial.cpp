/*
 * Offers the restore button once the configuration is known, then runs the restore as one routine
 * from sign-in to the home scene. Enabling the component starts the configuration read, whose
 * answer decides whether the button shows. A press signs in with the games service if needed and
 * leads through StartRestore and RestoreOrHide into IESignInOrRestoreYourDatas, which tries the
 * older save before the cloud save. Answers reach the routine through shared holders, and
 * `destroyed` is checked after most waits, because play may have started meanwhile.
 */
#include "game/online/boards/SkipTutorial.h"

#include <optional>
#include <utility>

#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/foundation/config/ConfigStruct.h"
#include "game/foundation/config/GameConfig.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/OlderSave.h"
#include "game/online/cloud/CloudSave.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/home/Home_Loader.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/templates/PooledMarks.h"

namespace {

using Snapshot = FirebaseDatabaseManager::Snapshot;
using AwaitAnswer::Answer;
using AwaitAnswer::Await;
using AwaitAnswer::Filling;

constexpr int kFunnelStages = 4;  // the marks go out for stages 0 to 4

// One flag for every instance of the component: OnEnable clears it, and the game-started event
// sets it.
struct SkipTutorialStatics {
  bool destroyed = false;
};

double RealNow() { return engine::World::Current().time().realtimeSinceStartup(); }

}  // namespace

bool& SkipTutorial::destroyed() { return foundation::RunState<SkipTutorialStatics>().destroyed; }

void SkipTutorial::Awake() {
  EventDispatcherExtension::RegisterListener(*this, EventID::GameStartedEvent, [] { destroyed() = true; });
}

void SkipTutorial::OnEnable() {
  destroyed() = false;
  // Past the first stage the configuration is not even asked for, and the button keeps the state
  // the scene gave it.
  if (Stage_Datas::StageTarget() > 1) return;
  ShowButtonWhenAllowed();
  StartRoutine(ConfigRoutine());
}

void SkipTutorial::ShowButtonWhenAllowed() {
  const GameConfig& config = GameConfig::Current();
  Show(btnObject, !config.isEmpty && config.restoreAvailable);
}

engine::Routine SkipTutorial::ConfigRoutine() {
  if (!GameConfig::Current().isEmpty) co_return;
  engine::WaitUntil reachable{[] { return FirebaseDatabaseManager::CanActive(); }};
  co_await reachable;
  GetGameConfigs();
}

void SkipTutorial::GetGameConfigs() {
  // Checked again here because another reader may have filled the configuration while the routine
  // waited. `isRuning` also makes a press do nothing until the answer is in.
  if (!FirebaseDatabaseManager::CanActive() || !GameConfig::Current().isEmpty || isRuning) return;
  isRuning = true;
  FirebaseDatabaseManager::Instance()->DownloadDatabase(
      OnlinePaths::kGameConfig, [self = engine::Ref<SkipTutorial>(this)](std::optional<Snapshot> node) {
        SkipTutorial* component = self.get();
        // The reference is tested first, as the component can be gone by the time the download
        // answers.
        if (!component || destroyed()) return;
        component->isRuning = false;
        if (!node || !node->Exists()) return;
        if (engine::JsonResult<ConfigStruct> config = JsonParse::FromJson<ConfigStruct>(node->RawJson())) {
          config.value->ReplaceDatas();
          component->ShowButtonWhenAllowed();
        }
      });
}

bool SkipTutorial::NoInternet() {
  if (FirebaseDatabaseManager::CanActive()) return false;
  if (popupNoInternet) popupNoInternet->SetPopup({}, {}, true);
  return true;
}

void SkipTutorial::SetEffect(const std::string& text) {
  const engine::Camera* camera = engine::Camera::main();
  const float y = camera ? camera->transform().position().y - 1 : -1;
  PooledMarks::ShowFloatingText(text, {0, y, transform().position().z - 3}, engine::Color{1, 1, 1, 1},
                                Board_Profile::kNoticeTextPool);
}

void SkipTutorial::Loading(bool shown) { Show(loadingObject, shown); }

// The stage number is part of the stored key, so "First_ClickBtnPlayBefore" on stage 2 is kept as
// "First_ClickBtnPlayBefore2" and counts apart from stage 3. The mark is stored before the event
// is sent, so a second press on the same stage sends nothing.
void SkipTutorial::MarkFunnel(const char* key, void (*send)(int stageIndex)) {
  const int stage = Stage_Datas::StageCurrent();
  if (GameMode::playMode() != PlayMode::Normal || Stage_Datas::IsBranch() || stage > kFunnelStages) return;
  const std::string marked = key + std::to_string(stage);
  if (PlayerPreferences::GetInt(marked, 0) != 0) return;
  PlayerPreferences::SetInt(marked, 1);
  send(stage);
}

void SkipTutorial::OnPressedButtonIPlayedBefore() {
  if (NoInternet() || isRuning) return;
  MarkFunnel("First_ClickBtnPlayBefore", &LogEvents::LogEventClickBtnPlayBefore);
  // A player already signed in needs neither the sign-in call nor its time limit; the restore
  // shows the indicator itself.
  if (ServiceManager::IsSignInService()) return StartRestore();
  Loading(true);
  timeOut_ = StartRoutine(TimeOut());
  ServiceManager::SignInService([self = engine::Ref<SkipTutorial>(this)](bool signedIn) {
    SkipTutorial* component = self.get();
    if (!component || destroyed()) return;
    component->Loading(false);
    // The timer must end here: left running, it would hide the indicator in the middle of the
    // restore that starts next.
    if (component->timeOut_) component->StopRoutine(component->timeOut_);
    component->timeOut_ = {};
    if (signedIn) return component->StartRestore();
    component->SetEffect("Sign In Failed!");
    MarkFunnel("First_PlayBeforeResuftSignInFailed", &LogEvents::LogEventPlayBeforeResuftSignInFailed);
  });
}

// Only the indicator is given up after the limit. The sign-in itself is not cancelled, so an
// answer that comes later still starts the restore or shows the failure. The handle is cleared so
// that such an answer does not stop a routine that has already ended.
engine::Routine SkipTutorial::TimeOut() {
  co_await engine::WaitForSecondsRealtime{kLoadingSeconds};
  timeOut_ = {};
  Loading(false);
}

void SkipTutorial::StartRestore() {
  // The sign-in may answer after the object was hidden; no restore is started then.
  if (gameObject().activeInHierarchy()) StartRoutine(RestoreOrHide());
}

engine::Routine SkipTutorial::RestoreOrHide() {
  // The routine returns no value, so its result comes back through this shared flag, which starts
  // as false and turns true only after the device progress was replaced.
  auto restored = std::make_shared<bool>(false);
  co_await IESignInOrRestoreYourDatas(restored);
  if (!*restored) Loading(false);
}

engine::Routine SkipTutorial::IESignInOrRestoreYourDatas(std::shared_ptr<bool> restored) {
  Loading(true);
  const double giveUp = RealNow() + kStepSeconds;
  // The wait ends on a connection or on the time limit, so the line after it asks again which of
  // the two it was.
  engine::WaitUntil online{[giveUp] { return FirebaseDatabaseManager::CanActive() || RealNow() > giveUp; }};
  co_await online;
  if (!FirebaseDatabaseManager::CanActive()) co_return;

  // A linked backend user is kept; any other takes the games-service sign-in's answer.
  FirebaseAuthManager& auth = *FirebaseAuthManager::Instance();
  bool signedIn = auth.user && FirebaseAuthManager::IsLinked(*auth.user);
  if (!signedIn) {
    auto answer = std::make_shared<Answer<bool>>();
    auth.SignInWithGooglePlayGames(Filling(answer));
    co_await Await<bool>(answer, kStepSeconds);
    signedIn = answer->value && auth.user;
  }
  const std::string uid = signedIn ? Board_Profile::AccountId() : std::string();
  if (destroyed()) co_return;
  if (uid.empty()) {
    SetEffect("Sign In Failed!");
    co_return;
  }

  // The save an older version kept under the games-service player's id, which the server lets
  // only the account that proved that id read.
  const engine::GamesPlayer player = ServiceManager::GetUser();
  // Kept for the whole routine, because the same node is deleted at the end once its progress is
  // stored under the account.
  const std::string olderPath = OnlinePaths::kBackupDatas + player.id;
  auto olderSave = std::make_shared<OlderSave>();
  co_await ReadOlderSave(player.id, kStepSeconds, olderSave);
  if (destroyed()) co_return;
  // Unread, the older save could still be there: the cloud save must not win over it.
  if (!olderSave->answered || olderSave->failed) {
    SetEffect("Failed to load!");
    co_return;
  }
  const std::optional<DataStruct>& older = olderSave->record;
  // The account id is written only now, after the older save was read or found absent. The
  // failures above leave the device's id as it was. A name the player already has is kept.
  DataUser::SetUserID(uid);
  if (DataUser::userName().value_or("").empty()) DataUser::SetUserName(player.name);

  if (older) {
    // The player asked for the old progress; the device's is kept as the local copy first.
    if (CloudSave::ReplaceDevice(*older)) {
      *restored = true;
      SetEffect("Restore successfully!");
      // The older node is deleted only after the upload under the account succeeded. If that
      // upload fails or runs out of time, the node stays and a later press can find it again, so
      // the order must not be swapped.
      auto saved = std::make_shared<bool>(false);
      co_await IECheckAndBackupWithFirebase(uid, saved);
      if (*saved) {
        auto removed = std::make_shared<Answer<bool>>();
        FirebaseDatabaseManager::Instance()->DeleteDatabase(olderPath, Filling(removed));
        co_await Await<bool>(removed, kStepSeconds);
      }
    } else {
      SetEffect("Failed to load!");
    }
  } else {
    auto result = std::make_shared<Answer<CloudSave::Restored>>();
    // Preset so that an answer that does not come in time counts as a failure. Done is the enum's
    // first value, so a zero value would read as a success.
    result->value = CloudSave::Restored::Failed;
    CloudSave::Restore(uid, Filling(result));
    co_await Await<CloudSave::Restored>(result, kStepSeconds);
    if (destroyed()) co_return;
    switch (result->value) {
      case CloudSave::Restored::Done:
      case CloudSave::Restored::DoneOverCap:
        *restored = true;
        SetEffect("Restore successfully!");
        break;
      case CloudSave::Restored::NoData: SetEffect("No data!"); break;
      case CloudSave::Restored::Failed: SetEffect("Failed to load!"); break;
    }
  }
  // Reached as soon as the account is signed in and the older save was looked up, even if nothing
  // was restored; the early exits above skip it.
  Board_Profile::SetLogInWithFirebase(true);
  if (*restored) GoHome();
}

// Uses the plain backup, not the guarded one: the older progress has just replaced the device's,
// and its stamp need not match the cloud save it overwrites. The result is handed back through
// `saved`, since the caller deletes the older node on its strength.
engine::Routine SkipTutorial::IECheckAndBackupWithFirebase(std::string uid, std::shared_ptr<bool> saved) {
  Loading(true);
  auto answer = std::make_shared<Answer<bool>>();
  CloudSave::Backup(uid, Filling(answer));
  co_await Await<bool>(answer, kStepSeconds);
  Loading(false);
  if (timeOut_) StopRoutine(timeOut_);
  timeOut_ = {};
  *saved = answer->value;
}

void SkipTutorial::GoHome() {
  if (isQuit) return;
  // Set before the fade begins, so a second call during the fade does not load the scene again.
  isQuit = true;
  Home_Loader::defaultBoard() = BoardID::BoardHome;
  const auto home = [] { ScenesManager::LoadScene(ScenesManager::Scene::Home); };
  if (FadeScreen* fade = FadeScreen::instance()) return fade->FadeOut(home, false);
  home();
}
