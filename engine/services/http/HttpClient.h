#pragma once
// The engine's HTTP client: GET with a time-out, answers handed to the main thread.
#include <functional>

#include "engine/services/http/HttpRequest.h"
#include "engine/services/http/HttpRequestHandle.h"
#include "engine/services/http/HttpResult.h"

namespace engine {

class MainThreadQueue;

using HttpCallback = std::function<void(const HttpResult&)>;

class HttpClient {
 public:
  // The queue must outlive the client.
  explicit HttpClient(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
  virtual ~HttpClient() = default;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET in the background and returns at once. Every request gets exactly one
  // answer, failures included, and it reaches the main thread through the queue: inside
  // MainThreadQueue::Drain the handle turns done, then `onDone` (when set) runs.
  HttpRequestHandle Get(HttpRequest request, HttpCallback onDone = {});

  // Sends a GET on the calling thread and waits for the answer or the time-out.
  virtual HttpResult GetBlocking(const HttpRequest& request) = 0;

 protected:
  using Finished = std::function<void(HttpResult)>;
  // Runs the exchange in the background and calls `finished` exactly once, from any thread.
  virtual void Start(HttpRequest request, Finished finished) = 0;

 private:
  MainThreadQueue& mainThread_;
};

}  // namespace engine
