#pragma once
// The tutorial layer of the Game scene: the director with its lesson panels, hints, cover and
// game-speed panels, and the pooled focus marker (pool id 90006) it points at buttons with.
namespace engine {
class Transform;
}
namespace Astrapod::Gameplay {
class GP_TutorialLessons;
}

// Registers the focus marker's template under "PoolingObjects".
void RegisterTutorialTemplates();
// Builds the layer in the scene under construction; `ship` is the ship root.
Astrapod::Gameplay::GP_TutorialLessons& BuildTutorialLayer(engine::Transform& ship);
