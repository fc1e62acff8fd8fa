#pragma once
namespace engine {
class GameObject;
}
// Boss 17 (39017), with its hive, its nine bee groups in their formations and its soldier bee.
void BuildBoss17(engine::GameObject& root);
