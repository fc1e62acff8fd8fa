#pragma once
// Who issued a request: the signed-in user's id, empty when nobody is signed in.
// Every request carries it to the storage, where per-user write rules belong.
#include <string>

namespace engine::database {

struct Caller {
  std::string userId;
};

}  // namespace engine::database
