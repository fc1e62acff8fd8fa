#pragma once
// Raised inside the client's worker when a request cannot be carried out; the request's
// task completes as faulted with the message.
#include <stdexcept>

namespace engine::database {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine::database
