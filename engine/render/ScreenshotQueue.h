#pragma once
// Screenshots that game code asks for during a frame: the engine draws the frame (offscreen in
// a headless run) and writes each one after the frame's late updates, at a whole multiple of
// the screen size, into a folder the asker has made. Lives in the world's services.
#include <filesystem>
#include <vector>

namespace engine {

class World;

class ScreenshotQueue {
 public:
  struct Shot {
    std::filesystem::path path;
    int sizeMultiplier = 1;
  };

  static ScreenshotQueue& Of(World& world);

  void Request(std::filesystem::path path, int sizeMultiplier = 1);
  bool empty() const { return requests_.empty(); }
  // The requests so far, in order; the queue is empty afterwards.
  std::vector<Shot> Take();

 private:
  std::vector<Shot> requests_;
};

}  // namespace engine
