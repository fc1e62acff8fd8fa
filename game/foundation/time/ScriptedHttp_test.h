#pragma once
// Test support for the network clock: an HTTP client whose every request gets one scripted
// answer (the background ones from a worker thread, as a real client's), and the answers a
// time server gives.
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/http/HttpClient.h"

namespace foundation::testing {

// Answers every request with `answer`, the background ones from a worker thread.
class ScriptedHttp final : public engine::HttpClient {
 public:
  using HttpClient::HttpClient;
  ~ScriptedHttp() override {
    for (std::thread& worker : workers_) worker.join();
  }

  engine::HttpResult answer;
  std::vector<engine::HttpRequest> asked;

  engine::HttpResult GetBlocking(const engine::HttpRequest& request) override {
    asked.push_back(request);
    return answer;
  }

  void JoinWorkers() {
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
  }

 protected:
  void Start(engine::HttpRequest request, Finished finished) override {
    asked.push_back(request);
    workers_.emplace_back([finished = std::move(finished), result = answer] { finished(result); });
  }

 private:
  std::vector<std::thread> workers_;
};

inline engine::HttpResult Answer(long status, std::optional<std::string> date) {
  engine::HttpResult result;
  result.response.status = status;
  if (date) result.response.headers.Add("Date", *date);
  return result;
}

inline engine::HttpResult Failed(engine::HttpFailure failure) {
  engine::HttpResult result;
  result.failure = failure;
  result.message = "no answer";
  return result;
}

}  // namespace foundation::testing
