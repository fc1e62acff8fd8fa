/*
 * Answers the stage's questions about itself from saved options and global mode state, reading
 * most of them afresh on each call. The ship line-up is the exception: the list lives in run-wide
 * state while the loaded flag belongs to the component, so a new scene's component decides again
 * but can still see what the last one left.
 */
#include "game/stage/setup/GP_Setup.h"

#include "engine/core/World.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/state/SceneInstance.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// Kept across scene loads: what carries a boss fight's line-up from wave to wave.
struct SetupStatics {
  // Ship ids by slot, shared by successive GP_Setup components.
  std::vector<int> listUse;
};

std::vector<int>& ListUse() { return foundation::RunState<SetupStatics>().listUse; }

// The company name "Test" marks a test build, with its developer overrides. The shipped
// build's company name is the application setting, which is never "Test".
bool IsTestBuild() { return engine::World::Current().app().companyName == "Test"; }

}  // namespace

GP_Setup& GP_Setup::Instance() { return SceneInstance<GP_Setup>::Get("GP_Setup"); }

void GP_Setup::SetInstance(GP_Setup* instance) { SceneInstance<GP_Setup>::Set(instance); }

void GP_Setup::Awake() { SetInstance(this); }

int GP_Setup::stageIndex() const {
  if (IsTestBuild() && GameDatas::fixedStagePlay) return Map_Get_Datas::mapCurrentPlayTest();
  return Stage_Datas::IsBranch() ? Stage_Datas::StageBranchCurrent() : Stage_Datas::StageCurrent();
}

int GP_Setup::stageMode() const { return Stage_Datas::ModeCurrent(); }

// Returns the shared list itself, so a write through the reference lasts. If wave 0 of a boss
// fight leaves {10009, 10007}, the component of wave 1 returns that pair; at wave 0 it is rebuilt
// from the ships in use.
std::vector<int>& GP_Setup::indexPlayers() {
  std::vector<int>& listUse = ListUse();
  if (loaded) return listUse;
  loaded = true;
  const bool laterBossWave = GameMode::playMode() == PlayMode::FightBoss && GameMode::waveIndex() > 0;
  // An empty list means nothing was carried over, so even a later wave falls through and builds
  // one.
  if (laterBossWave && !listUse.empty()) return listUse;
  const int first =
      GameMode::playMode() == PlayMode::TryPlayer ? GameMode::indexTryPlayer() : Player_Saved_Datas::GetPlayerUsed(0);
  listUse = {first, Player_Saved_Datas::GetPlayerUsed(1)};
  return listUse;
}

void GP_Setup::SetIndexPlayers(std::vector<int> players) {
  ListUse() = std::move(players);
  // Without this, the first later read could replace the given list with the saved ships.
  loaded = true;
}

std::array<int, 2> GP_Setup::indexDrones() const {
  if (GameMode::playMode() == PlayMode::TryPlayer) return {0, 0};
  return {Drone_Saved_Datas::GetDroneUsed(0), Drone_Saved_Datas::GetDroneUsed(1)};
}

// The options are stored as integers and compared with one value, so an unexpected number reads as
// false.
bool GP_Setup::leftToCenterTouch() const { return GameDatas::TypeControl() == 0; }
bool GP_Setup::autoChange() const { return GameDatas::AutoChangePlayer() == 1; }
bool GP_Setup::autoChangePosition() const { return GameDatas::AutoChangePosition() == 1; }
bool GP_Setup::uiOnLeft() const { return GameDatas::UILeftRight() == 0; }
int GP_Setup::maxCountOverDrive() const { return Stage_Datas::GetMaxCountOverDrive(); }
