/*
 * Builds one JSON object per event and passes it to the line log.
 */
#include "engine/services/analytics/AnalyticsLog.h"

namespace engine {

JsonValue ParametersJson(const EventParameters& parameters) {
  JsonValue object = JsonValue::object();
  for (const auto& [name, value] : parameters)
    std::visit([&, &key = name](const auto& held) { object[key] = held; }, value);
  return object;
}

void AnalyticsLog::Append(const std::string& channel, const std::string& name, const EventParameters& parameters,
                          std::optional<float> valueToSum, const JsonValue& extra) {
  JsonValue line = {{"channel", channel}, {"name", name}, {"parameters", ParametersJson(parameters)}};
  if (valueToSum) line["valueToSum"] = *valueToSum;
  // Members of extra replace fixed ones of the same key, such as "name"; the time is set last, so
  // extra cannot change it.
  for (const auto& [key, value] : extra.items()) line[key] = value;
  line["time"] = UtcTimestamp();
  log_.Append(line);
}

}  // namespace engine
