/*
 * Builds a tab with its light, icon group, caption, lock, dot and underline by hand, then checks
 * the glide frame by frame and the lock look on the materials. SetButton takes the first step
 * itself, so frame counts here are one less than the number of steps taken.
 */
#include "game/ui/buttons/Button_Menu.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;

struct MenuTab : ::testing::Test {
  engine::testing::HeadlessEngine h;
  GameObject& tabObject = GameObject::Create("Button_Menu");
  GameObject& light = GameObject::Create("Light", &tabObject.transform());
  GameObject& icons = GameObject::Create("Icons", &tabObject.transform());
  GameObject& icon = GameObject::Create("Icon", &icons.transform());
  GameObject& caption = GameObject::Create("Text", &tabObject.transform());
  GameObject& lock = GameObject::Create("Lock", &tabObject.transform());
  GameObject& dot = GameObject::Create("Dot", &tabObject.transform());
  GameObject& underline = GameObject::Create("Line");
  Button_Menu& tab = tabObject.AddComponent<Button_Menu>();

  MenuTab() {
    tab.box = &tabObject.AddComponent<engine::BoxCollider2D>();
    tab.box->SetSize({1.5f, 2});
    auto& lightRenderer = light.AddComponent<engine::SpriteRenderer>("Light");
    lightRenderer.SetSize({1.5f, 3});
    // The highlight starts dark and 1.5 wide, so both its alpha and its width have a distance to
    // glide.
    lightRenderer.SetColor({1, 1, 1, 0});
    tab.lightRenderer = &lightRenderer;
    tab.iconRenderer = &icon.AddComponent<engine::SpriteRenderer>("Icon");
    lock.AddComponent<engine::SpriteRenderer>("Lock");
    tab.lockObject = &lock;
    tab.dotFocus = &dot;
    tab.line = &underline.transform();
    tab.parentScale = &icons.transform();
    tab.textMove = &caption.transform();
    // The icon group and caption start at their unchosen heights. Their x and z are not zero, so a
    // glide that overwrote those would be noticed.
    icons.transform().SetLocalPosition({0.1f, 0.3f, -0.5f});
    caption.transform().SetLocalPosition({0.2f, -0.5f, -0.6f});
  }
};

TEST_F(MenuTab, ChoosingGlidesEveryChannelToItsTargetInExactlySixFrames) {
  dot.SetActive(true);
  // The index 3 has no effect. Tab x goes from 0 to 4.2 in steps of 0.7, and icon scale from 1 to
  // 1.3 in steps of 0.05.
  tab.SetButton(3, true, 2.1f, 4.2f, 6);
  EXPECT_FLOAT_EQ(tab.box->size().x, 2.1f);
  EXPECT_FLOAT_EQ(tab.box->size().y, 2);
  // SetButton hides the dot without waiting for the glide.
  EXPECT_FALSE(dot.activeSelf());
  // The first of the six steps is taken at once.
  EXPECT_NEAR(tabObject.transform().localPosition().x, 0.7f, 1e-5f);
  EXPECT_NEAR(icons.transform().localScale().x, 1.05f, 1e-5f);
  h.Frames(4);
  // Five of six steps are done, 5 * 0.7 = 3.5, which shows that the glide does not finish early.
  EXPECT_NEAR(tabObject.transform().localPosition().x, 3.5f, 1e-5f);
  h.Frames(1);
  struct Expect {
    const char* what;
    float actual, target;
  };
  // The "kept" rows check the components that a channel must write back unchanged, such as the
  // highlight's height beside its gliding width.
  for (Expect e : {Expect{"tab x", tabObject.transform().localPosition().x, 4.2f},
                   Expect{"icon scale", icons.transform().localScale().x, 1.3f},
                   Expect{"icon scale y", icons.transform().localScale().y, 1.3f},
                   Expect{"icon y", icons.transform().localPosition().y, 0.75f},
                   Expect{"icon x kept", icons.transform().localPosition().x, 0.1f},
                   Expect{"caption y", caption.transform().localPosition().y, 0.35f},
                   Expect{"caption z kept", caption.transform().localPosition().z, -0.6f},
                   Expect{"light alpha", tab.lightRenderer->color().a, 1},
                   Expect{"light width", tab.lightRenderer->size().x, 2.1f},
                   Expect{"light height kept", tab.lightRenderer->size().y, 3},
                   Expect{"underline x", underline.transform().localPosition().x, 6}}) {
    SCOPED_TRACE(e.what);
    EXPECT_NEAR(e.actual, e.target, 1e-5f);
  }

  // Not chosen: back down, the new glide replacing the old from where it stands.
  tab.SetButton(3, false, 2.1f, 4.2f, 6);
  // Five frames plus the step taken inside SetButton complete the way back.
  h.Frames(5);
  EXPECT_NEAR(icons.transform().localScale().x, 1, 1e-5f);
  EXPECT_NEAR(icons.transform().localPosition().y, 0.3f, 1e-5f);
  EXPECT_NEAR(tab.lightRenderer->color().a, 0, 1e-5f);
  // The dot may show now because the tab is no longer chosen.
  tab.SetFocus(true);
  EXPECT_TRUE(dot.activeSelf());
}

TEST_F(MenuTab, ALockedTabShowsItsBadgeAndGreysTheIconOnTheirOwnMaterials) {
  tab.LockButton();
  EXPECT_TRUE(tab.isLocked);
  EXPECT_TRUE(lock.activeSelf());
  EXPECT_FLOAT_EQ(tab.iconRenderer->material().GetFloat(engine::Material::kEffectAmount), 1);
  EXPECT_FLOAT_EQ(lock.GetComponent<engine::SpriteRenderer>()->material().GetFloat(engine::Material::kEffectAmount), 1);
  // The shared default sprite material must not have gained the property, or other sprites drawn
  // with it could be affected.
  EXPECT_FALSE(engine::Material::DefaultSprite()->HasProperty(engine::Material::kEffectAmount));
  // Unlocking writes 0 to the icon's effect amount rather than removing the property.
  tab.Unlock();
  EXPECT_FALSE(tab.isLocked);
  EXPECT_FALSE(lock.activeSelf());
  EXPECT_FLOAT_EQ(tab.iconRenderer->material().GetFloat(engine::Material::kEffectAmount), 0);
}

}  // namespace
