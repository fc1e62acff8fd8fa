#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 6 (37106): a body of 60000 hit points on a loop, a black hole of 40000 set apart
// below it with two laser-buff children and two attackers, two phase-1 guns (one bursting its
// bullets into fragments), a sine gun and a turning ring of six phase-2 children.
void BuildMiniBoss6(engine::GameObject& root);
