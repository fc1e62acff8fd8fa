#pragma once
// Cuts big textured quads into a grid of smaller ones. SDL 2.26's software renderer
// (offscreen frames, and windows without a GPU) goes wrong on a textured triangle whose
// pixel area times its texture's size is large (pixels come out wrong, then it crashes),
// as with a full-screen background.
#include <SDL.h>

#include <vector>

namespace engine::sdl {

// `quads` holds quads as two triangles each (corners 0 1 2 and 0 2 3, six vertices). Each
// quad whose triangles cover more than `maxArea` pixels is replaced by a grid of smaller quads
// small enough; shared edges meet exactly, so no seams show. Colours and texture
// coordinates are interpolated, so the picture is unchanged.
void SplitLargeQuads(std::vector<SDL_Vertex>& quads, float maxArea);

// The largest safe triangle area for a texture of that size.
float SafeTriangleArea(int textureWidth, int textureHeight);

}  // namespace engine::sdl
