/*
 * Checks the clip enum against its names and against the audio catalogue. The first test samples
 * values and their text, and the second walks the values from 1 up to the count and looks each
 * name up in a world's catalogue.
 */
#include "game/foundation/audio/AllClipName.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClipCatalogue.h"
#include "engine/core/World.h"

namespace {

TEST(AllClipName, NamesAreTheTextOfTheValues) {
  struct Case {
    AllClipName clip;
    int value;
    const char* name;
  };
  const Case cases[] = {
      {AllClipName::None, 0, "None"},
      {AllClipName::Sfx_ClickUp, 2, "Sfx_ClickUp"},
      {AllClipName::Sfx_Destroy10, 16, "Sfx_Destroy10"},
      {AllClipName::Sfx_CollectSupperPower, 18, "Sfx_CollectSupperPower"},
      {AllClipName::Bgm_Game5, 37, "Bgm_Game5"},
      {AllClipName::Sfx_Destroy11, 38, "Sfx_Destroy11"},
      {AllClipName::Sfx_PlayerDestroy, 58, "Sfx_PlayerDestroy"},
      {AllClipName::Sfx_EnemyShoot9, 69, "Sfx_EnemyShoot9"},
      {AllClipName::Sfx_Robot0, 97, "Sfx_Robot0"},
      {AllClipName::Sfx_Transform11, 104, "Sfx_Transform11"},
      {AllClipName::Bgm_Boss3, 118, "Bgm_Boss3"},
      {AllClipName::Sfx_Die3, 124, "Sfx_Die3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.clip), c.value) << c.name;
    EXPECT_EQ(ToString(c.clip), c.name);
  }
  // 125 is one past the highest sampled value, 124, and has no name, so the text is empty instead
  // of a stale or neighbouring one.
  EXPECT_EQ(ToString(static_cast<AllClipName>(125)), "");
}

TEST(AllClipName, EveryClipHasALengthInTheGamesCatalogue) {
  engine::World world;
  const engine::AudioClipCatalogue& catalogue = engine::AudioClipCatalogue::Of(world);
  // None has no clip, hence the minus one. Equal counts plus the lookups below mean that no
  // catalogue entry lacks an enum value, as long as names differ.
  EXPECT_EQ(catalogue.clips().size(), static_cast<std::size_t>(kAllClipNameCount - 1));
  for (int value = 1; value < kAllClipNameCount; ++value) {
    const std::string name(ToString(static_cast<AllClipName>(value)));
    engine::AudioClipPtr clip = catalogue.Find(name);
    // Stops here on a missing clip, because the next lines dereference it.
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->length, 0) << name;
    EXPECT_EQ(clip->music, name.starts_with("Bgm_")) << name;
  }
}

}  // namespace
