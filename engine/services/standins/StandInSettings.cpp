/*
 * Looks up typed settings in a JSON object of services and falls back to the caller's default when
 * a value is absent or unfit. The typed readers go through Value, which notes the name as asked
 * for before it looks, and report unfit values through Warn, which lets one message through per
 * name. WarnUnknownNames compares the object with the noted names, so it is only meaningful after
 * the services have made their reads. The notes sit behind a mutex because the const readers write
 * them; the JSON itself is not locked.
 */
#include "engine/services/standins/StandInSettings.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/standins/SettingsFile.h"

namespace engine {
namespace {

using Name = std::pair<std::string, std::string>;  // service, key ("" for the service itself)

std::string Quoted(std::string_view service, std::string_view key) {
  return "\"" + std::string(service) + "\"" + (key.empty() ? "" : ".\"" + std::string(key) + "\"");
}

std::string Shown(const JsonValue& value) { return WriteJsonText(value); }

// Whole numbers lose their ".0" in messages: 1.0 is shown as 1, while 0.5 stays as it is.
std::string ShownNumber(double value) {
  std::string text = Shown(JsonValue(value));
  return text.ends_with(".0") ? text.substr(0, text.size() - 2) : text;
}

}  // namespace

// Held through a shared pointer, so a copy of the settings neither repeats a warning nor forgets a
// name asked for through another copy.
struct StandInSettings::Reads {
  std::mutex mutex;
  std::set<Name> asked;
  std::set<Name> warned;
};

StandInSettings::StandInSettings(JsonValue root)
    : root_(root.is_object() ? std::move(root) : JsonValue::object()), reads_(std::make_shared<Reads>()) {}

StandInSettings StandInSettings::Load(const std::filesystem::path& dataDirectory) {
  return StandInSettings(ReadSettingsFile(dataDirectory / kFileName, "platform settings", "using the defaults"));
}

void StandInSettings::Warn(std::string_view service, std::string_view key, const std::string& what) const {
  {
    std::lock_guard lock(reads_->mutex);
    // The name alone decides, not the text: a second, different complaint about the same service
    // and key is dropped.
    if (!reads_->warned.emplace(service, key).second) return;
  }
  Log::Warning("platform settings: " + Quoted(service, key) + " in " + kFileName + " " + what);
}

JsonValue StandInSettings::Value(std::string_view service, std::string_view key) const {
  {
    // The lock must end before Warn is called below, which takes the same mutex; std::mutex cannot
    // be locked twice by one thread.
    std::lock_guard lock(reads_->mutex);
    // The service is noted under an empty key, which is how WarnUnknownNames recognises it. Both
    // names are noted even if the file lacks them.
    reads_->asked.emplace(service, "");
    reads_->asked.emplace(service, key);
  }
  const auto section = root_.find(std::string(service));
  if (section == root_.end()) return nullptr;
  if (!section->is_object()) {
    Warn(service, "", "should be an object of settings, got " + Shown(*section) + "; using the defaults");
    return nullptr;
  }
  const auto member = section->find(std::string(key));
  // A member written as null in the file looks the same as an absent one, so the typed readers
  // give the fallback for it without a warning.
  return member == section->end() ? JsonValue() : *member;
}

double StandInSettings::Number(std::string_view service, std::string_view key, double fallback, double low,
                               double high) const {
  const JsonValue value = Value(service, key);
  if (value.is_null()) return fallback;
  // Both bounds are inclusive: with 0 to 1, a fillRate of 1 is taken, while 5 gives the fallback.
  // The fallback itself is not checked against the range.
  if (value.is_number() && value.get<double>() >= low && value.get<double>() <= high) return value.get<double>();
  std::string range = "a number";
  // An infinite bound means no limit on that side and is left out of the message.
  if (low > -std::numeric_limits<double>::infinity()) range += " from " + ShownNumber(low);
  if (high < std::numeric_limits<double>::infinity()) range += " to " + ShownNumber(high);
  Warn(service, key, "should be " + range + ", got " + Shown(value) + "; using " + ShownNumber(fallback));
  return fallback;
}

bool StandInSettings::Flag(std::string_view service, std::string_view key, bool fallback) const {
  const JsonValue value = Value(service, key);
  if (value.is_null()) return fallback;
  if (value.is_boolean()) return value.get<bool>();
  Warn(service, key, "should be true or false, got " + Shown(value) + "; using " + (fallback ? "true" : "false"));
  return fallback;
}

std::string StandInSettings::Text(std::string_view service, std::string_view key, std::string_view fallback,
                                  std::initializer_list<std::string_view> choices) const {
  const JsonValue value = Value(service, key);
  if (value.is_null()) return std::string(fallback);
  // Without choices, any text is accepted, even an empty one. With them the match is exact, so
  // case matters.
  if (value.is_string() &&
      (choices.size() == 0 || std::find(choices.begin(), choices.end(), value.get<std::string>()) != choices.end()))
    return value.get<std::string>();
  std::string expected = "a text";
  if (choices.size() > 0) {
    expected = "one of";
    for (std::string_view choice : choices) expected += " \"" + std::string(choice) + "\"";
  }
  Warn(service, key, "should be " + expected + ", got " + Shown(value) + "; using \"" + std::string(fallback) + "\"");
  return std::string(fallback);
}

std::vector<std::string> StandInSettings::TextList(std::string_view service, std::string_view key,
                                                   std::vector<std::string> fallback) const {
  const JsonValue value = Value(service, key);
  if (value.is_null()) return fallback;
  if (!value.is_array()) {
    Warn(service, key, "should be a list of texts, got " + Shown(value) + "; using the default list");
    return fallback;
  }
  // From here the fallback no longer applies: an empty list in the file gives an empty list, and
  // ["a", 2] gives just "a".
  std::vector<std::string> texts;
  for (const JsonValue& entry : value) {
    if (entry.is_string()) texts.push_back(entry.get<std::string>());
    else Warn(service, key, "should hold only texts; skipping " + Shown(entry));
  }
  return texts;
}

// Replaces an earlier value of the same name. It takes no lock, so it must not run while another
// thread reads.
void StandInSettings::Set(std::string_view service, std::string_view key, JsonValue value) {
  root_[std::string(service)][std::string(key)] = std::move(value);
}

void StandInSettings::WarnUnknownNames() const {
  // Works on a copy, since Warn needs the mutex while the loop runs.
  std::set<Name> asked;
  {
    std::lock_guard lock(reads_->mutex);
    asked = reads_->asked;
  }
  for (const auto& [service, section] : root_.items()) {
    if (!asked.contains({service, ""})) {
      Warn(service, "", "is no service's name; ignored");
      // The members of an unknown service are not reported one by one; the service's own warning
      // covers them.
      continue;
    }
    // Value has already warned about such a section when the service asked for a setting.
    if (!section.is_object()) continue;
    for (const auto& [key, value] : section.items())
      if (!asked.contains({service, key})) Warn(service, key, "is no setting of \"" + service + "\"; ignored");
  }
}

}  // namespace engine
