#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 14 (37114): its part behind a body hit box, muzzles for its exploding bullets, fast
// shots and fans, and two gun pods, each with a small loop of its own and an automatic gun.
void BuildMiniBoss14(engine::GameObject& root);
