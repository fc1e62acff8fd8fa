#pragma once
namespace engine {
class GameObject;
}
// Bosses 12 (39012) and 13 (39013), their children (90047, 90048, 90050, 90051), the clone
// (90049), the beam marker (80146) and the circle attack (80147).
void BuildBoss12(engine::GameObject& root);
void BuildBoss13(engine::GameObject& root);
void BuildBoss12Child(engine::GameObject& root, int id);
void BuildBoss12Clone(engine::GameObject& root);
void BuildBoss12BeamMarker(engine::GameObject& root);
void BuildBoss12CircleAttack(engine::GameObject& root);
