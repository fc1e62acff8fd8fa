/*
 * Loads the remote switches in a chain: reachability, dependency check, defaults, fetch, then
 * reading the values. Service callbacks only post to the main thread, where the manager's fields
 * are touched and the next step starts. Each step passes the same answer on or ends the chain with
 * false. The match progress sits in the run state, apart from any manager instance.
 */
#include "game/records/match/PVP_Manager.h"

#include "engine/core/World.h"
#include "engine/services/http/NetworkReachability.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/debug/RunState.h"

namespace {

struct MatchProgress {
  std::optional<PVP::PlayerPvPDatas> datas;
};

// Null when no platform services are registered; looked up anew at each step instead of being kept
// across the waits.
engine::RemoteConfig* Config() {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  return platform ? &platform->remoteConfig() : nullptr;
}

bool Reachable() {
  const auto* reachability = engine::World::Current().services().Find<engine::NetworkReachability>();
  return reachability && reachability->Current() != engine::Reachability::NotReachable;
}

}  // namespace

std::optional<PVP::PlayerPvPDatas>& PVP_Manager::pvpDatas() { return foundation::RunState<MatchProgress>().datas; }

int PVP_Manager::PvpRank() { return pvpDatas() ? pvpDatas()->pvpRank : 0; }

std::string PVP_Manager::pathRoot() {
  return engine::World::Current().app().companyName == "Test" ? "pvp-test-datas" : "pvp-datas";
}

void PVP_Manager::LoadRemoteConfigs(LoadAnswer initResuft) {
  engine::RemoteConfig* config = Config();
  // Answers before the call returns, so a caller must be ready for its callback to run inside
  // LoadRemoteConfigs. The dependency status is left as it was.
  if (!Reachable() || !config) return initResuft(false);
  // The check answers on the service's thread: only the post to the main thread happens there.
  engine::MainThreadQueue* mainThread = &engine::World::Current().mainThread();
  // The manager may be destroyed while the service works. The posted step tests this reference
  // before touching any field, and still answers false.
  const engine::Ref<PVP_Manager> self = this;
  config->CheckDependencies([mainThread, self, initResuft](engine::DependencyStatus status) {
    mainThread->Post([self, initResuft, status] {
      if (!self) return initResuft(false);
      // Stored before the test, so a failed check can be read from the field afterwards.
      self->dependencyStatus = status;
      if (status != engine::DependencyStatus::Available) return initResuft(false);
      self->InitializeRemoteConfig(initResuft);
    });
  });
}

void PVP_Manager::InitializeRemoteConfig(LoadAnswer initResuft) {
  engine::RemoteConfig* config = Config();
  if (!config) return initResuft(false);
  // The defaults go in before the fetch; their keys are also the list that ReadFetched walks.
  config->SetDefaults(DefaultRemoteConfigDatas);
  FetchDataAsync(std::move(initResuft));
}

// Needs the platform services to be present, which InitializeRemoteConfig has checked just before.
void PVP_Manager::FetchDataAsync(LoadAnswer initResuft) {
  engine::MainThreadQueue* mainThread = &engine::World::Current().mainThread();
  const engine::Ref<PVP_Manager> self = this;
  // A cache age of zero: the service always asks its server.
  Config()->Fetch(0, [mainThread, self, initResuft](engine::FetchStatus status) {
    mainThread->Post([self, initResuft, status] {
      if (!self) return initResuft(false);
      self->ReadFetched(status == engine::FetchStatus::Success, initResuft);
    });
  });
}

void PVP_Manager::ReadFetched(bool fetched, const LoadAnswer& initResuft) {
  engine::RemoteConfig* config = Config();
  if (!config) return initResuft(false);
  // The values read are those active now; the activation started after them serves the next load.
  const auto activateForNextLoad = [config] { config->FetchAndActivate([](engine::FetchStatus) {}); };
  // A failed fetch leaves before the clear, so the values of an earlier load survive.
  if (!fetched) {
    activateForNextLoad();
    return initResuft(false);
  }
  RemoteConfigDatas.clear();
  bool allRemote = true;
  for (const auto& entry : DefaultRemoteConfigDatas.items()) {
    engine::ConfigValue value = config->GetValue(entry.key());
    // Only remote values are kept. One key of two still on its default gives a map of one entry
    // and the answer false.
    if (value.source == engine::ValueSource::Remote) {
      RemoteConfigDatas[entry.key()] = std::move(value);
    } else {
      allRemote = false;
    }
  }
  // Must come after the loop, so that this load reads what was active before it.
  activateForNextLoad();
  initResuft(allRemote);
}
