#pragma once
namespace engine {
class GameObject;
}
// Boss 10 (39010) and its bullet circle (90044).
void BuildBoss10(engine::GameObject& root);
void BuildBoss10BulletCircle(engine::GameObject& root);
