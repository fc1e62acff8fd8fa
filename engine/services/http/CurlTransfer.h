#pragma once
// One GET on a libcurl easy handle: set up from the request, it gathers the answer's
// status and header fields and turns libcurl's outcome into an HttpResult.
// Internal to the libcurl client; the object must stay in place while libcurl uses it.
#include <curl/curl.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/http/HttpRequest.h"
#include "engine/services/http/HttpResult.h"

namespace engine {

class CurlTransfer {
 public:
  explicit CurlTransfer(const HttpRequest& request);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // Set when the request could not even be prepared (bad URL, no memory); the handle
  // must then not be run.
  const std::optional<HttpResult>& SetupFailure() const { return setupFailure_; }
  CURL* Easy() const { return easy_; }

  // Runs the whole exchange on the calling thread.
  HttpResult Perform();
  // The result once libcurl has finished the handle with `code`.
  HttpResult Finish(CURLcode code);
  // A failure of this request, its URL named in the message.
  HttpResult Failure(HttpFailure failure, std::string_view why) const;

 private:
  void Setup(const HttpRequest& request);
  static size_t OnHeaderLine(char* data, size_t size, size_t count, void* self);
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  void Fail(HttpFailure failure, std::string_view why);

  std::string url_;
  CURL* easy_ = nullptr;
  CURLU* parsedUrl_ = nullptr;
  std::optional<HttpResult> setupFailure_;
  HttpHeaders headers_;
  std::string body_;
  char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
