/*
 * Checks the components that adjust text labels: FixUIShop, which depends on the platform, and
 * TextMaskAuto with TextSubMeshAuto, which fit labels into a masked list. Both tests build their
 * objects by hand, run frames so that the components can do their work, and then read back
 * positions, materials and stencil values.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/ui/screen/FixUIShop.h"
#include "game/ui/screen/ScreenTesting_test.h"
#include "game/ui/screen/TextMaskAuto.h"
#include "game/ui/screen/TextSubMeshAuto.h"

namespace {

using engine::GameObject;

using LabelFixture = screen_testing::ScreenFixture;

TEST_F(LabelFixture, TheShopLabelMovesByPlatformAndThePackNameShowsOnlyOnIOS) {
  struct Case {
    engine::PlatformKind platform;
    float y;
    bool packShown;
  };
  for (Case c : {Case{engine::PlatformKind::Android, -1, false}, Case{engine::PlatformKind::IPhone, 2, true},
                 Case{engine::PlatformKind::Desktop, -1, false}}) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    // Set before the shop starts, because FixUIShop reads the platform only in Start.
    h.world.app().platform = c.platform;
    // Kept inactive until its fields are filled in, since Start needs the label and both heights.
    GameObject& shop = Inactive("Shop");
    GameObject& pack = GameObject::Create("PackName", &shop.transform());
    GameObject& label = GameObject::Create("Label", &shop.transform());
    // x and depth are not zero, so the check below can tell that they were kept; y 0 matches
    // neither expected height.
    label.transform().SetLocalPosition({3, 0, 1});
    auto& fix = shop.AddComponent<FixUIShop>();
    fix.packName = &pack;
    fix.textObject = &label.transform();
    fix.yIOS = 2;
    fix.yAndroid = -1;
    shop.SetActive(true);
    h.Frames(1);
    EXPECT_EQ(label.transform().localPosition(), (engine::Vector3{3, c.y, 1}));
    EXPECT_EQ(pack.activeSelf(), c.packShown);
  }
}

TEST_F(LabelFixture, LabelsOfAMaskedListTakeItsMaterialAndTheirIconsItsStencil) {
  auto masked = engine::Material::Create("ListText");
  // The same 3 is expected back from the added components and from the icon's material.
  masked->SetFloat(engine::Material::kStencilComp, 3);
  auto own = engine::Material::Create("OwnText");

  GameObject& list = GameObject::Create("List");
  auto& maskAuto = list.AddComponent<TextMaskAuto>();
  maskAuto.material = masked;
  GameObject& plain = GameObject::Create("Plain", &list.transform());
  // The sprite tag gives this label an icon, and with it the sub-mesh read at the end.
  auto& plainLabel = plain.AddComponent<engine::TextLabel>("x<sprite=1>");
  GameObject& styled = GameObject::Create("Styled", &list.transform());
  auto& styledLabel = styled.AddComponent<engine::TextLabel>("y");
  // A label with a material of its own keeps it, yet still gets a TextSubMeshAuto.
  styledLabel.SetFontSharedMaterial(own);
  styled.SetActive(false);  // inactive labels count too

  h.Frames(2);  // the masks are added, then they set the icons' stencil
  EXPECT_EQ(plainLabel.fontSharedMaterial(), masked);
  EXPECT_EQ(styledLabel.fontSharedMaterial(), own);
  ASSERT_NE(plain.GetComponent<TextSubMeshAuto>(), nullptr);
  EXPECT_EQ(plain.GetComponent<TextSubMeshAuto>()->stencil, 3);
  ASSERT_NE(styled.GetComponent<TextSubMeshAuto>(), nullptr);
  ASSERT_NE(plainLabel.subMesh(), nullptr);
  EXPECT_EQ(plainLabel.subMesh()->material().GetFloat(engine::Material::kStencilComp), 3);
  EXPECT_EQ(plain.GetComponents<TextSubMeshAuto>().size(), 1u);  // added once
}

}  // namespace
