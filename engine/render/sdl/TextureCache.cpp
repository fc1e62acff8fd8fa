/*
 * Owns SDL textures by string key and destroys each one when it is replaced, when it sits idle in
 * a large cache, or when the cache goes. Find and Keep stamp an entry with the frame counter that
 * EndFrame advances, and Add hands its new texture to Keep. Callers get plain pointers, good only
 * as long as the entry.
 */
#include "engine/render/sdl/TextureCache.h"

#include <SDL.h>

namespace engine::sdl {
namespace {
constexpr std::size_t kRoomy = 768;  // entries kept without looking for old ones
constexpr long kIdleFrames = 300;
}  // namespace

TextureCache::~TextureCache() {
  for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Find(const std::string& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return it->second.texture;
}

SDL_Texture* TextureCache::Add(const std::string& key, const Image& image) {
  if (image.empty()) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  return Keep(key, texture);
}

SDL_Texture* TextureCache::Keep(const std::string& key, SDL_Texture* texture) {
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  auto [it, fresh] = entries_.try_emplace(key, Entry{texture, frame_});
  if (!fresh) {
    SDL_DestroyTexture(it->second.texture);
    it->second = {texture, frame_};
  }
  return texture;
}

void TextureCache::EndFrame() {
  ++frame_;
  if (entries_.size() <= kRoomy) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 100 stays at frame 400, as 300 is not above the limit, and goes
    // at 401.
    if (frame_ - it->second.lastUsed > kIdleFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
