#pragma once
// The cloud save panel: the player signs in with the games service and the backend, sees the
// account (name, id, the last backup's time, the app version), and backs the whole progress up
// under the account or restores it. The own profile board shows it as a child panel.
//
// Backup and restore follow the configuration's switches ("GameConfig"), need a stored
// account id and are refused by a "LockBackupAndRestore" ban. An older save found under
// "BackupDatas/" is never taken over unasked: the save choice decides, and whatever replaces
// the device progress leaves a local copy first (CloudSave). Every wait is bounded: a flow
// that gets no answer ends as a failure and hides the loading indicator.
//
// The statics are the whole game's: the two sign-in flags over the device store, the
// clipboard, the public profile read and a test build's account id.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/DataStruct.h"
#include "game/foundation/store/ProfileStruct.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/boards/Popup_ChooseVersionDatas.h"

class Board_Profile : public engine::Component {
 public:
  // How long the panel waits for a games-service sign-in, a backup or a restore (real time).
  static constexpr float kTimeOutSeconds = 60;
  // How long a step of the sign-in flow waits for its answer (real time).
  static constexpr float kStepSeconds = 30;
  // The pooled floating notice of online results ("Backup success!").
  static constexpr int kNoticeTextPool = 90035;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textUserName, textUserID, textDataVersion, textAppVersion;
  engine::Ref<engine::GameObject> textSignIn, parentUserInfo, btnSignIn, btnBackup, btnRestore, loadingObject;
  engine::Ref<engine::SpriteRenderer> backupRenderer, restoreRenderer;
  // The sign-in icon: the games service's (0) or, on Apple devices, Game Center's (1).
  engine::Ref<engine::SpriteRenderer> iconPlatformRenderer;
  std::array<engine::Sprite, 2> allPlatformIcons;
  engine::Ref<Popup_Notices> popupNoInternet, popupBan, popupAttention;
  engine::Ref<Popup_ChooseVersionDatas> popupChooseVersionDatas;
  engine::Ref<engine::anim::Animator> anim;  // plays "Hide" when the panel closes

  // Whether the account has a cloud save: -1 not read yet, 0 none, 1 present.
  int canRestore = -1;
  bool isRunning = false;  // the configuration read is in flight

  // ---- the game's statics ----
  // Run when the panel closes; set and cleared by the own profile board.
  static std::function<void()>& exitCallback();
  // "LogInWithFirebase" is 1; writing true first stores "FirstSignInGooglePlayGames" = 1.
  static bool LogInWithFirebase();
  static void SetLogInWithFirebase(bool value);
  // Both flags stored as 1 and the network reachable: the profile views show name and id.
  static bool FirstSignInGooglePlayGames();
  static void SetFirstSignInGooglePlayGames(bool value);
  static std::string Clipboard();
  static void SetClipboard(const std::string& text);
  // Puts the player's account id on the clipboard and shows "Copied!" in front of depth z.
  static void CopyAccountId(float z);
  // The public profile at "Data-Users/" + uid + "/profile": none when it cannot be read or
  // there is none (at once, inside the call, without a database or for an id that is no key).
  static void GetProfile(const std::string& uid, std::function<void(std::optional<ProfileStruct>)> success);
  // A test build's account id in place of the backend user's; empty in normal use and ignored
  // outside test builds.
  static std::string& testId();
  // The id the cloud save goes under: the test id in a test build when set, else the backend user's.
  static std::string AccountId();

  void OnEnable() override;
  void OnDisable() override;

  void OnPressedButtonSignInGooglePlayGames();
  void OnPressedButtonBackup();
  void OnPressedButtonRestore();
  void OnPressedButtonExit();
  void OffBoard();
  void CopyToClipboard();
  // The account lines, the backup's time and the buttons of the signed-in layout.
  virtual void SetProfile();
  void SetEffect(const std::string& info);
  bool isActiveBackup() const;
  bool isActiveRestore();

 protected:
  // After a restore replaced the device progress: the cheat notice when a balance over its cap
  // was taken back, then the scene reloads.
  virtual void OnRestored(bool tookBackABalance);

  void Setup();
  // The games-service sign-in of the sign-in button and of an opening with the signed-in layout.
  void SignInThenFlow();
  void StartFlow();
  void Loading(bool shown);
  void StartTimeOut(std::function<void()> onTimeOut);
  void StopTimeOut();
  void GetGameConfig();
  void CheckButtons();
  void ShowCheatNotice(std::function<void()> confirm);
  // The tests both buttons make first; false ends the press.
  bool CanUseCloud(bool active);
  // The ban read, then the confirm popup whose confirm runs `confirmed`.
  void Confirm(const char* header, const char* info, void (Board_Profile::*confirmed)());
  void Backup();
  void Restore();
  // Runs the work under the panel's time-out, which stops it and shows `onTimeOut`.
  void RunTimed(engine::Routine work, const char* onTimeOut);
  static void ReloadScene();

  engine::Routine CheckTimeOut(float seconds, std::function<void()> onTimeOut);
  engine::Routine GetGameConfigs();
  engine::Routine ButtonStates();
  engine::Routine IESignInOrRestoreYourDatas();
  // An older save under "BackupDatas/" + id: the player's choice replaces the device progress
  // or keeps it, the result is backed up and the older node removed.
  engine::Routine FixDataConflig(std::string id);
  engine::Routine IECheckAndBackupWithFirebase();
  engine::Routine IECheckAndRestoreWithFirebase();
  engine::Routine BackupRoutine();
  engine::Routine RestoreRoutine();
  // The current backend user's account id, signing in with the games service when there is
  // none; empty when the sign-in fails or does not answer in time.
  engine::Routine SignedInUser(std::shared_ptr<std::string> uid, bool linkedOnly);

  // "Version: " and the last backup's time, or that there is none.
  void ShowDataVersion();

 private:
  engine::RoutineHandle checkTimeOut_;
  engine::RoutineHandle work_;  // the backup or restore under way, stopped by its time-out
  engine::Ref<Popup_Notices> cheatNotice_;
  bool shownOnce_ = false;
};
