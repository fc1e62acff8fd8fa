#pragma once
// The textures the draw list asks for: placeholder pictures drawn from sprite names (with
// their material effects) and text runs drawn with SDL2_ttf in white, to be tinted by the
// vertex colours. Made on first use, kept while used.
#include <map>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class PictureTextures {
 public:
  explicit PictureTextures(SDL_Renderer* renderer);
  ~PictureTextures();
  PictureTextures(const PictureTextures&) = delete;
  PictureTextures& operator=(const PictureTextures&) = delete;

  // nullptr for no texture, or when it cannot be made (reported once for the font).
  SDL_Texture* For(const DrawTexture& texture, float pixelsPerUnit);
  // A sprite's whole picture drawn at exactly `width` x `height` pixels.
  SDL_Texture* PictureAtSize(const DrawTexture& texture, int width, int height);
  void EndFrame() { cache_.EndFrame(); }

 private:
  SDL_Texture* Picture(const DrawTexture& texture);
  SDL_Texture* Text(const DrawTexture& texture, float pixelsPerUnit);
  TTF_Font* Font(int pixels);

  SDL_Renderer* renderer_;
  TextureCache cache_;
  std::map<int, TTF_Font*> fonts_;  // by pixel size
  bool ttf_ = false;
  bool fontFailed_ = false;
};

}  // namespace engine::sdl
