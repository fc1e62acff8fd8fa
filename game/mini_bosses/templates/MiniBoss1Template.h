#pragma once
// Mini-boss 1's template: an animated body with two turns of gun parts (four, then three,
// 60000 hit points a turn) and two laser guns its turn-1 clip switches on.
namespace engine {
class GameObject;
}

void BuildMiniBoss1(engine::GameObject& root);
