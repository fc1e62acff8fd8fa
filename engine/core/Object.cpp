#include "engine/core/Object.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : token_(std::allocate_shared<LifeToken>(BlockAllocator<LifeToken>{})), id_(nextInstanceId++) {}

Object::~Object() { token_->alive = false; }

void FailDeadReference(const char* typeName) {
  std::fprintf(stderr, "fatal: a destroyed or empty %s was dereferenced through a handle\n", typeName);
  std::abort();
}

}  // namespace engine
