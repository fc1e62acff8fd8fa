/*
 * Draws a tip number below a limit that the tutorial flag selects, and builds the text key from
 * it: "txt_tip_{0}" with 3 gives "txt_tip_3".
 */
#include "game/foundation/localization/TipChoice.h"

#include "engine/core/Random.h"
#include "engine/services/store/DeviceStore.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/debug/RunStore.h"

namespace language {

int DrawTipNumber(int number, int beginnerCount) {
  const bool tutorialsDone = foundation::RunStore().GetInt("TutSettings", 0) != 0;
  return engine::Random::Global().Range(0, tutorialsDone ? number : beginnerCount);
}

std::string TipKey(std::string_view tipStr, int n) { return Morvix::Utility::FormatText(tipStr, {std::to_string(n)}); }

}  // namespace language
