/*
 * Turns the description of a texture into an SDL texture, building it when the cache has none.
 * Each request becomes a string key whose first letter keeps placeholders (s), loaded pictures (l)
 * and text (t) apart; what changes the pixels has to be part of that key, or a stale texture would
 * be found. A loaded picture wins over the placeholder of the same name. The textures are tied to
 * the SDL renderer given at construction.
 */
#include "engine/render/sdl/PictureTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/LoadedPictures.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/Sprite.h"

namespace engine::sdl {
namespace {

constexpr int kLargestPicture = 1024;  // placeholder pictures are drawn at most this large

// The name and the effect values' bytes: the values are rounded to steps, so equal
// looks give equal keys.
std::string PictureKey(const DrawTexture& t) {
  // The key takes the struct's raw bytes. Padding between the fields could differ for equal values
  // and make the lookup miss, so the size check rules padding out.
  static_assert(sizeof(ArtEffects) == 9 * sizeof(float), "effects are plain floats");
  std::string key = "s|" + t.name + '|';
  key.append(reinterpret_cast<const char*>(&t.effects), sizeof t.effects);
  return key;
}

// The sprite's picture at `width` x `height` pixels, its border scaled with it.
Image Placeholder(const DrawTexture& t, int width, int height) {
  Sprite sprite = Sprite::Named(t.name);
  const SpriteBorder& b = sprite.border;
  // The scale comes from the width alone, and the widest of the four sides stands for the whole
  // border: a sprite 100 pixels wide with a border of 10, drawn 50 wide, gets a border of 5.
  float scale = static_cast<float>(width) / std::max(sprite.pixelSize.x, 1.f);
  int border = static_cast<int>(std::max({b.left, b.right, b.top, b.bottom}) * scale + 0.5f);
  return RasterizeSprite(DescribeSprite(t.name), width, height, border, t.effects);
}

// The sprite's picture at its own size, or smaller when that is very large.
Image Placeholder(const DrawTexture& t) {
  Sprite sprite = Sprite::Named(t.name);
  float w = std::max(sprite.pixelSize.x, 1.f), h = std::max(sprite.pixelSize.y, 1.f);
  // Only ever shrinks: 4096 x 1024 gets the scale 0.25 and becomes 1024 x 256, while a small
  // sprite keeps 1. A very thin side could round to 0 pixels, so each is held to at least 1.
  float scale = std::min(1.f, kLargestPicture / std::max(w, h));
  return Placeholder(t, std::max(1, static_cast<int>(w * scale + 0.5f)),
                     std::max(1, static_cast<int>(h * scale + 0.5f)));
}

std::string LoadedKey(const DrawTexture& t, const LoadedPictures::Found& loaded) {
  // Registering a picture again changes the version and so the key, which makes the lookup miss
  // and the new pixels get uploaded.
  return "l|" + t.name + '|' + std::to_string(loaded.version);
}

// A decoded picture at `width` x `height` pixels, each taking its nearest source pixel.
Image Resized(const Image& image, int width, int height) {
  Image out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Whole-number division picks the source column: from 4 columns to 2, columns 0 and 1 read 0
      // and 2.
      const int sx = std::min(image.width - 1, x * image.width / width);
      const int sy = std::min(image.height - 1, y * image.height / height);
      std::copy_n(image.At(sx, sy), 4, out.At(x, y));
    }
  return out;
}

}  // namespace

PictureTextures::PictureTextures(SDL_Renderer* renderer) : renderer_(renderer), cache_(renderer) {
  ttf_ = TTF_Init() == 0;
  if (!ttf_) {
    Log::Error(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
    // Makes Font give up at once, so text is left out while sprites are still drawn.
    fontFailed_ = true;
  }
}

PictureTextures::~PictureTextures() {
  // The fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
  for (auto& [pixels, font] : fonts_) TTF_CloseFont(font);
  if (ttf_) TTF_Quit();
}

SDL_Texture* PictureTextures::For(const DrawTexture& t, float pixelsPerUnit) {
  switch (t.kind) {
    case TextureKind::None: return nullptr;
    case TextureKind::Sprite: return Picture(t);
    case TextureKind::Text: return Text(t, pixelsPerUnit);
  }
  return nullptr;
}

SDL_Texture* PictureTextures::Picture(const DrawTexture& t) {
  // A picture decoded from a file is drawn as it is (at its version: a newer one replaces it).
  if (LoadedPictures::Found loaded = LoadedPictures::Find(t.name); loaded.image) {
    std::string key = LoadedKey(t, loaded);
    if (SDL_Texture* found = cache_.Find(key)) return found;
    return cache_.Add(key, *loaded.image);
  }
  std::string key = PictureKey(t);
  if (SDL_Texture* found = cache_.Find(key)) return found;
  return cache_.Add(key, Placeholder(t));
}

SDL_Texture* PictureTextures::PictureAtSize(const DrawTexture& t, int width, int height) {
  // Resized needs at least one source pixel, so an empty picture falls through to the placeholder.
  if (LoadedPictures::Found loaded = LoadedPictures::Find(t.name); loaded.image && !loaded.image->empty()) {
    std::string key = LoadedKey(t, loaded) + "|" + std::to_string(width) + "x" + std::to_string(height);
    if (SDL_Texture* found = cache_.Find(key)) return found;
    return cache_.Add(key, Resized(*loaded.image, width, height));
  }
  std::string key = PictureKey(t) + "|" + std::to_string(width) + "x" + std::to_string(height);
  if (SDL_Texture* found = cache_.Find(key)) return found;
  return cache_.Add(key, Placeholder(t, width, height));
}

SDL_Texture* PictureTextures::Text(const DrawTexture& t, float pixelsPerUnit) {
  // Rounding to whole pixels lets nearly equal zooms share a font and a texture: an em of 0.52 at
  // 20 pixels a unit is 10.4, so size 10. The clamp bounds both the font size and the texture made
  // from it.
  int pixels = std::clamp(static_cast<int>(std::lround(t.em * pixelsPerUnit)), 4, 400);
  std::string key = "t|" + std::to_string(pixels) + "|" + t.name;
  if (SDL_Texture* found = cache_.Find(key)) return found;
  TTF_Font* font = Font(pixels);
  if (!font) return nullptr;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, t.name.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, glyphs);
  // The texture has its own copy of the pixels, so the surface is freed whether or not the texture
  // was made.
  SDL_FreeSurface(glyphs);
  return cache_.Keep(key, texture);
}

TTF_Font* PictureTextures::Font(int pixels) {
  // One failure is remembered for good, so a missing font is not looked for, or logged, again with
  // every text drawn.
  if (fontFailed_) return nullptr;
  if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(FontMetrics::DefaultFontPath().c_str(), pixels);
  if (!font) {
    Log::Error(std::string("text: cannot open the font (install fonts-dejavu-core): ") + TTF_GetError());
    fontFailed_ = true;
    return nullptr;
  }
  fonts_[pixels] = font;
  return font;
}

}  // namespace engine::sdl
