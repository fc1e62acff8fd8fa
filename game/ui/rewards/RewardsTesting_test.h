/*
 * Builds a ready currency effect for a test and measures what it does. The BonusEffect host and
 * the effect share one object; the constructor then fills in the host's numbers and the effect's
 * icons and counters, so a test can call the static functions at once. The helpers read the host's
 * `listSeed`, where landed seeds stay, so a test can look at them after the flight.
 */
#pragma once
// A scene with the currency fly effect: the host at the origin, a start point and the five
// counters high above it, with every icon named after its kind.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/rewards/BonusEffect.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

namespace rewards_testing {

using engine::GameObject;
using engine::Vector3;

struct FlyScene {
  // Declared first so that it is built before, and destroyed after, the members below, whose
  // initialisers create objects.
  engine::testing::HeadlessEngine run;
  GameObject& hostObject = GameObject::Create("Effect");
  BE::BonusEffect& host = hostObject.AddComponent<BE::BonusEffect>();
  Sub_EfxGcoinExp& effect = hostObject.AddComponent<Sub_EfxGcoinExp>();
  engine::Transform& start = Point("Start", {0, -2, 0});
  engine::Transform& coins = Point("Coins", {-3, 8, 0});
  engine::Transform& gems = Point("Gems", {0, 8, 0});
  engine::Transform& energy = Point("Energy", {3, 8, 0});
  engine::Transform& medals = Point("Medals", {-3, 9, 0});
  engine::Transform& eventCoins = Point("EventCoins", {3, 9, 0});

  FlyScene() {
    host.speedSeed = {2, 2};
    host.size = {0.3f, 0.5f};
    // The count that a `number` of -1 sends.
    host.countSeed = 12;
    effect.sprGcoin = engine::Sprite::Named("Gcoin");
    effect.sprGem = engine::Sprite::Named("Gem");
    effect.sprEnergy = engine::Sprite::Named("Energy");
    effect.sprMedal = engine::Sprite::Named("Medal");
    effect.sprEventCoin1 = engine::Sprite::Named("EventCoin1");
    effect.sprKey0 = engine::Sprite::Named("Key0");
    effect.sprKey1 = engine::Sprite::Named("Key1");
    effect.sprKey2 = engine::Sprite::Named("Key2");
    effect.traPosGcoin = coins;
    effect.traPosGem = gems;
    effect.traPosEnergy = energy;
    effect.traPosMedal = medals;
    effect.traPosEventCoin1 = eventCoins;
  }

  static engine::Transform& Point(const char* name, Vector3 at) {
    GameObject& point = GameObject::Create(name);
    point.transform().SetPosition(at);
    return point.transform();
  }

  // Counts by activeInHierarchy, so a seed under a hidden parent is not flying even if it is
  // active itself.
  int Flying() const {
    int active = 0;
    for (const auto& seed : host.listSeed) active += seed->activeInHierarchy() ? 1 : 0;
    return active;
  }
  int Made() const { return static_cast<int>(host.listSeed.size()); }
  // Frames until no seed flies; -1 when they are still flying after `limit` frames.
  int FramesUntilLanded(int limit = 600) {
    // A frame runs before the first look, so a landing gives at least 1 and a test can check for a
    // result above 0.
    for (int frame = 1; frame <= limit; ++frame) {
      run.Frames(1);
      if (Flying() == 0) return frame;
    }
    return -1;
  }
  // The seed must carry a SpriteRenderer, as the lookup is dereferenced at once.
  static const engine::Sprite& SpriteOf(const engine::Ref<GameObject>& seed) {
    return seed->GetComponent<engine::SpriteRenderer>()->sprite();
  }
};

}  // namespace rewards_testing
