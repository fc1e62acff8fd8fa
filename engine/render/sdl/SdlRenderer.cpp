#include "engine/render/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/MaskRegions.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlCanvas.h"
#include "engine/render/sdl/TextureCache.h"
#include "engine/render/sdl/TriangleSplit.h"

namespace engine::sdl {
namespace {

constexpr int kLargestPicture = 512;  // placeholder pictures are drawn at most this large

Uint8 Byte(float v) { return static_cast<Uint8>(Mathf::Clamp01(v) * 255.f + 0.5f); }

std::string SpriteKey(const DrawTexture& t) {
  const ArtEffects& e = t.effects;
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "|%g|%g|%g,%g,%g|%g|%g|%g", e.grey, e.white, e.add.r, e.add.g, e.add.b, e.fill,
                e.progress, e.shine);
  return "s|" + t.name + buffer;
}

Image PlaceholderPicture(const DrawTexture& t) {
  Sprite sprite = Sprite::Named(t.name);
  float w = std::max(sprite.pixelSize.x, 1.f), h = std::max(sprite.pixelSize.y, 1.f);
  float scale = std::min(1.f, kLargestPicture / std::max(w, h));
  const SpriteBorder& b = sprite.border;
  float border = std::max({b.left, b.right, b.top, b.bottom}) * scale;
  return RasterizeSprite(DescribeSprite(t.name), std::max(1, static_cast<int>(w * scale + 0.5f)),
                         std::max(1, static_cast<int>(h * scale + 0.5f)), static_cast<int>(border + 0.5f), t.effects);
}

// World to window pixels (y down) for one camera: an affine map.
struct ViewMap {
  Vector2 origin, ex, ey;
  float screenHeight;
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
    SDL_FPoint a = (*this)({r.xMin(), r.yMin()}), b = (*this)({r.xMax(), r.yMax()});
    SDL_FPoint c = (*this)({r.xMin(), r.yMax()}), d = (*this)({r.xMax(), r.yMin()});
    float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    SDL_Rect box{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    box.w = static_cast<int>(std::lround(x1)) - box.x;
    box.h = static_cast<int>(std::lround(y1)) - box.y;
    SDL_Rect cut{0, 0, 0, 0};
    SDL_IntersectRect(&box, &within, &cut);
    return cut;
  }
};

}  // namespace

struct SdlRenderer::Impl {
  std::unique_ptr<SdlCanvas> canvas;
  std::unique_ptr<TextureCache> textures;
  std::map<int, TTF_Font*> fonts;  // by pixel size
  bool ttf = false;
  bool fontFailed = false;
  std::vector<SDL_Vertex> batch;

  ~Impl() {
    textures.reset();
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    if (ttf) TTF_Quit();
  }

  SDL_Renderer* renderer() const { return canvas->renderer(); }

  TTF_Font* Font(int pixels) {
    if (fontFailed) return nullptr;
    if (auto it = fonts.find(pixels); it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(FontMetrics::DefaultFontPath().c_str(), pixels);
    if (!font) {
      Log::Error(std::string("text: cannot open the font (install fonts-dejavu-core): ") + TTF_GetError());
      fontFailed = true;
      return nullptr;
    }
    fonts[pixels] = font;
    return font;
  }

  SDL_Texture* Texture(const DrawTexture& t, float pixelsPerUnit) {
    if (t.kind == TextureKind::Sprite) {
      std::string key = SpriteKey(t);
      if (SDL_Texture* found = textures->Find(key)) return found;
      return textures->Add(key, PlaceholderPicture(t));
    }
    int pixels = std::clamp(static_cast<int>(std::lround(t.em * pixelsPerUnit)), 4, 400);
    std::string key = "t|" + std::to_string(pixels) + "|" + t.name;
    if (SDL_Texture* found = textures->Find(key)) return found;
    TTF_Font* font = Font(pixels);
    if (!font) return nullptr;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, t.name.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer(), glyphs);
    SDL_FreeSurface(glyphs);
    return textures->Keep(key, texture);
  }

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
    batch.clear();
  }

  void DrawCamera(const RenderWorld& world, const Camera& camera) {
    const int screenHeight = world.screen().height;
    Rect pr = camera.pixelRect();
    SDL_Rect viewport{static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(screenHeight - pr.yMax())),
                      static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
    SDL_RenderSetClipRect(renderer(), &viewport);
    if (camera.clearFlags() == CameraClearFlags::SolidColor) {
      Color bg = camera.backgroundColor();
      SDL_SetRenderDrawColor(renderer(), Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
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
      SDL_Texture* texture = item.texture.kind == TextureKind::None ? nullptr : Texture(item.texture, pixelsPerUnit);
      if (item.texture.kind != TextureKind::None && !texture) continue;
      int mask = static_cast<int>(item.mask);
      if (texture != current || mask != currentMask) {
        Flush(current, regions[currentMask]);
        current = texture;
        currentMask = mask;
      }
      for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
        const DrawVertex& v = list.vertices[item.firstVertex + i];
        batch.push_back({map(v.position), {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                         {v.uv.x, 1 - v.uv.y}});
      }
    }
    Flush(current, regions[currentMask]);
    SDL_RenderSetClipRect(renderer(), nullptr);
  }
};

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::Open(Target target, const ScreenSettings& screen, const std::string& title,
                                               std::string& error) {
  auto impl = std::make_unique<Impl>();
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return nullptr;
  }
  impl->ttf = true;
  impl->canvas = target == Target::Window ? SdlCanvas::OpenWindow(title, screen.width, screen.height, error)
                                          : SdlCanvas::OpenOffscreen(screen.width, screen.height, error);
  if (!impl->canvas) return nullptr;
  impl->textures = std::make_unique<TextureCache>(impl->canvas->renderer());
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

void SdlRenderer::Render(RenderWorld& world) {
  const ScreenSettings& screen = world.screen();
  std::string error;
  // A new screen size may bring a new SDL renderer: the textures of the old one go first.
  if (!impl_->canvas->Fits(screen.width, screen.height)) impl_->textures.reset();
  if (!impl_->canvas->BeginFrame(screen.width, screen.height, error)) {
    Log::Error("render: " + error);
    return;
  }
  if (!impl_->textures) impl_->textures = std::make_unique<TextureCache>(impl_->canvas->renderer());
  for (const Camera* camera : world.cameras()) impl_->DrawCamera(world, *camera);
  impl_->canvas->Present();
  world.SetWindowPlacement(impl_->canvas->placement());
  impl_->textures->EndFrame();
}

Image SdlRenderer::Capture() const { return impl_->canvas->ReadPixels(); }

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path, std::string& error) const {
  return WritePng(path, Capture(), error);
}

}  // namespace engine::sdl
