#pragma once
// The settings of the platform stand-ins (sign-in, games service, ads, store, ...): how
// slow they answer, which calls fail, how often an ad is there. One JSON file in the data
// directory, one object per service:
//
//   { "signin": { "latencySeconds": 0.3, "fail": true },
//     "ads.primary": { "fillRate": 0.5 } }
//
// The game keeps no configuration of its own there; a tester edits the file to play the
// failure paths. Values that are absent or of the wrong type give the caller's default.
// Tests build the settings in code. Read-only once the services run, so any thread may read.
// A headless run also hands the services the clock their answer times count in (AnswerClock.h).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/json/JsonText.h"

namespace engine {

class AnswerClock;

class StandInSettings {
 public:
  static constexpr const char* kFileName = "platform-services.json";

  explicit StandInSettings(JsonValue root = JsonValue::object());
  // The file in the data directory; a missing file means every default, a malformed one
  // is reported and ignored.
  static StandInSettings Load(const std::filesystem::path& dataDirectory);

  double Number(std::string_view service, std::string_view key, double fallback) const;
  bool Flag(std::string_view service, std::string_view key, bool fallback) const;
  std::string Text(std::string_view service, std::string_view key, std::string_view fallback) const;
  // The texts of a list member (other entries skipped); fallback when it is not a list.
  std::vector<std::string> TextList(std::string_view service, std::string_view key,
                                    std::vector<std::string> fallback) const;
  // The member as it is, null when absent.
  JsonValue Value(std::string_view service, std::string_view key) const;

  void Set(std::string_view service, std::string_view key, JsonValue value);

  // The clock the services' answer times count in; none: real seconds.
  const std::shared_ptr<AnswerClock>& answerClock() const { return answerClock_; }
  void SetAnswerClock(std::shared_ptr<AnswerClock> clock) { answerClock_ = std::move(clock); }

 private:
  JsonValue root_;
  std::shared_ptr<AnswerClock> answerClock_;
};

}  // namespace engine
