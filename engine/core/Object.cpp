#include "engine/core/Object.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {

namespace lives {
std::atomic<std::atomic<std::uint32_t>*> pages[kPages];
}  // namespace lives

namespace {
std::atomic<std::uint64_t> nextInstanceId{1};

// Hands out the slots of the table of lives: freed ones first, then new ones in order.
class LifeSlots {
 public:
  LifeMark Take() {
    std::lock_guard lock(mutex_);
    std::uint32_t slot;
    if (!freed_.empty()) {
      slot = freed_.back();
      freed_.pop_back();
    } else {
      if (next_ == kSlots) {
        std::fputs("fatal: more engine objects at once than the table of lives holds\n", stderr);
        std::abort();
      }
      slot = next_++;
      auto& page = lives::pages[slot >> lives::kPageBits];
      if (!page.load(std::memory_order_relaxed)) {
        auto* made = new std::atomic<std::uint32_t>[lives::kPageSlots];
        for (std::size_t i = 0; i < lives::kPageSlots; ++i) made[i].store(1, std::memory_order_relaxed);
        page.store(made, std::memory_order_release);
      }
    }
    return {slot, lives::Current(slot)};
  }
  void Give(std::uint32_t slot) {
    std::lock_guard lock(mutex_);
    freed_.push_back(slot);
  }

 private:
  static constexpr std::uint64_t kSlots = lives::kPages * lives::kPageSlots;
  std::mutex mutex_;
  std::vector<std::uint32_t> freed_;
  std::uint64_t next_ = 0;
};

LifeSlots& Slots() {
  static LifeSlots* slots = new LifeSlots;  // outlives every object, those of static worlds too
  return *slots;
}

// Ends the life `mark` names, once: its slot counts on (never to 0, which no object has).
void End(LifeMark mark) {
  auto& life =
      lives::pages[mark.slot >> lives::kPageBits].load(std::memory_order_relaxed)[mark.slot & (lives::kPageSlots - 1)];
  if (life.load(std::memory_order_relaxed) != mark.life) return;
  const std::uint32_t next = mark.life + 1;
  life.store(next == 0 ? 1 : next, std::memory_order_relaxed);
}
}  // namespace

Object::Object() : id_(nextInstanceId++), mark_(Slots().Take()) {}

Object::~Object() {
  End(mark_);
  Slots().Give(mark_.slot);
}

void Object::MarkDead() { End(mark_); }

void FailDeadReference(const char* typeName) {
  std::fprintf(stderr, "fatal: a destroyed or empty %s was dereferenced through a handle\n", typeName);
  std::abort();
}

}  // namespace engine
