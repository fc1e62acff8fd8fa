#pragma once
// Test support: a headless stage field with a map whose layers stand still unless a test
// moves them, stand-in enemies in the pool, and a record of the bus events the map, waves
// and spawners post.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/enemies/hub/IBringItem.h"
#include "game/enemies/hub/IMove.h"
#include "game/enemies/hub/IPathFollower.h"
#include "game/enemies/hub/IPathFromObjects.h"
#include "game/enemies/hub/ITransform.h"
#include "game/foundation/events/EventID.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/stage_content/map/MapController.h"

namespace map_test {

inline constexpr int kEnemy = 30001;         // takes every placement
inline constexpr int kRock = 30002;          // a pooled object with no placement interface
inline constexpr int kUnknownEnemy = 30999;  // no template

// A stand-in enemy: records every placement call and activates itself as enemies do.
class TestEnemy : public Sub_Object,
                  public IPathFollower,
                  public IPathFromObjects,
                  public ITransform,
                  public IMove,
                  public IBringItem {
 public:
  struct Placement {
    std::string call;
    engine::Vector3 at;
    float angle = 0;
    std::vector<engine::Vector2> waypoints;
    double time = 0;
  };
  std::vector<Placement> placements;
  bool bringItems = false;

  void SetPathFollower(PathCreator& path) override;
  void SetWaypoints(const std::vector<engine::Vector2>& waypoints) override;
  void SetPosition(float x, float y, float z) override;
  void SetAngle(float degrees) override;
  void SetPositionAndAngle(float x, float y, float z, float degrees) override;
  void SetMoveLinearly(float x, float y, float z, float degrees) override;
  bool IsBringItems() const override { return bringItems; }
  void SetIsBringItems(bool value) override { bringItems = value; }

 private:
  void Record(Placement placement, bool activate = true);
};

struct Posted {
  EventID id;
  double time;  // game time of the post (the fixed clock inside a physics step)
  int frame;
  bool inFixedStep;
  engine::GameObject* enemy = nullptr;  // OnSpawnEnemy's
  int waveIndex = 0;                    // WaveEndedEvent's
};

class StageField : public ::testing::Test {
 protected:
  StageField();

  engine::testing::HeadlessEngine headless;
  engine::World& world = headless.world;
  MapController* map = nullptr;
  std::vector<Posted> posted;

  void Frames(int n) { headless.Frames(n); }
  // Frames until the game clock has gone `seconds` further.
  void Seconds(double seconds);
  double Now() const;
  // A wave from its layout text, placed under the map's waves at `local`.
  engine::GameObject& AddWave(const std::string& layout, engine::Vector3 local = engine::Vector3::zero());
  // Puts a wave's point `name` at a world height, the way the scroll would bring it.
  void MovePointTo(engine::GameObject& wave, const std::string& name, float worldY);
  std::vector<Posted> Events(EventID id) const;
  // Every stand-in enemy taken from the pool so far, in the order first placed.
  std::vector<TestEnemy*> PlacedEnemies() const;
};

}  // namespace map_test
