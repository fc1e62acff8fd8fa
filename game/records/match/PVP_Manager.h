#pragma once
// The match manager: the match constants, the signed-in player's match progress and the
// match root, and (as the lobby board's component) the load of the remote switches that
// open the match mode.
//
//   manager->LoadRemoteConfigs([](bool loaded) { ... manager->RemoteConfigDatas ... });
//
// The answer comes once, on the main thread: true only when every default key got its value
// from the remote service; a key whose value is a default or static is left out.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/analytics/DependencyStatus.h"
#include "engine/services/json/JsonText.h"
#include "engine/services/remoteconfig/RemoteConfig.h"
#include "game/records/match/PvpRecords.h"

class PVP_Manager : public engine::Component {
 public:
  static constexpr int pvpMaxLife = 3;         // lives at the start of a match run
  static constexpr int pointReduceDie = 1500;  // score lost with a life, never below 0
  static constexpr int timePlay = 180;         // seconds of a match stage
  static constexpr int timeStep = 10;          // seconds between two samples of the score

  // The player's match progress; none until the lobby loaded it.
  static std::optional<PVP::PlayerPvPDatas>& pvpDatas();
  // The rank the match stage scales by: 0 while the progress is not loaded.
  static int PvpRank();

  // "pvp-test-datas" in a test build (company name "Test"), else "pvp-datas".
  static std::string pathRoot();

  using LoadAnswer = std::function<void(bool loaded)>;
  void LoadRemoteConfigs(LoadAnswer initResuft);
  void InitializeRemoteConfig(LoadAnswer initResuft);
  void FetchDataAsync(LoadAnswer initResuft);

  engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
  engine::JsonValue DefaultRemoteConfigDatas = {{"ios_pvp_is_open", false}, {"android_pvp_is_open", false}};
  std::map<std::string, engine::ConfigValue> RemoteConfigDatas;

 private:
  void ReadFetched(bool fetched, const LoadAnswer& initResuft);
};
