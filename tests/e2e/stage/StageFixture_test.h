#pragma once
// End-to-end support: the Game scene run headless at 60 frames a second, with the ship
// subsystem's ship or with stand-ins that count what the stage asks of a ship (the ship
// templates and the ship root's interfaces), touches pushed as the platform would, and a
// record of the bus's events.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/events/EventID.h"
#include "game/foundation/pool/IHealth.h"
#include "game/ship/core/IPlayer.h"
#include "game/ship/core/IPlayerAnimation.h"
#include "game/ship/core/IPlayerSkill.h"
#include "game/ship/core/IPlayerStartup.h"
#include "game/ship/core/IPlayerTypes.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/WeaponTesting_test.h"
#include "game/stage/state/PlayMode.h"

namespace stage_e2e {

// The weapon of a stand-in ship: counts what the stage asks of it.
class TestWeapon : public weapon_testing::IdleWeapon {
 public:
  int levelUps = 0, superPowerUps = 0, startAttacks = 0;
  void LevelUp() override {
    ++levelUps;
    IdleWeapon::LevelUp();
  }
  void SuperPowerUp() override { ++superPowerUps; }
  void StartAttack(bool) override { ++startAttacks; }
};

// The ship root's interfaces, as the ship controller will offer them.
class TestShipRoot : public engine::Component,
                     public IPlayer,
                     public IPlayerStartup,
                     public IPlayerTypes,
                     public IPlayerSkill,
                     public IPlayerAnimation,
                     public IHealth {
 public:
  int startups = 0, changes = 0, victories = 0, moveVictories = 0, skills = 0;
  std::vector<int> droneSkills;
  StateAnimationPlayer animation = StateAnimationPlayer::Idle;
  float health = 100;

  void SetVictory() override { ++victories; }
  void SetMoveVictory() override { ++moveVictories; }
  void Startup() override { ++startups; }
  // The change is over at once.
  void ChangePlayerTypes(std::function<void()> transformed) override {
    ++changes;
    transformed();
  }
  void UsePlayerSkill() override { ++skills; }
  void UseDroneSkill(int slot) override { droneSkills.push_back(slot); }
  void UnlockSpecialCannon() override {}
  void SetStateAnimationPlayer(StateAnimationPlayer state, float) override { animation = state; }
  float GetStartHealth() override { return 100; }
  float GetCurrentHealth() override { return health; }
  void GainHealth(float amount) override { health += amount; }
  void GainHealth(float amount, float, float) override { health += amount; }
};

struct PostedEvent {
  EventID id;
  std::any payload;  // empty for an identifier without payload; read with StageTest::PayloadOf
};

// Which ship the stage runs with: the stand-ins below, or the ship subsystem's own.
enum class StageShip { StandIns, Real };

class StageTest : public ::testing::Test {
 protected:
  explicit StageTest(StageShip ship = StageShip::StandIns);

  engine::World& world() { return headless_.world; }
  // Sets the play settings, loads the Game scene and puts the ship root's stand-in in place.
  void LoadStage(PlayMode mode = PlayMode::Normal);
  void Frames(int n) { headless_.Frames(n); }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
  // Frames until the ship has flown in, then the begin-play board's start (a tap on its Play
  // when the real board is open, as a player starts), then frames until the ship is at full size.
  void StartPlay();
  // A tap on the button at `path` under the board `board`.
  void Tap(const char* board, const char* path);
  // The phone's back key (Escape), pressed and let go.
  void BackKey();

  // ---- touches of finger 0, at world positions ----
  void Press(engine::Vector2 world);
  void MoveTo(engine::Vector2 world);
  void Release();

  template <class Key, class... Payload>
  void Post(Key id, const Payload&... payload) {
    Observer::EventDispatcher::Instance().PostEvent(id, payload...);
  }
  // Records every post of the identifiers from now on, in the order given.
  template <class... Payloads>
  void Record(EventKey<Payloads>... ids) {
    (RecordOne(ids), ...);
  }
  std::vector<PostedEvent> recorded;
  // The payload of a recorded post of `id`, of the type `id` carries.
  template <class Payload>
  static const Payload& PayloadOf(const PostedEvent& event, EventKey<Payload> id) {
    if (event.id != id) throw std::logic_error("a recorded post of " + ToString(event.id) + ", not " + ToString(id));
    return std::any_cast<const Payload&>(event.payload);
  }

  engine::Transform& ship();                       // the ship root
  TestShipRoot& shipRoot() { return *shipRoot_; }  // with the stand-ins
  TestWeapon& weapon();                            // of the active stand-in ship
  int scenesLoaded(int buildIndex) const;

 private:
  engine::Vector2 ScreenPoint(engine::Vector2 world) const;
  template <class Payload>
  void RecordOne(EventKey<Payload> id) {
    Observer::EventDispatcher& bus = Observer::EventDispatcher::Instance();
    if constexpr (std::is_void_v<Payload>) {
      bus.RegisterListener(id, Observer::EventCallback<>([this, id] { recorded.push_back({id, {}}); }));
    } else {
      bus.RegisterListener(id, Observer::EventCallback<Payload>([this, id](const Payload& payload) {
                             recorded.push_back({id, payload});
                           }));
    }
  }

  engine::testing::HeadlessEngine headless_;
  // A handle, so a test that reads the ship after its scene is gone stops at once.
  engine::Ref<engine::Transform> ship_;
  engine::Ref<TestShipRoot> shipRoot_;
  std::vector<int> loads_;
};

}  // namespace stage_e2e
