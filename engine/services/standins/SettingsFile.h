#pragma once
// Reading a small JSON object file of the data directory (the stand-ins' settings, the active
// remote configuration). A file that is not there is the empty object, silently; one that
// cannot be read (a folder, a symbolic-link loop, no permission, over 1 MB) or that is no
// JSON object is said once, by name, with what follows from it, and is the empty object too.
#include <filesystem>
#include <string_view>

#include "engine/services/json/JsonText.h"

namespace engine {

// `whose` opens the message ("platform settings"); `otherwise` ends it ("using the defaults").
JsonValue ReadSettingsFile(const std::filesystem::path& file, std::string_view whose, std::string_view otherwise);

}  // namespace engine
