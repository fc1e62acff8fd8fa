#pragma once
namespace engine {
class GameObject;
}
// Boss 15 (39015), its drained-level effect (90060) and its laser ends (90061).
void BuildBoss15(engine::GameObject& root);
void BuildBoss15DrainEffect(engine::GameObject& root);
void BuildBoss15LaserEnd(engine::GameObject& root);
