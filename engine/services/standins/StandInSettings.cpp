#include "engine/services/standins/StandInSettings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

StandInSettings::StandInSettings(JsonValue root) : root_(root.is_object() ? std::move(root) : JsonValue::object()) {}

StandInSettings StandInSettings::Load(const std::filesystem::path& dataDirectory) {
  const std::filesystem::path file = dataDirectory / kFileName;
  std::ifstream in(file);
  if (!in) return StandInSettings();
  std::stringstream text;
  text << in.rdbuf();
  JsonResult<JsonValue> parsed = ParseJsonText(text.str());
  if (!parsed || !parsed.value->is_object()) {
    Log::Warning("platform settings: " + file.string() + " is not a JSON object (" +
                 (parsed ? std::string("wrong type") : parsed.error) + "); using the defaults");
    return StandInSettings();
  }
  return StandInSettings(std::move(*parsed.value));
}

JsonValue StandInSettings::Value(std::string_view service, std::string_view key) const {
  const auto section = root_.find(std::string(service));
  if (section == root_.end() || !section->is_object()) return nullptr;
  const auto member = section->find(std::string(key));
  return member == section->end() ? JsonValue() : *member;
}

double StandInSettings::Number(std::string_view service, std::string_view key, double fallback) const {
  const JsonValue value = Value(service, key);
  return value.is_number() ? value.get<double>() : fallback;
}

bool StandInSettings::Flag(std::string_view service, std::string_view key, bool fallback) const {
  const JsonValue value = Value(service, key);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

std::string StandInSettings::Text(std::string_view service, std::string_view key, std::string_view fallback) const {
  const JsonValue value = Value(service, key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

std::vector<std::string> StandInSettings::TextList(std::string_view service, std::string_view key,
                                                   std::vector<std::string> fallback) const {
  const JsonValue value = Value(service, key);
  if (!value.is_array()) return fallback;
  std::vector<std::string> texts;
  for (const JsonValue& entry : value)
    if (entry.is_string()) texts.push_back(entry.get<std::string>());
  return texts;
}

void StandInSettings::Set(std::string_view service, std::string_view key, JsonValue value) {
  root_[std::string(service)][std::string(key)] = std::move(value);
}

}  // namespace engine
