#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 11 (37111): its part, two animated auto guns of two muzzles, and pairs of hand,
// wing and rocket muzzles.
void BuildMiniBoss11(engine::GameObject& root);
