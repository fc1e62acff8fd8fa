/*
 * Runs the display in a headless engine on an enemy built from one body sprite and one bar fill.
 * One test checks that enemies flash separate copies of the glow material; the other follows the
 * flash timer over a few frames and then takes the bar through a row of health fractions.
 */
#include "game/enemies/looks/Enemy_Display.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/stage/effects/GP_Effects.h"

namespace {

// An enemy whose body is one flashing sprite and whose bar fill sits in a bar group.
struct Shown {
  Enemy_Display* display = nullptr;
  engine::SpriteRenderer* body = nullptr;
  engine::SpriteRenderer* fill = nullptr;
};

Shown MakeEnemy() {
  auto& enemy = engine::GameObject::Create("Enemy");
  // Kept inactive while it is built, so that Awake runs at SetActive(true) and finds
  // hitableRenderers already filled.
  enemy.SetActive(false);
  Shown shown;
  shown.body = &engine::GameObject::Create("Body", &enemy.transform()).AddComponent<engine::SpriteRenderer>();
  auto& group = engine::GameObject::Create("Bar", &enemy.transform());
  shown.fill = &engine::GameObject::Create("Fill", &group.transform()).AddComponent<engine::SpriteRenderer>();
  shown.display = &enemy.AddComponent<Enemy_Display>();
  shown.display->hitableRenderers.emplace_back(shown.body);
  shown.display->hpProgressBarRenderer = shown.fill;
  enemy.SetActive(true);
  return shown;
}

float White(const Shown& shown) { return shown.body->material().GetFloat(engine::Material::kWhite); }

TEST(EnemyDisplayTest, InTheStageEachEnemyFlashesItsOwnCopyOfTheGlowMaterial) {
  engine::testing::HeadlessEngine run;
  // GP_Effects has to exist before MakeEnemy, because Enemy_Display looks it up in Awake.
  auto& effects = engine::GameObject::Create("Effects").AddComponent<GP_Effects>();
  effects.bloomMaterial = engine::Material::Create("Bloom");
  const Shown hit = MakeEnemy(), other = MakeEnemy();

  EXPECT_EQ(hit.body->material().name().rfind("Bloom", 0), 0u) << hit.body->material().name();
  EXPECT_NE(&hit.body->material(), &other.body->material());
  hit.display->OnHit();
  EXPECT_FLOAT_EQ(White(hit), 0.5f);
  EXPECT_FLOAT_EQ(White(other), 0);
  EXPECT_FLOAT_EQ(effects.bloomMaterial->GetFloat(engine::Material::kWhite), 0);
}

TEST(EnemyDisplayTest, FlashLastsPastTheLastHitAndTheBarShowsOnlyWhileHurt) {
  engine::testing::HeadlessEngine run;
  const Shown shown = MakeEnemy();
  shown.display->OnHit();
  run.Frames(2);  // 0.033 s
  shown.display->OnHit();
  run.Frames(2);  // 0.067 s after the first hit, 0.033 s after the second
  // The first hit's reset was due at 0.05 s; still white at 0.067 s means the second hit replaced
  // it.
  EXPECT_FLOAT_EQ(White(shown), 0.5f);
  run.Frames(2);
  EXPECT_FLOAT_EQ(White(shown), 0);

  engine::GameObject& group = shown.fill->transform().parent()->gameObject();
  struct Case {
    float fraction;
    bool groupShown;
    float fillWidth;
  } const cases[] = {{0.5f, true, 0.5f}, {1, false, 0.5f}, {0.25f, true, 0.25f}, {0, false, 0.25f}, {-1, false, 0.25f}};
  // The cases share one bar and depend on their order: at 1, 0 and -1 the fill keeps the width of
  // the case before, as only partial fractions resize it.
  for (const Case& c : cases) {
    shown.display->SetHpBar(c.fraction);
    EXPECT_EQ(group.activeSelf(), c.groupShown) << c.fraction;
    EXPECT_FLOAT_EQ(shown.fill->size().x, c.fillWidth) << c.fraction;
  }
}

}  // namespace
