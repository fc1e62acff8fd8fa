#pragma once
// Mini-boss 2's template: the first-generation mini-boss 2's gun turns, coming in by its own
// director's short warning.
namespace engine {
class GameObject;
}

void BuildMiniBoss2(engine::GameObject& root);
