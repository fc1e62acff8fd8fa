#pragma once
namespace engine {
class GameObject;
}
// Boss 16 (39016) and its eggs (90054, 90055).
void BuildBoss16(engine::GameObject& root);
void BuildBoss16Egg(engine::GameObject& root, int id);
