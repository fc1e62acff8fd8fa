#include "game/enemies/hazards/Jellyfish.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/StandInTargets.h"
#include "game/enemies/data/Enemy_Get_Datas.h"
#include "game/enemies/destroy/Enemy_DestroyDelayed.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using combat_testing::RecordingTarget;
using engine::GameObject;

TEST(JellyfishTest, ItsBlastHurtsTheShipOnlyWhenItDiesCloseAndItsDeathWaitsForTheBlast) {
  struct Case {
    const char* what;
    float shipDistance;
    bool hurts;
  };
  for (const Case& c : {Case{"next to the ship", 2, true}, Case{"far away", 8, false}}) {
    engine::testing::HeadlessEngine headless;
    auto& datas = GameObject::Create("GP_Datas").AddComponent<GP_Datas>();
    GameObject& ship = GameObject::Create("Ship");
    ship.transform().SetPosition({0, -c.shipDistance, 0});
    auto& hull = ship.AddComponent<RecordingTarget>(1e6f);
    ship.AddComponent<Obj_Collider>().rootTransform = ship.transform();
    datas.player = ship.transform();

    GameObject& jelly = GameObject::Create("Jellyfish");
    jelly.SetActive(false);
    auto& end = jelly.AddComponent<Enemy_DestroyDelayed>();
    auto& fish = jelly.AddComponent<Jellyfish>();
    fish.parentMove = jelly.transform();
    fish.delayDestroy = end;
    fish.destroyScript = end;
    jelly.SetActive(true);
    fish.isChecking = false;  // shot where it is, before it could chase

    end.Destroy(DestroyType::WhenDie);  // its death begins: the "Die" animation plays
    headless.Frames(5);
    EXPECT_TRUE(jelly.activeSelf()) << c.what << ": the death waits for the animation's end";
    fish.OnDestroyed();  // the animation's end event
    headless.Frames(2);
    EXPECT_FALSE(jelly.activeSelf()) << c.what;
    EXPECT_EQ(hull.hits, c.hurts ? std::vector<float>{Enemy_Get_Datas::GetDamagePowered(500)} : std::vector<float>{})
        << c.what;
  }
}

}  // namespace
