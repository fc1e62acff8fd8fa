#pragma once
// The remote configuration service, played locally. The "server" holds the values of the
// settings' "remoteConfig": "values" object; a fetch copies them after the service's
// latency, on the service's own thread ("failFetch" and "cancelFetch" make it fail or be
// cancelled), and an activation makes the fetched values the active ones. Active values
// are kept in "remote-config.json" of the data directory, so a later run reads them until
// it activates others. A value reads from the active values (source Remote), else from
// the defaults the game set (Default), else it is the static empty value (Static). The
// dependency check fails while "dependencyFailures" lasts.
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/services/analytics/DependencyStatus.h"
#include "engine/services/json/JsonText.h"
#include "engine/services/standins/ServiceThread.h"
#include "engine/services/standins/StandInSettings.h"

namespace engine {

enum class ValueSource { Static, Default, Remote };
enum class FetchStatus { Success, Failure, Cancelled };

struct ConfigValue {
  JsonValue value;  // null for a static value
  ValueSource source = ValueSource::Static;

  bool BooleanValue() const;
};

class RemoteConfig {
 public:
  static constexpr const char* kActiveFile = "remote-config.json";

  RemoteConfig(const std::filesystem::path& dataDirectory, const StandInSettings& settings);

  // Every answer runs on the service's thread, in the order asked.
  void CheckDependencies(std::function<void(DependencyStatus)> done);
  // defaults: an object of key to value; replaces the earlier defaults.
  void SetDefaults(JsonValue defaults);
  // The stand-in's server is always current, so the cache age does not matter.
  void Fetch(double cacheAgeSeconds, std::function<void(FetchStatus)> done);
  // done(true) when fetched values became active; false when there were none to activate.
  void Activate(std::function<void(bool)> done = {});
  void FetchAndActivate(std::function<void(FetchStatus)> done);

  ConfigValue GetValue(const std::string& key) const;

 private:
  FetchStatus FetchNow();
  bool ActivateNow();

  std::filesystem::path activeFile_;
  JsonValue serverValues_;
  bool failFetch_;
  bool cancelFetch_;
  DependencyCheck dependencies_;
  mutable std::mutex mutex_;
  JsonValue defaults_ = JsonValue::object();
  JsonValue active_ = JsonValue::object();
  std::optional<JsonValue> fetched_;
  ServiceThread thread_;
};

}  // namespace engine
