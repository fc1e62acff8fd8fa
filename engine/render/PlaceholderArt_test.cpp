#include "engine/render/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

TEST(PlaceholderArtTest, TheNameChoosesTheShape) {
  struct Case {
    const char* name;
    ArtShape shape;
  } cases[] = {
      {"Player_10001", ArtShape::Ship},
      {"Drone_3", ArtShape::Ship},
      {"Enemy_30012", ArtShape::Enemy},
      {"Boss15_Body", ArtShape::Boss},
      {"Bullet_Enemy_80021", ArtShape::Bullet},  // a bullet before an enemy
      {"Coin", ArtShape::Coin},
      {"Icon_Gem", ArtShape::Gem},
      {"Btn_Play", ArtShape::Button},
      {"Board_Home_Panel", ArtShape::Panel},
      {"HpBar_Fill", ArtShape::Bar},
      {"BG_Space_01", ArtShape::Background},
      {"Laser_Beam", ArtShape::Beam},
      {"Particle", ArtShape::Particle},
      {"Mask", ArtShape::Solid},
      {"Star_Rank", ArtShape::Star},
      {"Icon_Video", ArtShape::Video},
      {"Tut_Pointer", ArtShape::Pointer},
      {"Btn_WatchVideo", ArtShape::Button},   // a button before a video
      {"Cover_SlowMotion", ArtShape::Solid},  // a full-screen dimming, not a badge
      {"Map_Nebula_0", ArtShape::Background},
      {"Map_Planet_2", ArtShape::Background},
      {"Something", ArtShape::Badge},
      {"BTN_PLAY", ArtShape::Button},
      {"Btn_Bomb", ArtShape::Button},  // a button before a bomb
      {"Chest_Key_2", ArtShape::Chest},
      {"Gift_Collect", ArtShape::Chest},
      {"Popup_HolidayGift", ArtShape::Panel},  // a popup before a gift
  };
  for (const Case& c : cases) EXPECT_EQ(DescribeSprite(c.name).shape, c.shape) << c.name;
}

TEST(PlaceholderArtTest, ColoursAreStablePerNameAndDifferBetweenNames) {
  EXPECT_EQ(DescribeSprite("Enemy_30001").fill, DescribeSprite("Enemy_30001").fill);
  EXPECT_EQ(DescribeSprite("Enemy_30001").fill, DescribeSprite("enemy_30001").fill);
  EXPECT_NE(DescribeSprite("Enemy_30001").fill, DescribeSprite("Enemy_30002").fill);
  EXPECT_NE(DescribeSprite("Btn_Play").fill, DescribeSprite("Btn_Shop").fill);
}

TEST(PlaceholderArtTest, PicturesHaveTheirShape) {
  // A coin is round: its middle is drawn, its corners are clear.
  Image coin = RasterizeSprite(DescribeSprite("Coin"), 64, 64, 0);
  EXPECT_GT(coin.ColorAt(32, 32).a, 0.9f);
  EXPECT_EQ(coin.ColorAt(1, 1).a, 0.f);
  // A ship points up: its nose row is drawn only near the middle.
  Image ship = RasterizeSprite(DescribeSprite("Ship"), 100, 100, 0);
  EXPECT_GT(ship.ColorAt(50, 8).a, 0.5f);
  EXPECT_EQ(ship.ColorAt(20, 8).a, 0.f);
  // A panel keeps its frame colour along the edge and its fill inside, which hides what lies
  // behind it (a board under a popup).
  ArtStyle panel = DescribeSprite("Panel");
  Image box = RasterizeSprite(panel, 200, 120, 40);
  Color edge = box.ColorAt(100, 3), inside = box.ColorAt(100, 60);
  EXPECT_NEAR(edge.r, panel.accent.r, 0.02f);
  EXPECT_NE(edge, inside);
  EXPECT_EQ(inside.a, 1.f);
  // A chest stands on its box under a rounded lid, a lock on its front: drawn low at the sides,
  // clear at the lid's top corners, and its lock unlike its body.
  ArtStyle chestStyle = DescribeSprite("Chest_Key_0");
  Image chest = RasterizeSprite(chestStyle, 100, 100, 0);
  EXPECT_GT(chest.ColorAt(15, 70).a, 0.9f);
  EXPECT_EQ(chest.ColorAt(6, 17).a, 0.f);
  EXPECT_NE(chest.ColorAt(50, 42), chest.ColorAt(25, 70));
}

TEST(PlaceholderArtTest, MaterialEffectsChangeThePicture) {
  ArtStyle button = DescribeSprite("Btn_Buy");
  Image plain = RasterizeSprite(button, 64, 32, 10);
  ArtEffects grey;
  grey.grey = 1;
  Color g = RasterizeSprite(button, 64, 32, 10, grey).ColorAt(32, 16);
  EXPECT_NEAR(g.r, g.g, 1.5f / 255);
  EXPECT_NEAR(g.g, g.b, 1.5f / 255);
  EXPECT_NE(plain.ColorAt(32, 16), g);

  ArtEffects half;
  half.fill = 0.5f;  // the sweep from the top clockwise covers the right half
  Image filled = RasterizeSprite(DescribeSprite("Solid"), 64, 64, 0, half);
  EXPECT_GT(filled.ColorAt(48, 32).a, 0.9f);
  EXPECT_EQ(filled.ColorAt(16, 32).a, 0.f);
}

TEST(PlaceholderArtTest, SpritesTakeTheirShapesMeasuresUnlessRegistered) {
  Sprite mask = Sprite::Named("Mask");
  EXPECT_EQ(mask.size(), Vector2(2.56f, 2.56f));
  Sprite panel = Sprite::Named("Panel_A");
  EXPECT_TRUE(panel.border.any());
  EXPECT_EQ(Sprite::Named("Panel_Custom").size(), panel.size());
  Sprite custom = panel;
  custom.name = "Panel_Custom";
  custom.pixelSize = {300, 50};
  Sprite::Register(custom);
  EXPECT_EQ(Sprite::Named("Panel_Custom").size(), Vector2(3, 0.5f));
  EXPECT_TRUE(Sprite::Named("").empty());
}

// A white caption reads on every button's face, from its bottom to its top, whatever hue its
// name picks: the light yellow and green ones too.
TEST(PlaceholderArtTest, WhiteCaptionsReadOnEveryButtonFace) {
  constexpr float kLeastContrast = 3;
  const ArtMetrics metrics = DefaultMetrics(ArtShape::Button);
  const int frame = static_cast<int>(std::ceil(FramePixels(ArtShape::Button, static_cast<float>(metrics.border))));
  std::vector<std::string> names = {"Btn_Go", "Btn_Collect", "Btn_Overdrive"};
  for (int i = 0; i < 120; ++i) names.push_back("Btn_" + std::to_string(i));  // spread over the hues
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Image face = RasterizeSprite(DescribeSprite(name), metrics.width, metrics.height, metrics.border);
    float worst = 21;
    for (int row = frame + 1; row < face.height - frame - 1; ++row)
      worst = std::min(worst, 1.05f / (Luminance(face.ColorAt(face.width / 2, row)) + 0.05f));
    EXPECT_GE(worst, kLeastContrast);
  }
}

}  // namespace
}  // namespace engine
