#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 8 (37108): a body on a loop with its core part (60000 hit points), a bank of four
// guns, an aimed big centre gun, the random volleys' muzzle and four side barrels.
void BuildMiniBoss8(engine::GameObject& root);
// Its sweep (90043): a band across the field at the ship's height, 350 nominal to the ship
// that it touches, gone after 1.2 s.
void BuildMiniBoss8Sweep(engine::GameObject& root);
