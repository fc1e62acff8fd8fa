#pragma once
// The start-up scene (build index 0). When the intro reports ready (GamePlayMovie::IsReady) it
// goes through the start-up in this order: applies the stage-mission balance fix, advances the
// tutorial step where the stage reached allows it, starts the services (StartupServices), shows
// the version, counts the opening, runs the one-time data reset and, on a new local day, the
// daily reset. A player still in the first tutorial stages goes straight to the stage. Everyone
// else passes the update check (the online configuration, waited for at most kConfigTimeout
// seconds of real time, then the game goes on without it), then the board templates of the home
// scene and the stage are loaded one after the other, with the share done on the loading bar,
// and the home scene is loaded.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine
class Popup_Notices;

class Menu_Manager : public engine::Component {
 public:
  static constexpr float kConfigTimeout = 3;
  // Guards the one-time data reset: 0 until it has run.
  static constexpr const char* kResetDataKey = "RESET_DATA_070220";

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textVersion;
  engine::Ref<engine::TextLabel> textProgress;  // "67%"
  engine::Ref<engine::Transform> progressFill;  // the bar's fill, grown from the left
  float progressWidth = 7;                      // of the full bar
  engine::Ref<Popup_Notices> popupUpdate;       // the forced and the reminder update notice

  // Days on which the game was launched, "FIRST_OPEN_GAME"; the daily reset raises it.
  static int FirstOpenGameCount();
  static void SetFirstOpenGameCount(int value);
  // Launches of the app, "OPEN_GAME", cached.
  static int OpenGameCount();

  // What the online configuration in force asks of this build.
  enum class UpdateAsk { None, Remind, Force };
  static UpdateAsk CheckUpdate();
  // Whether the comma-separated list names `versionCode`; an entry -1 names every build.
  static bool ListNamesVersion(std::string_view list, int versionCode);
  // The first tutorial stages are played one after the other, straight from start-up.
  static bool GoesStraightToStage();

  void Start() override;

 private:
  engine::Routine StartUp();
  engine::Routine WaitForConfiguration();
  engine::Routine PreloadBoards();
  void ShowVersion();
  static void CountOpening();
  static void ResetDataOnce();
  // Shows the update notice for `ask`; false when the game goes on at once.
  bool AskToUpdate(UpdateAsk ask);
  void ShowProgress(float done);
  engine::Routine PreloadThenEnterHome();
  void EnterHome();
};
