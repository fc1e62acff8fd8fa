#include "engine/services/http/CurlTransfer.h"

#include <algorithm>
#include <new>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
// A larger body ends the transfer with an error rather than filling the memory.
constexpr std::size_t kLargestBody = 64u << 20;
constexpr const char* kProtocols = "http,https";

bool CurlReady() {
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

std::string_view TrimSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

HttpFailure Classify(CURLcode code) {
  switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpFailure::BadUrl;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpFailure::UnknownHost;
    case CURLE_COULDNT_CONNECT: return HttpFailure::CouldNotConnect;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
    default: return HttpFailure::Transfer;
  }
}

}  // namespace

CurlTransfer::CurlTransfer(const HttpRequest& request) : url_(request.url) { Setup(request); }

void CurlTransfer::Setup(const HttpRequest& request) {
  if (!CurlReady()) return Fail(HttpFailure::Transfer, "libcurl could not be initialised");
  parsedUrl_ = curl_url();
  easy_ = curl_easy_init();
  if (!parsedUrl_ || !easy_) return Fail(HttpFailure::Transfer, "out of memory");
  // Parsed here, without guessing a missing scheme, so a bad URL fails before any traffic.
  if (CURLUcode bad = curl_url_set(parsedUrl_, CURLUPART_URL, url_.c_str(), 0))
    return Fail(HttpFailure::BadUrl, curl_url_strerror(bad));

  const long timeoutMs = std::max<long>(1, static_cast<long>(request.timeout.count()));
  CURLcode code = CURLE_OK;
  const auto set = [&](CURLoption option, auto value) {
    if (code == CURLE_OK) code = curl_easy_setopt(easy_, option, value);
  };
  set(CURLOPT_ERRORBUFFER, errorText_);
  set(CURLOPT_CURLU, parsedUrl_);
  set(CURLOPT_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_TIMEOUT_MS, timeoutMs);
  set(CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM: safe on worker threads
  set(CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeaderLine);
  set(CURLOPT_HEADERDATA, this);
  set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  set(CURLOPT_WRITEDATA, this);
  if (code != CURLE_OK) Fail(Classify(code), curl_easy_strerror(code));
}

CurlTransfer::~CurlTransfer() {
  curl_easy_cleanup(easy_);
  curl_url_cleanup(parsedUrl_);
}

HttpResult CurlTransfer::Perform() {
  if (setupFailure_) return *setupFailure_;
  return Finish(curl_easy_perform(easy_));
}

HttpResult CurlTransfer::Finish(CURLcode code) {
  if (setupFailure_) return *setupFailure_;
  if (code != CURLE_OK) return Failure(Classify(code), errorText_[0] ? errorText_ : curl_easy_strerror(code));
  HttpResult result;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &result.response.status);
  result.response.headers = std::move(headers_);
  result.response.body = std::move(body_);
  return result;
}

void CurlTransfer::Fail(HttpFailure failure, std::string_view why) { setupFailure_ = Failure(failure, why); }

HttpResult CurlTransfer::Failure(HttpFailure failure, std::string_view why) const {
  HttpResult result;
  result.failure = failure;
  result.message = "GET " + url_ + ": " + std::string(why);
  return result;
}

// libcurl hands over every header line of every answer, the status line first.
size_t CurlTransfer::OnHeaderLine(char* data, size_t size, size_t count, void* self) {
  auto& headers = static_cast<CurlTransfer*>(self)->headers_;
  const std::string_view line(data, size * count);
  try {
    if (line.starts_with("HTTP/")) {
      headers.Clear();  // a new answer: after a redirect only the last one counts
      return line.size();
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return line.size();  // the blank line that ends the fields
    const std::string_view name = line.substr(0, colon);
    // A name is a token; anything else (a folded continuation line, junk) is skipped.
    if (name.empty() || name.find_first_of(" \t") != std::string_view::npos) return line.size();
    headers.Add(std::string(name), std::string(TrimSpace(line.substr(colon + 1))));
  } catch (const std::bad_alloc&) {
    return 0;  // makes libcurl end the transfer with an error
  }
  return line.size();
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto& body = static_cast<CurlTransfer*>(self)->body_;
  const size_t bytes = size * count;
  if (bytes > kLargestBody - body.size()) return 0;  // makes libcurl end the transfer with an error
  try {
    body.append(data, bytes);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return bytes;
}

}  // namespace engine
