/*
 * Lists the rectangle in its own world's render state between enabling and disabling.
 */
#include "engine/render/RectTransform.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void RectTransform::OnEnable() { RenderWorld::Of(world()).Add(*this); }
void RectTransform::OnDisable() { RenderWorld::Of(world()).Remove(*this); }

}  // namespace engine
