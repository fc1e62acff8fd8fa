#pragma once
// "I played before", on the begin-play board of the first stages: a player who reinstalled
// signs in with the games service and the backend and takes the old progress back, the save an
// older version kept under "BackupDatas/" + the games-service id first, else the account's
// cloud save, then goes home with it. Whatever replaces the device progress leaves the local
// copy first (CloudSave). The button shows only while the highest unlocked stage is at most 1
// and the configuration allows restores. Starting the stage ends the component's interest in
// late answers (`destroyed`).
//
// Every wait is bounded: a wait that runs out ends the restore as a failure, which hides the
// loading indicator and keeps the player on the start screen.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/home/notices/Popup_Notices.h"

class SkipTutorial : public engine::Component {
 public:
  // The template the begin-play board adds when it is registered.
  static constexpr const char* kTemplate = "Boards/Popup_Common/SkipTutorial";
  // How long the games-service sign-in shows the loading indicator (real time).
  static constexpr float kLoadingSeconds = 10;
  // How long the restore waits for the database and the network, and for each answer (real time).
  static constexpr float kStepSeconds = 10;

  // ---- scene data ----
  engine::Ref<Popup_Notices> popupNoInternet;
  engine::Ref<engine::GameObject> loadingObject, btnObject;

  bool isRuning = false;  // the configuration read is in flight
  bool isQuit = false;    // the way home has started
  // Set when play starts (the begin-play board's GameStartedEvent): late answers are ignored.
  static bool& destroyed();

  void Awake() override;
  void OnEnable() override;

  void OnPressedButtonIPlayedBefore();
  void SetEffect(const std::string& text);
  // Shows the no-network notice and answers true when the network is unreachable.
  bool NoInternet();

 private:
  engine::Routine ConfigRoutine();
  void GetGameConfigs();
  void ShowButtonWhenAllowed();
  void StartRestore();
  // The restore; what it leaves unrestored hides the loading indicator.
  engine::Routine RestoreOrHide();
  // Answers false when nothing was restored.
  engine::Routine IESignInOrRestoreYourDatas(std::shared_ptr<bool> restored);
  engine::Routine IECheckAndBackupWithFirebase(std::string uid, std::shared_ptr<bool> saved);
  engine::Routine TimeOut();
  void Loading(bool shown);
  // The funnel marks of the first campaign stages, each once per stage.
  static void MarkFunnel(const char* key, void (*send)(int stageIndex));
  void GoHome();

  engine::RoutineHandle timeOut_;
};
