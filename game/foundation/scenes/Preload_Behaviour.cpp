/*
 * Takes the level from the hardware score straight to GameDatas, without consulting the
 * once-per-run flag.
 */
#include "game/foundation/scenes/Preload_Behaviour.h"

#include "game/foundation/scenes/GraphicsAutoQualityLevel.h"
#include "game/foundation/store/GameDatas.h"

void Preload_Behaviour::AutoChooseQualityLevel() {
  GameDatas::SetGraphicsLevel(GraphicsAutoQualityLevel::QualityLevel(GraphicsAutoQualityLevel::HardwareScore()));
}
