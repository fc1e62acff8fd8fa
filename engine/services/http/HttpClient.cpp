#include "engine/services/http/HttpClient.h"

#include "engine/core/MainThreadQueue.h"

namespace engine {

HttpRequestHandle HttpClient::Get(HttpRequest request, HttpCallback onDone) {
  auto state = std::make_shared<HttpRequestHandle::State>();
  Start(std::move(request), [&queue = mainThread_, state, onDone = std::move(onDone)](HttpResult result) {
    queue.Post([state, onDone, result = std::move(result)]() mutable {
      state->result = std::move(result);
      state->done = true;
      if (onDone) onDone(state->result);
    });
  });
  return HttpRequestHandle(std::move(state));
}

}  // namespace engine
