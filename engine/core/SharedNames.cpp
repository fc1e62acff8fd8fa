#include "engine/core/SharedNames.h"

#include <functional>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct Kept {
  std::mutex mutex;
  std::unordered_set<std::string, TextHash, std::equal_to<>> texts;  // nodes never move
};

}  // namespace

const std::string& SharedName(std::string_view text) {
  static Kept* kept = new Kept;  // outlives every object, those of static worlds too
  std::lock_guard lock(kept->mutex);
  auto it = kept->texts.find(text);
  if (it == kept->texts.end()) it = kept->texts.emplace(text).first;
  return *it;
}

}  // namespace engine
