// Every pooled template the game registers answers its own pool id: the pool keeps only the
// first template it reads under an id, so a second room registering the same id would silently
// show the first room's object instead of its own.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/foundation/pool/IPooling.h"
#include "game/foundation/pool/PoolingManager.h"

namespace loop_e2e {
namespace {

TEST(PooledTemplates, EachPoolIdHasOneTemplate) {
  engine::World world;
  app::DefineGameScenes();
  std::map<int, std::string> pathById;
  int pooled = 0;
  for (const engine::Template* source : engine::Resources::LoadAll(PoolingManager::resourcesPaths)) {
    const IPooling* pooling = world.resources().Inspect(*source).GetComponent<IPooling>();
    if (!pooling) continue;
    ++pooled;
    const auto [entry, added] = pathById.try_emplace(pooling->GetID(), source->path);
    EXPECT_TRUE(added) << "pool id " << pooling->GetID() << ": \"" << entry->second << "\" and \"" << source->path
                       << "\"";
  }
  EXPECT_GT(pooled, 100);  // the bullets, effects and marks of the whole game were read
}

}  // namespace
}  // namespace loop_e2e
