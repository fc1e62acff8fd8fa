#pragma once
// The main thread's view of a GET under way: polled once per frame until done.
#include <memory>

#include "engine/services/http/HttpResult.h"

namespace engine {

class HttpRequestHandle {
 public:
  HttpRequestHandle() = default;  // refers to no request; never done

  // Main thread: true once MainThreadQueue::Drain has handed the answer over.
  bool Done() const { return state_ && state_->done; }
  // Main thread, only when Done().
  const HttpResult& Result() const { return state_->result; }

 private:
  friend class HttpClient;
  struct State {
    bool done = false;
    HttpResult result;
  };
  explicit HttpRequestHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace engine
