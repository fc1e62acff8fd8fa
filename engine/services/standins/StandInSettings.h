#pragma once
// The settings of the platform stand-ins (sign-in, games service, ads, store, ...): how
// slow they answer, which calls fail, how often an ad is there. One JSON file in the data
// directory, one object per service:
//
//   { "signin": { "latencySeconds": 0.3, "fail": true },
//     "ads.primary": { "fillRate": 0.5 } }
//
// The game keeps no configuration of its own there; a tester edits the file to play the
// failure paths. Values that are absent give the caller's default; one of the wrong type or
// out of its range gives it too and is said once, by name, as is every name no service asks
// for (`WarnUnknownNames`, once the services are built). Tests build the settings in code.
// Read-only once the services run, so any thread may read. A headless run also hands the
// services the clock their answer times count in (AnswerClock.h).
#include <filesystem>
#include <initializer_list>
#include <limits>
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
  // The file in the data directory; a missing file means every default, an unreadable or
  // malformed one is reported and ignored.
  static StandInSettings Load(const std::filesystem::path& dataDirectory);

  // A number from low to high.
  double Number(std::string_view service, std::string_view key, double fallback,
                double low = -std::numeric_limits<double>::infinity(),
                double high = std::numeric_limits<double>::infinity()) const;
  bool Flag(std::string_view service, std::string_view key, bool fallback) const;
  // A text, one of `choices` when they are given.
  std::string Text(std::string_view service, std::string_view key, std::string_view fallback,
                   std::initializer_list<std::string_view> choices = {}) const;
  // The texts of a list member (other entries skipped); fallback when it is not a list.
  std::vector<std::string> TextList(std::string_view service, std::string_view key,
                                    std::vector<std::string> fallback) const;
  // The member as it is, null when absent.
  JsonValue Value(std::string_view service, std::string_view key) const;

  void Set(std::string_view service, std::string_view key, JsonValue value);

  // Says each service and member of the file that nothing has asked for (a typo, mostly).
  void WarnUnknownNames() const;
  // The clock the services' answer times count in; none: real seconds.
  const std::shared_ptr<AnswerClock>& answerClock() const { return answerClock_; }
  void SetAnswerClock(std::shared_ptr<AnswerClock> clock) { answerClock_ = std::move(clock); }

 private:
  struct Reads;
  // What was asked for and what was said, shared by copies of the settings.
  void Warn(std::string_view service, std::string_view key, const std::string& what) const;

  JsonValue root_;
  std::shared_ptr<Reads> reads_;
  std::shared_ptr<AnswerClock> answerClock_;
};

}  // namespace engine
