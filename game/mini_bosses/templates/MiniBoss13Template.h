#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 13 (37113): its part behind a body hit box, two side guns, fan, spray and launch
// muzzles and three boomerang arcs.
void BuildMiniBoss13(engine::GameObject& root);
// Its boomerangs: the wave's (90063), the falling one (90064) and the running one (90065).
void BuildMiniBoss13Boomerang(engine::GameObject& root);
void BuildMiniBoss13FallingBoomerang(engine::GameObject& root);
void BuildMiniBoss13RunningBoomerang(engine::GameObject& root);
