#pragma once
namespace engine {
class GameObject;
}
// Boss 18 (39018) and its target marks (90056 to 90059).
void BuildBoss18(engine::GameObject& root);
void BuildBoss18TargetMark(engine::GameObject& root, int id);
