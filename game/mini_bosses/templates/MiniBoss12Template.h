#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 12 (37112): two parts (40000 and 60000 hit points), two hands that punch and throw,
// a wall anchor at each side.
void BuildMiniBoss12(engine::GameObject& root);
