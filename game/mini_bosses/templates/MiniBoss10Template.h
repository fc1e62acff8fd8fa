#pragma once
namespace engine {
class GameObject;
}
// Mini-boss 10 (37110): its part and two side guns that fire by themselves from its path on.
void BuildMiniBoss10(engine::GameObject& root);
