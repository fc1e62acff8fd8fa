/*
 * Draws a world one camera at a time. For each camera a draw list is built, its vertices are
 * mapped to pixels, and its quads go one of two ways: upright textured ones are copied at once,
 * the others gather in a batch until the texture or the mask kind changes. Both ways draw once for
 * each visible clip rectangle. The batch must be flushed before anything else is drawn, because
 * the list's order decides what is in front. The canvas owns the SDL renderer, and the picture
 * textures must never outlive it.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaskRegions.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/sdl/PictureTextures.h"
#include "engine/render/sdl/SdlCanvas.h"
#include "engine/render/sdl/TriangleSplit.h"

namespace engine::sdl {
namespace {

constexpr float kLargestScreenPicture = 2048;

// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Values outside 0 to 1 are clamped
// first, so the cast cannot overflow.
Uint8 Byte(float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.f + 0.5f); }

// A quad (corners 0 1 2 and 0 2 3) that is an unturned rectangle on screen, with one
// colour and the picture unturned too: it can be drawn as a plain stretched copy.
bool IsUpright(const SDL_Vertex (&q)[6]) {
  // The six vertices are the corners 0 1 2 0 2 3, so corner 3 is found at index 5.
  const SDL_Vertex &c0 = q[0], &c1 = q[1], &c2 = q[2], &c3 = q[5];
  // Mapped positions carry small float errors, so edges within a thousandth count as equal.
  auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  auto sameColor = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  return same(c0.position.y, c1.position.y) && same(c2.position.y, c3.position.y) &&
         same(c0.position.x, c3.position.x) && same(c1.position.x, c2.position.x) &&
         same(c0.tex_coord.y, c1.tex_coord.y) && same(c2.tex_coord.y, c3.tex_coord.y) &&
         same(c0.tex_coord.x, c3.tex_coord.x) && same(c1.tex_coord.x, c2.tex_coord.x) &&
         sameColor(c0.color, c1.color) && sameColor(c0.color, c2.color) && sameColor(c0.color, c3.color);
}

// World to window pixels (y down) for one camera: an affine map.
struct ViewMap {
  Vector2 origin, ex, ey;
  float screenHeight;
  // Asks the camera for three points and keeps the pixel step of one world unit along x and y, so
  // a turned camera is covered as well. With the origin at (108, 192), 20 pixels a unit and a
  // height of 384, world (2, 1) is (148, 212) counted from the bottom, and 172 down from the top.
  static ViewMap Of(const Camera& camera, int screenHeight) {
    Vector3 o = camera.WorldToScreenPoint({0, 0, 0});
    Vector3 x = camera.WorldToScreenPoint({1, 0, 0});
    Vector3 y = camera.WorldToScreenPoint({0, 1, 0});
    return {{o.x, o.y}, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}, static_cast<float>(screenHeight)};
  }
  SDL_FPoint operator()(Vector2 w) const {
    Vector2 s = origin + ex * w.x + ey * w.y;
    return {s.x, screenHeight - s.y};
  }
  // The pixel box of a world rectangle, cut to `within`.
  SDL_Rect Box(Rect r, const SDL_Rect& within) const {
    // All four corners are mapped because a turned camera can make any of them the outermost; the
    // result is then the box around the turned rectangle.
    SDL_FPoint a = (*this)({r.xMin(), r.yMin()}), b = (*this)({r.xMax(), r.yMax()});
    SDL_FPoint c = (*this)({r.xMin(), r.yMax()}), d = (*this)({r.xMax(), r.yMin()});
    float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    // Edges are rounded, not the size, so neighbours share a pixel edge: 10.4 to 20.6 becomes 10
    // to 21, and a box starting at 20.6 starts at 21 too.
    SDL_Rect box{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    box.w = static_cast<int>(std::lround(x1)) - box.x;
    box.h = static_cast<int>(std::lround(y1)) - box.y;
    SDL_Rect cut{0, 0, 0, 0};
    // A rectangle wholly outside `within` comes back without a positive width and height, which
    // Flush and Copy skip.
    SDL_IntersectRect(&box, &within, &cut);
    return cut;
  }
};

}  // namespace

struct SdlRenderer::Impl {
  // Members are destroyed in reverse order, so `pictures` goes before the canvas whose renderer
  // made its textures. Keep the canvas declared first.
  std::unique_ptr<SdlCanvas> canvas;
  std::unique_ptr<PictureTextures> pictures;  // belong to the canvas's SDL renderer
  // Triangles waiting to be drawn, all with the same texture and mask kind.
  std::vector<SDL_Vertex> batch;
  // The software renderer copies pixels one to one far faster than it stretches them, so
  // there a whole sprite picture is drawn at the size it takes on screen.
  bool drawAtScreenSize = false;

  SDL_Renderer* renderer() const { return canvas->renderer(); }

  // Draws the waiting triangles once for each clip rectangle, so translucent ones would blend
  // twice where two rectangles overlap. A null texture means plain vertex colours.
  void Flush(SDL_Texture* texture, const std::vector<SDL_Rect>& regions) {
    if (batch.empty()) return;
    if (texture) {
      int w = 0, h = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
      SplitLargeQuads(batch, SafeTriangleArea(w, h));
    }
    for (const SDL_Rect& clip : regions) {
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer(), &clip);
      SDL_RenderGeometry(renderer(), texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    }
    // Emptied even when no rectangle was visible, or hidden triangles would be drawn with the next
    // texture.
    batch.clear();
  }

  // Draws an upright, evenly coloured quad as a stretched copy, SDL's fast path (the
  // software renderer fills triangles slowly).
  void Copy(const DrawTexture& picture, SDL_Texture* texture, const SDL_Vertex (&q)[6],
            const std::vector<SDL_Rect>& regions) {
    const SDL_Vertex &c0 = q[0], &c1 = q[1], &c3 = q[5];
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    float u0 = std::min(c0.tex_coord.x, c1.tex_coord.x), u1 = std::max(c0.tex_coord.x, c1.tex_coord.x);
    float v0 = std::min(c0.tex_coord.y, c3.tex_coord.y), v1 = std::max(c0.tex_coord.y, c3.tex_coord.y);
    // Rounding both edges to whole texels gives tiles of one picture common borders: 0.25 to 0.75
    // of 100 texels is 25 to 75.
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0, 0};
    src.w = static_cast<int>(std::lround(u1 * tw)) - src.x;
    src.h = static_cast<int>(std::lround(v1 * th)) - src.y;
    // Edges on whole pixels, so that the tiles of a sliced sprite meet without a gap.
    float left = std::round(std::min(c0.position.x, c1.position.x)),
          right = std::round(std::max(c0.position.x, c1.position.x));
    float top = std::round(std::min(c0.position.y, c3.position.y)),
          bottom = std::round(std::max(c0.position.y, c3.position.y));
    SDL_FRect dst{left, top, right - left, bottom - top};
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    bool whole = src.x == 0 && src.y == 0 && src.w == tw && src.h == th;
    // Only a whole sprite picture is swapped, since a tile of a sliced one would need just its
    // part. For example, a 256 pixel picture shown at 51 is replaced by one made at 51 and copied
    // one to one. The size limit keeps a strongly zoomed sprite from asking for a huge texture.
    if (drawAtScreenSize && whole && picture.kind == TextureKind::Sprite && (dst.w != tw || dst.h != th) &&
        std::max(dst.w, dst.h) <= kLargestScreenPicture) {
      texture = pictures->PictureAtSize(picture, static_cast<int>(dst.w), static_cast<int>(dst.h));
      if (!texture) return;
      src = {0, 0, static_cast<int>(dst.w), static_cast<int>(dst.h)};
    }
    int flip = SDL_FLIP_NONE;
    // `src` and `dst` are sorted and have lost their direction, so mirroring is read from the
    // corners: a negative product means that the picture runs against the screen on that axis.
    if ((c1.position.x - c0.position.x) * (c1.tex_coord.x - c0.tex_coord.x) < 0) flip |= SDL_FLIP_HORIZONTAL;
    if ((c3.position.y - c0.position.y) * (c3.tex_coord.y - c0.tex_coord.y) < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, c0.color.r, c0.color.g, c0.color.b);
    SDL_SetTextureAlphaMod(texture, c0.color.a);
    for (const SDL_Rect& clip : regions) {
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer(), &clip);
      SDL_RenderCopyExF(renderer(), texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    // The tint is kept in the texture, which is cached and shared, so it is put back to white
    // after use.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }

  void DrawCamera(const RenderWorld& world, const Camera& camera) {
    const int screenHeight = world.screen().height;
    Rect pr = camera.pixelRect();
    // The camera's rectangle counts from the bottom and SDL from the top: the lower half of a 384
    // pixel screen has its upper edge at 192, so it starts at 384 - 192 = 192.
    SDL_Rect viewport{static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(screenHeight - pr.yMax())),
                      static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
    SDL_RenderSetClipRect(renderer(), &viewport);
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
      Color bg = camera.backgroundColor();
      SDL_SetRenderDrawColor(renderer(), Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
      // A fill stays within the viewport; SDL_RenderClear would wipe the whole target, with what
      // earlier cameras drew. Without a solid colour, that earlier picture stays as the
      // background.
      SDL_RenderFillRect(renderer(), &viewport);
    }
    DrawList list = BuildDrawList(world, camera);
    const ViewMap map = ViewMap::Of(camera, screenHeight);
    const float pixelsPerUnit = camera.unitsPerPixel() > 0 ? 1.f / camera.unitsPerPixel() : 1.f;

    // The clip rectangles of each kind of mask interaction, for this camera.
    std::vector<SDL_Rect> regions[3];
    for (int kind = 0; kind < 3; ++kind)
      for (Rect r : VisibleRegions(static_cast<MaskInteraction>(kind), list.masks, camera.worldRect()))
        regions[kind].push_back(map.Box(r, viewport));

    SDL_Texture* current = nullptr;
    int currentMask = 0;
    for (const DrawItem& item : list.items) {
      SDL_Texture* texture = pictures->For(item.texture, pixelsPerUnit);
      // A texture that was wanted but could not be made skips the item; an item of kind None has a
      // null texture by design and is drawn in its colours.
      if (item.texture.kind != TextureKind::None && !texture) continue;
      int mask = static_cast<int>(item.mask);
      if (texture != current || mask != currentMask) {
        // The waiting triangles belong to the old texture and mask, so they are drawn before the
        // two are replaced.
        Flush(current, regions[currentMask]);
        current = texture;
        currentMask = mask;
      }
      for (std::uint32_t q = 0; q + 6 <= item.vertexCount; q += 6) {
        SDL_Vertex quad[6];
        for (int i = 0; i < 6; ++i) {
          const DrawVertex& v = list.vertices[item.firstVertex + q + static_cast<std::uint32_t>(i)];
          // Texture coordinates count upwards in the draw list and downwards in SDL, hence 1 - v.
          quad[i] = {map(v.position),
                     {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                     {v.uv.x, 1 - v.uv.y}};
        }
        if (texture && IsUpright(quad)) {
          // Copy draws at once while the batch waits, so without this flush, earlier triangles
          // would land on top.
          Flush(current, regions[currentMask]);  // what came before goes first
          Copy(item.texture, texture, quad, regions[mask]);
        } else {
          batch.insert(batch.end(), quad, quad + 6);
        }
      }
    }
    // No change of texture follows the last items, so their triangles are drawn here.
    Flush(current, regions[currentMask]);
    SDL_RenderSetClipRect(renderer(), nullptr);
  }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::Open(Target target, const ScreenSettings& screen, const std::string& title,
                                               std::string& error) {
  auto impl = std::make_unique<Impl>();
  impl->canvas = target == Target::Window ? SdlCanvas::OpenWindow(title, screen.width, screen.height, error)
                                          : SdlCanvas::OpenOffscreen(screen.width, screen.height, error);
  if (!impl->canvas) return nullptr;
  impl->pictures = std::make_unique<PictureTextures>(impl->canvas->renderer());
  SDL_RendererInfo info{};
  // Asks the renderer itself, so a window that fell back to software drawing is treated like an
  // offscreen surface.
  impl->drawAtScreenSize =
      SDL_GetRendererInfo(impl->canvas->renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::Render(RenderWorld& world) {
  const ScreenSettings& screen = world.screen();
  std::string error;
  // A new screen size may bring a new SDL renderer: the textures of the old one go first.
  if (!impl_->canvas->Fits(screen.width, screen.height)) impl_->pictures.reset();
  if (!impl_->canvas->BeginFrame(screen.width, screen.height, error)) {
    Log::Error("render: " + error);
    return;
  }
  // Also makes the textures' owner anew after a frame that failed between the reset and here.
  if (!impl_->pictures) impl_->pictures = std::make_unique<PictureTextures>(impl_->canvas->renderer());
  for (const Camera* camera : world.cameras()) impl_->DrawCamera(world, *camera);
  impl_->canvas->Present();
  // Comes after all cameras, so that one frame of the cache spans the textures used by each of
  // them.
  impl_->pictures->EndFrame();
}

void SdlRenderer::SetVSync(bool on) { impl_->canvas->SetVSync(on); }

Image SdlRenderer::Capture() const { return impl_->canvas->ReadPixels(); }

// Reads back what the last Render left and draws nothing itself, so a frame has to be rendered
// first.
bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path, std::string& error) const {
  return WritePng(path, Capture(), error);
}

}  // namespace engine::sdl
