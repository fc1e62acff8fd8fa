// The ship's allies and a talent in a real stage: the first challenge brings the escort ship,
// which flies in from below and wanders low; its waves bring supply crates down, and the ship
// collects one by staying beside it; an invisibility zone of the talent hides the ship. A
// screenshot shows the escort, a crate loading on its link and the zone round the ship.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/ship/escort/ShipProtect.h"
#include "game/ship/escort/Supply_Controller.h"
#include "game/ship/health/Player_Health.h"
#include "game/ship/talents/Player_Talent.h"
#include "game/ship/talents/Talent_Invisible.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "tests/e2e/stage/StageFixture_test.h"
#include "tests/e2e/stage/StagePicture_test.h"

namespace stage_e2e {
namespace {

using Astrapod::ShipProtect;
using Astrapod::Supply_Controller;
using engine::Vector2;

constexpr int kSeed = 11;
constexpr float kLongestWait = 60;  // seconds of play for a crate to come down

Vector2 Flat(const engine::Transform& t) { return {t.position().x, t.position().y}; }

class AlliesInStage : public StageTest {
 protected:
  AlliesInStage() : StageTest(StageShip::Real) {
    engine::Random::Global().Seed(kSeed);
    PlayerPreferences::SetInt("TUTORIAL", 6);
    GameMode::indexChallange() = 0;  // the challenge with the escort
  }
  // The first crate on the field, or none.
  Supply_Controller* Crate() {
    for (Supply_Controller* crate : world().FindObjectsOfType<Supply_Controller>())
      if (crate->gameObject().activeInHierarchy()) return crate;
    return nullptr;
  }
  // Neither the ship nor the escort is lost while the test looks at the allies.
  void KeepBothAlive(ShipProtect& escort) {
    Player_Health::CurrentHealth() = Player_Health::StartHealth();
    escort.hpCrt = escort.hpMax;
  }

  StagePicture picture;
};

TEST_F(AlliesInStage, TheEscortFliesTheShipCollectsACrateAndATalentZoneHidesIt) {
  LoadStage(PlayMode::Challange);
  StartPlay();
  engine::GameObject* escortObject = GP_Datas::Instance().ship.get();
  ASSERT_NE(escortObject, nullptr) << "the stage placed the escort";
  ShipProtect& escort = *escortObject->GetComponent<ShipProtect>();
  Press(Flat(ship()));  // time runs at full speed while a finger is down
  Seconds(5);
  EXPECT_TRUE(escortObject->activeInHierarchy());
  EXPECT_NEAR(escort.transform().position().y, ShipProtect::kPatrolY, 0.1f) << "it wanders low";

  // A crate comes down with the waves; the finger takes the ship beside it and keeps it there.
  Supply_Controller* crate = nullptr;
  for (float waited = 0; waited < kLongestWait && !crate; waited += 0.5f) {
    KeepBothAlive(escort);
    Seconds(0.5f);
    crate = Crate();
  }
  ASSERT_NE(crate, nullptr) << "the challenge's waves bring a crate";
  const engine::Ref<Supply_Controller> held(*crate);
  for (int step = 0; step < 8 && held && !held->isSupplying; ++step) {
    MoveTo(Flat(held->transform()) + Vector2{0, -1.5f});
    KeepBothAlive(escort);
    Seconds(0.25f);
  }
  ASSERT_TRUE(held && held->isSupplying) << "linked to the ship";

  // The talent's zone opens round the ship while the crate loads.
  auto& talent = *ship().gameObject().GetComponent<Player_Talent>();
  talent.talentIndex = Player_Talent::kZoneTalent;
  talent.isStarted = true;
  talent.SetZoneInvisible();
  for (int step = 0; step < 4; ++step) {
    MoveTo(Flat(held->transform()) + Vector2{0, -1.5f});
    KeepBothAlive(escort);
    Seconds(0.25f);
  }
  EXPECT_TRUE(ship().gameObject().GetComponent<Player_Health>()->invisible) << "hidden in the zone";
  ASSERT_EQ(talent.allZoneInvisible.size(), 1u);

  const std::filesystem::path path = picture.shots.path() / "stage_allies.png";
  const engine::Image shot = picture.Shoot(world(), path);
  ASSERT_GT(shot.width, 0);
  const engine::Image bare = [&] {
    std::vector<engine::SpriteRenderer*> body{
        escort.transform().Find("Body")->gameObject().GetComponent<engine::SpriteRenderer>()};
    StagePicture::Show(body, false);
    engine::Image image = picture.Shoot(world());
    StagePicture::Show(body, true);
    return image;
  }();
  const Vector2 escortAt = Flat(escort.transform());
  EXPECT_GT(Difference(StagePicture::PixelAt(shot, escortAt), StagePicture::PixelAt(bare, escortAt)), kDrawn)
      << "the escort is drawn";

  for (int step = 0; step < 12 && GP_Datas::Instance().supplyGetCount == 0; ++step) {
    if (held) MoveTo(Flat(held->transform()) + Vector2{0, -1.5f});
    KeepBothAlive(escort);
    Seconds(0.25f);
  }
  EXPECT_EQ(GP_Datas::Instance().supplyGetCount, 1) << "the crate was collected and counted";
  Seconds(5);
  EXPECT_TRUE(talent.allZoneInvisible.empty());
  EXPECT_FALSE(ship().gameObject().GetComponent<Player_Health>()->invisible) << "seen again once the zone ended";
}

}  // namespace
}  // namespace stage_e2e
