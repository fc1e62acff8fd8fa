#pragma once
// The one log of both analytics channels (the social network's app events and the
// analytics service): "analytics.jsonl" in the data directory, one line per event,
//
//   {"channel":"appEvents","name":"PURCHASED","parameters":{"GEMS":"Pack_2"},"valueToSum":1.0,"time":"..."}
//
// kept in the order raised and written at the end of the frame.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/analytics/EventParameter.h"
#include "engine/services/standins/JsonLinesLog.h"

namespace engine {

class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit AnalyticsLog(const std::filesystem::path& dataDirectory) : log_(dataDirectory / kFileName) {}

  // extra: more members of the line (a purchase's amount and currency).
  void Append(const std::string& channel, const std::string& name, const EventParameters& parameters,
              std::optional<float> valueToSum = std::nullopt, const JsonValue& extra = JsonValue::object());
  void Flush() { log_.Flush(); }
  JsonLinesLog& records() { return log_; }

 private:
  JsonLinesLog log_;
};

}  // namespace engine
