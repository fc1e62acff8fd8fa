#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 5 (37105): a spinning body of 80000 hit points with a ring of four gun children and
// a ring of six shield children, a centre gun and two plasma beams for its sweeps.
void BuildMiniBoss5(engine::GameObject& root);
