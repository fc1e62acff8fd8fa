#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 7 (37107): a body on a loop over the upper field with its core part (60000 hit
// points), a bank of four guns and a big centre gun.
void BuildMiniBoss7(engine::GameObject& root);
