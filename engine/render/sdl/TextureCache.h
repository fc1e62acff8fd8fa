#pragma once
// Textures made on demand (placeholder pictures, text runs) and kept while they are used:
// an entry unused for a few seconds of frames is dropped once the cache grows large.
#include <string>
#include <unordered_map>

#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture under `key`, or nullptr; marks it used this frame.
  SDL_Texture* Find(const std::string& key);
  // Makes a texture from the picture and keeps it under `key`.
  SDL_Texture* Add(const std::string& key, const Image& image);
  // Keeps a texture made elsewhere (the cache destroys it).
  SDL_Texture* Keep(const std::string& key, SDL_Texture* texture);
  void EndFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture;
    long lastUsed;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Entry> entries_;
  long frame_ = 0;
};

}  // namespace engine::sdl
