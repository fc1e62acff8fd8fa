/*
 * Loads the picture either at once from disk or over several frames through HTTP, and ends in
 * Show() or Fail() on both paths. Start() picks the path; for a fetch it sets waiting_, and
 * Update() polls the request until it is done.
 */
#include "game/devtools/probes/LoadImages.h"

#include <fstream>
#include <iterator>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/LoadedPictures.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/http/HttpClient.h"

void LoadImages::Start() {
  if (fileName.find("://") != std::string::npos) {
    auto* http = world().services().Find<engine::HttpClient>();
    if (!http) return Fail("no HTTP client to fetch " + fileName);
    request_ = http->Get({fileName});
    waiting_ = true;
    return;
  }
  const std::filesystem::path path = world().resources().assetRoot() / fileName;
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("cannot read " + path.string());
  Show({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

void LoadImages::Update() {
  if (!waiting_ || !request_.Done()) return;
  // Cleared before the result is looked at, so that success and failure alike are handled once.
  waiting_ = false;
  const engine::HttpResult& result = request_.Result();
  if (!result.Ok()) return Fail(result.message);
  // An answer that passes Ok() still has to be a 200; otherwise its body would be decoded as the
  // picture.
  if (result.response.status != 200)
    return Fail("GET " + fileName + " answered " + std::to_string(result.response.status));
  Show(result.response.body);
}

void LoadImages::Show(const std::string& bytes) {
  // Logged before decoding, so the count appears for a broken picture too.
  engine::Log::Info(std::to_string(bytes.size()));
  std::string error;
  engine::Image picture =
      engine::DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error);
  if (picture.empty()) return Fail(fileName + ": " + error);
  auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!renderer) return Fail(gameObject().name() + " has no sprite renderer to show " + fileName);
  const std::string name = "LoadImages/" + fileName;
  // The picture is registered first so that the name already stands for it when the renderer is
  // given that name.
  engine::LoadedPictures::Register(name, std::move(picture));
  renderer->SetSprite(name);
  shown_ = name;
}

void LoadImages::Fail(const std::string& why) {
  shown_.clear();
  engine::Log::Error("LoadImages: " + why);
}
