#include "engine/services/remoteconfig/RemoteConfig.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/standins/SettingsFile.h"

namespace engine {
namespace {

constexpr const char* kSettings = "remoteConfig";

}  // namespace

bool ConfigValue::BooleanValue() const {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>() == "true" || value.get<std::string>() == "1";
  return value.is_number() && value.get<double>() != 0;
}

RemoteConfig::RemoteConfig(const std::filesystem::path& dataDirectory, const StandInSettings& settings)
    : activeFile_(dataDirectory / kActiveFile),
      serverValues_(settings.Value(kSettings, "values")),
      failFetch_(settings.Flag(kSettings, "failFetch", false)),
      cancelFetch_(settings.Flag(kSettings, "cancelFetch", false)),
      dependencies_(static_cast<int>(settings.Number(kSettings, "dependencyFailures", 0))),
      active_(ReadSettingsFile(activeFile_, "remote configuration", "no value is active")),
      thread_(settings.Number(kSettings, "latencySeconds", 0.3, 0), settings.answerClock()) {
  if (!serverValues_.is_object()) serverValues_ = JsonValue::object();
}

void RemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
  thread_.Run([this, done = std::move(done)] { done(dependencies_.Next()); });
}

void RemoteConfig::SetDefaults(JsonValue defaults) {
  std::lock_guard lock(mutex_);
  defaults_ = defaults.is_object() ? std::move(defaults) : JsonValue::object();
}

FetchStatus RemoteConfig::FetchNow() {
  if (cancelFetch_) return FetchStatus::Cancelled;
  if (failFetch_) return FetchStatus::Failure;
  std::lock_guard lock(mutex_);
  fetched_ = serverValues_;
  return FetchStatus::Success;
}

bool RemoteConfig::ActivateNow() {
  std::lock_guard lock(mutex_);
  if (!fetched_) return false;
  active_ = std::move(*fetched_);
  fetched_.reset();
  std::ofstream out(activeFile_, std::ios::trunc);
  if (!(out << WriteJsonText(active_)))
    Log::Warning("remote configuration: cannot keep the active values in " + activeFile_.string());
  return true;
}

void RemoteConfig::Fetch(double /*cacheAgeSeconds*/, std::function<void(FetchStatus)> done) {
  thread_.Run([this, done = std::move(done)] { done(FetchNow()); }, [done] { done(FetchStatus::Cancelled); });
}

void RemoteConfig::Activate(std::function<void(bool)> done) {
  thread_.Run([this, done = std::move(done)] {
    const bool activated = ActivateNow();
    if (done) done(activated);
  });
}

void RemoteConfig::FetchAndActivate(std::function<void(FetchStatus)> done) {
  thread_.Run(
      [this, done = std::move(done)] {
        const FetchStatus status = FetchNow();
        if (status == FetchStatus::Success) ActivateNow();
        if (done) done(status);
      },
      [done] {
        if (done) done(FetchStatus::Cancelled);
      });
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  if (const auto remote = active_.find(key); remote != active_.end()) return {*remote, ValueSource::Remote};
  if (const auto fallback = defaults_.find(key); fallback != defaults_.end()) return {*fallback, ValueSource::Default};
  return {};
}

}  // namespace engine
