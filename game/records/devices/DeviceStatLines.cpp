/*
 * Fills the two stat lines of a device board from one device. Fill works out both stat values and
 * picks an icon for each line, and Line writes the texts and the icon. The sprite pointer also
 * carries the decision to show: null clears the line, while an empty sprite keeps the texts and
 * leaves the icon blank.
 */
#include "game/records/devices/DeviceStatLines.h"

#include <cstdio>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/devices/Device_Get_Data.h"

namespace {

// A stat value as the lines show it: the shortest form of the 32-bit number ("3.5", "42").
std::string Value(float value) {
  // Six significant digits hide the error of widening a float, so 3.6f reads "3.6".
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// Each label and the icon may be missing and is then skipped. The type number completes both text
// keys.
void Line(const engine::Ref<engine::TextLabel>& header, const engine::Ref<engine::TextLabel>& detail,
          const engine::Ref<engine::SpriteRenderer>& icon, const char* nameKey, const char* descKey, int type,
          float value, const engine::Sprite* sprite) {
  const bool shown = sprite != nullptr;
  const std::string t = std::to_string(type);
  if (header)
    header->SetText(shown ? Morvix::Utility::FormatText(language::LanguageManager::GetText(nameKey + t), {}) : "");
  if (detail)
    detail->SetText(shown ? Morvix::Utility::FormatText(language::LanguageManager::GetText(descKey + t), {Value(value)})
                          : "");
  if (icon) icon->SetSprite(shown ? *sprite : engine::Sprite{});
}

// A negative index means no line. An index past the list gives the static empty sprite, which
// outlives the call, so a short icon list doesn't hide the texts.
const engine::Sprite* SpriteAt(const std::vector<engine::Sprite>& sprites, int index) {
  static const engine::Sprite none;
  if (index < 0) return nullptr;
  return index < static_cast<int>(sprites.size()) ? &sprites[static_cast<std::size_t>(index)] : &none;
}

}  // namespace

// For type 2 the icons are at 1 and 6. The second line also needs a value above 0, which
// GetStatValue2 doesn't give for ranks C and B.
void DeviceStatLines::Fill(const Device* device, const std::vector<engine::Sprite>& statSprites) const {
  const int type = device ? device->type() : 0;
  const float main = device ? Device_Get_Data::GetStatValue1(*device) : 0;
  const float second = device ? Device_Get_Data::GetStatValue2(*device) : 0;
  Line(textStatHeader1, textStatDetail1, statIcon1, "txt_devicestat_name_", "txt_devicestat_desc_", type, main,
       device ? SpriteAt(statSprites, type - 1) : nullptr);
  Line(textStatHeader2, textStatDetail2, statIcon2, "txt_devicesubstat_name_", "txt_devicesubstat_desc_", type, second,
       second > 0 ? SpriteAt(statSprites, type + 4) : nullptr);
}
