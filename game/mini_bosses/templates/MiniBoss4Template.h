/*
 * Declares the builder for mini-boss 4; GameObject is only passed by reference, so a forward
 * declaration is enough.
 */
#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 4 (37104).
void BuildMiniBoss4(engine::GameObject& root);
