#pragma once
// The HTTP client over libcurl. One worker thread runs every background request at
// once; destroying the client cancels the requests still under way (each still gets
// its answer, as Cancelled).
#include <memory>

#include "engine/services/http/HttpClient.h"

namespace engine {

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(MainThreadQueue& mainThread);
  ~CurlHttpClient() override;

  HttpResult GetBlocking(const HttpRequest& request) override;

 protected:
  void Start(HttpRequest request, Finished finished) override;

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
