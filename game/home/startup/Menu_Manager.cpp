/*
 * Runs the start-up as one routine, from the end of the intro to the load of the next scene. The
 * local steps come first: services, the opening count, the one-time data reset and the daily
 * reset. A player in the first tutorial stages then goes to the stage at once. Others wait for the
 * online configuration, for a limited time, and may get an update notice. When a notice shows, the
 * main routine ends and the notice's callbacks take over; otherwise the board templates are
 * preloaded and the home scene is loaded.
 */
#include "game/home/startup/Menu_Manager.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/daily/quests/Board_Quest.h"
#include "game/foundation/config/GameConfig.h"
#include "game/foundation/config/GameHyperlinks.h"
#include "game/foundation/config/LoadGameConfig.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/notices/OpenLink.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/startup/DailyReset.h"
#include "game/home/startup/GamePlayMovie.h"
#include "game/home/startup/StartupServices.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/records/home/Home_Loader.h"
#include "game/records/login/Board_GiftLogin.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"

namespace {

using Morvix::Utility::Debug;

// Raised by the daily reset, so it counts days with a reset, while the key below counts every
// start-up that gets past the intro.
constexpr const char* kFirstOpenKey = "FIRST_OPEN_GAME";
constexpr const char* kOpenKey = "OPEN_GAME";
// The one-time reset only touches players past the first tutorial steps.
constexpr int kResetAboveTutorial = 3;

// -1 means not yet read from the store in this run.
struct Counters {
  int openGameCount = -1;
};

// Pairs a template's path with the function that returns the BoardManager slot it is stored in.
struct Preload {
  const char* path;
  const engine::Template*& (*slot)();
};
const Preload kPreloads[] = {
    {"Boards/Board_Home", &BoardManager::boardHome},     {"Boards/Menu", &BoardManager::menuObject},
    {"Boards/Board_Maps", &BoardManager::boardMaps},     {"Boards/Board_Pause", &BoardManager::boardPause},
    {"Boards/Board_Reborn", &BoardManager::boardReborn}, {"Boards/Board_RebornIAP", &BoardManager::boardRebornIAP},
};

// The data of the meta-game that the one-time reset clears: each owner fills its call site.

}  // namespace

int Menu_Manager::FirstOpenGameCount() { return PlayerPreferences::GetInt(kFirstOpenKey, 0); }
void Menu_Manager::SetFirstOpenGameCount(int value) { PlayerPreferences::SetInt(kFirstOpenKey, value); }

// Reads the store on the first call only; later calls return the count kept for the run, which
// CountOpening keeps in step.
int Menu_Manager::OpenGameCount() {
  int& cached = foundation::RunState<Counters>().openGameCount;
  if (cached == -1) cached = PlayerPreferences::GetInt(kOpenKey, 0);
  return cached;
}

// Takes the list apart at its commas without copying. In "230, 236" with build 236, the first
// entry does not match, the second loses its space and does. An entry of -1 matches any build.
bool Menu_Manager::ListNamesVersion(std::string_view list, int versionCode) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view entry = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    int version = 0;
    // The parse stops at the first character that is no digit, so for 236x it gives 236 with the
    // end short of the entry's end; the test below refuses that.
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), version);
    // An entry that is not a whole number names no build.
    if (error == std::errc() && end == entry.data() + entry.size() && (version == -1 || version == versionCode))
      return true;
  }
  return false;
}

// The required list goes first: a build named in both lists gets the forced notice.
Menu_Manager::UpdateAsk Menu_Manager::CheckUpdate() {
  const GameConfig& config = GameConfig::Current();
  if (ListNamesVersion(config.allVersionsAreRequiredToUpdate, config.versionCode)) return UpdateAsk::Force;
  if (ListNamesVersion(config.allVersionsAreRemindedToUpdate, config.versionCode)) return UpdateAsk::Remind;
  return UpdateAsk::None;
}

bool Menu_Manager::GoesStraightToStage() {
  return Astrapod::Gameplay::GP_Tutorials::IndexTutorial() < Home_Loader::kStraightTutorialStages;
}

void Menu_Manager::Start() { StartRoutine(StartUp()); }

// The order matters: the tutorial step is brought up to date before ResetDataOnce and the straight
// path read it, and the counts and resets come before the branch, so both paths have them.
engine::Routine Menu_Manager::StartUp() {
  co_await engine::WaitUntil{[] { return GamePlayMovie::IsReady(); }};
  Stage_Datas::CheckXMissionFixBalance();
  Astrapod::Gameplay::GP_Tutorials::IndexTutorial();  // moves a step of 0 on once the stage reached allows it
  StartupServices::Initialize();
  ShowVersion();
  CountOpening();
  ResetDataOnce();
  DailyReset::RunIfNewDay();

  if (GoesStraightToStage()) {
    // The mode and the stage are set before the load is asked for, so they are in place when the
    // stage scene starts.
    GameMode::playMode() = PlayMode::Normal;
    Stage_Datas::StageCurrent() = Astrapod::Gameplay::GP_Tutorials::IndexTutorial();
    Stage_Datas::ModeCurrent() = 0;
    ScenesManager::LoadScene(ScenesManager::Scene::Game);
    co_return;
  }
  co_await WaitForConfiguration();
  // True means a notice is up. Going on here as well would load the home scene behind it.
  if (AskToUpdate(CheckUpdate())) co_return;  // the notice goes on from here
  co_await PreloadBoards();
  EnterHome();
}

engine::Routine Menu_Manager::WaitForConfiguration() {
  // An answer after the time-out is still applied, but the start-up has gone on without it.
  auto answered = std::make_shared<bool>(false);
  // The flag is shared with the callback, which may run long after this routine has ended. A
  // failed load sets it too, so a failure ends the wait at once instead of running into the
  // time-out.
  LoadGameConfig::GetGameConfig([answered](bool loaded) {
    *answered = true;
    if (!loaded) Debug::Log("GameConfig not loaded: going on offline");
  });
  const double giveUpAt = engine::Time::realtimeSinceStartup() + kConfigTimeout;
  engine::WaitUntil answeredOrLate{
      [answered, giveUpAt] { return *answered || engine::Time::realtimeSinceStartup() >= giveUpAt; }};
  co_await answeredOrLate;
  if (!*answered) Debug::Log("GameConfig did not answer in time: going on offline");
}

// Returns true when it has shown a notice and the start-up must stop; false lets the caller go on.
bool Menu_Manager::AskToUpdate(UpdateAsk ask) {
  if (ask == UpdateAsk::None || !popupUpdate) return false;
  using language::LanguageManager;
  auto openStore = [] { OpenLink(GameHyperlinks::LinkRateUs()); };
  if (ask == UpdateAsk::Force) {
    // This build may not be played: the notice comes back whenever it is closed.
    popupUpdate->SetPopup(
        LanguageManager::GetText("txt_update"), LanguageManager::GetText("txt_update_required"), openStore,
        [this] { AskToUpdate(UpdateAsk::Force); }, false);
    return true;
  }
  // The start-up routine has ended by the time the player closes the reminder, so the rest of the
  // way needs a routine of its own.
  auto goOn = [this] { StartRoutine(PreloadThenEnterHome()); };
  popupUpdate->SetPopup(LanguageManager::GetText("txt_update"), LanguageManager::GetText("txt_update_remind"),
                        openStore, goOn, true);
  return true;
}

engine::Routine Menu_Manager::PreloadThenEnterHome() {
  co_await PreloadBoards();
  EnterHome();
}

// Gives each template a frame of its own, so the progress bar can be drawn between loads. After
// the first of six the bar stands at 1/6, shown as 17%.
engine::Routine Menu_Manager::PreloadBoards() {
  constexpr float kCount = static_cast<float>(std::size(kPreloads));
  ShowProgress(0);
  int loaded = 0;
  for (const Preload& preload : kPreloads) {
    co_await engine::NextFrame{};
    preload.slot() = engine::Resources::TryLoad(preload.path);  // the map board comes with the campaign
    ShowProgress(static_cast<float>(++loaded) / kCount);
  }
}

void Menu_Manager::EnterHome() { ScenesManager::LoadScene(ScenesManager::Scene::Home); }

void Menu_Manager::ShowProgress(float done) {
  if (progressFill) {
    const float shown = std::max(done, 0.001f);  // a zero scale would be a degenerate sprite
    progressFill->SetLocalScale({shown, 1, 1});
    // Scaling shrinks the bar about its centre, so it is moved left by half of the lost width to
    // hold its left edge still. With a width of 4 and a quarter done, that is 4 * 0.75 / 2 = 1.5
    // to the left.
    progressFill->SetLocalPosition({-progressWidth * (1 - shown) / 2, 0, 0});
  }
  if (textProgress) textProgress->SetText(std::to_string(static_cast<int>(done * 100 + 0.5f)) + "%");
}

void Menu_Manager::ShowVersion() {
  if (textVersion)
    textVersion->SetText("v" + world().app().version + " (" + std::to_string(GameConfig::Current().versionCode) + ")");
}

void Menu_Manager::CountOpening() {
  // Calling OpenGameCount here also fills the kept count, which the next line needs: from a stored
  // 4, both end at 5. Without that read the kept count would go from -1 to 0.
  PlayerPreferences::SetInt(kOpenKey, OpenGameCount() + 1);
  foundation::RunState<Counters>().openGameCount += 1;
}

// Does nothing once the key is set. A player at tutorial step 3 or below is passed over without
// setting it, so the reset can still happen at a later launch.
void Menu_Manager::ResetDataOnce() {
  if (PlayerPreferences::GetInt(kResetDataKey, 0) != 0 ||
      Astrapod::Gameplay::GP_Tutorials::IndexTutorial() <= kResetAboveTutorial)
    return;
  Board_GiftLogin::ClearDatas();
  Board_Quest::ClearDatas();
  Board_BattlePass::ClearDatas();
  // Written last, so a run that ends during the clearing repeats it at the next launch.
  PlayerPreferences::SetInt(kResetDataKey, 1);
}
