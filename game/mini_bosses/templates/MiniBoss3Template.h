#pragma once
// Mini-boss 3's template: a body on a loop over the upper field with one turn of four gun parts
// (60000 hit points shared) and two more guns shown for the turn, all out only once it has
// reached its path.
namespace engine {
class GameObject;
}

void BuildMiniBoss3(engine::GameObject& root);
