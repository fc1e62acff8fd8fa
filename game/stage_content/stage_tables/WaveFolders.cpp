/*
 * Turns the play settings or a stage or challenge index into a wave folder prefix, which still
 * needs the wave id appended.
 */
#include "game/stage_content/stage_tables/WaveFolders.h"

#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/BranchStageKind.h"
#include "game/stage_content/tables/Stage_Datas.h"

std::string BranchWaveFolder(int stageIndex) {
  // By BranchStageKind.
  constexpr std::string_view kFolders[] = {kWavesEvade, kWavesSpecialEnemies, kWavesProtect, kWavesHelp};
  // The enum value is the array index, so both orders must match: stage 9 gives 9 % 6 = 3, Protect
  // = 2, and so `kWavesProtect`.
  return std::string(kFolders[static_cast<int>(BranchStageKindOf(stageIndex))]);
}

std::string ChallangeWaveFolder(int indexChallange) {
  return "Datas/Maps/Waves_Challange" + std::to_string(indexChallange) + "/Wave_";
}

std::string FixedListFolder() {
  switch (GameMode::playMode()) {
    case PlayMode::Normal:
      return Stage_Datas::IsBranch() ? BranchWaveFolder(GP_Setup::Instance().stageIndex()) : std::string(kWaves);
    case PlayMode::Challange: return ChallangeWaveFolder(GameMode::indexChallange());
    default: return std::string(kWaves);
  }
}
