/*
 * Kills enemies through Enemy_Destroy and checks which sound and effect follow. Kill builds a
 * fresh map and enemy for each case, Sounding reads the clips now playing, and EffectProbe reports
 * the explosions shown. The cases share one engine run, so sounds are compared before and after
 * each death.
 */
#include "game/enemies/looks/Enemy_EfxDestroyed.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/combat/bullets/BulletTesting_test.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/Sub_Object.h"

namespace {

using namespace bullet_testing;

constexpr int kExplosion = 90950;

// The clips the audio manager's sources are sounding.
std::set<std::string> Sounding() {
  std::set<std::string> clips;
  for (auto* source : Morvix::AudioManager::Instance()->gameObject().GetComponentsInChildren<engine::AudioSource>())
    if (source->isPlaying() && source->clip) clips.insert(source->clip->name);
  return clips;
}

class EnemyExplosionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterTestEffect(kExplosion); }

  // An enemy of pool id `id` under a map holder, killed at once.
  void Kill(int id, std::vector<AllClipName> sounds) {
    auto& map = engine::GameObject::Create("Map");
    auto& enemy = engine::GameObject::Create("Enemy", &map.transform());
    // The z of 6 becomes 5.5 for the explosion, which is placed 0.5 lower on that axis.
    enemy.transform().SetPosition({1, 2, 6});
    enemy.AddComponent<ObjectPool>().id = id;
    enemy.AddComponent<Sub_Object>();
    auto& end = enemy.AddComponent<Enemy_Destroy>();
    auto& explosion = enemy.AddComponent<Enemy_EfxDestroyed>();
    explosion.soundDestroy = std::move(sounds);
    explosion.allDestroyEffects = {kExplosion};
    end.Destroy(DestroyType::WhenDie);
    mapOf = &map.transform();
  }

  BulletRun run;
  engine::Transform* mapOf = nullptr;
};

TEST_F(EnemyExplosionTest, SmallEnemiesDieWithTheSmallSoundsOthersWithTheirOwnAndTheBlastStaysOnTheMap) {
  const std::set<std::string> small{"Sfx_Die1", "Sfx_Die2", "Sfx_Die3"};
  // Ids 30999 and 31000 lie on either side of the limit for small sounds. The first case also sets
  // Sfx_Destroy7, which must not be heard.
  struct Case {
    const char* what;
    int id;
    std::vector<AllClipName> sounds;
    std::set<std::string> oneOf;  // empty: nothing plays
  } const cases[] = {
      {"a small enemy, whatever its own sound", 30999, {AllClipName::Sfx_Destroy7}, small},
      {"a larger enemy", 31000, {AllClipName::Sfx_Destroy7}, {"Sfx_Destroy7"}},
      {"a larger enemy that asks for silence", 31000, {AllClipName::None}, {}},
  };
  for (const Case& c : cases) {
    // Clips from an earlier case may still be playing, so only names absent here count as started.
    // This works because no case expects a clip that an earlier one used.
    const std::set<std::string> before = Sounding();
    EffectProbe::Reset();
    Kill(c.id, c.sounds);
    std::set<std::string> started;
    for (const std::string& clip : Sounding())
      if (!before.contains(clip)) started.insert(clip);
    if (c.oneOf.empty()) {
      EXPECT_TRUE(started.empty()) << c.what;
    } else {
      ASSERT_EQ(started.size(), 1u) << c.what;
      EXPECT_TRUE(c.oneOf.contains(*started.begin())) << c.what << ": " << *started.begin();
    }
    EXPECT_EQ(EffectProbe::Shown(kExplosion), 1) << c.what;
    EXPECT_FLOAT_EQ(EffectProbe::lastAt.z, 5.5f) << c.what;
    // The map is new for each case, so one probe below it shows that the effect was pinned to the
    // enemy's parent.
    EXPECT_EQ(mapOf->gameObject().GetComponentsInChildren<EffectProbe>(true).size(), 1u) << c.what;
  }
}

}  // namespace
