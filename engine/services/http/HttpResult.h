#pragma once
// The outcome of a GET: an answer from the server, or why there is none.
#include <string>

#include "engine/services/http/HttpHeaders.h"

namespace engine {

enum class HttpFailure {
  None,             // the server answered (with any status)
  BadUrl,           // malformed, or not http/https
  UnknownHost,      // the host name did not resolve
  CouldNotConnect,  // refused or unreachable
  TimedOut,         // no complete answer within the request's time-out
  Cancelled,        // the client shut down before the answer came
  Transfer,         // any other fault while talking to the server
};

struct HttpResponse {
  long status = 0;
  HttpHeaders headers;  // of the final answer when redirects were followed
  std::string body;     // the final answer's bytes
};

struct HttpResult {
  HttpFailure failure = HttpFailure::None;
  std::string message;    // what went wrong, ready for the log; empty on success
  HttpResponse response;  // meaningful only when Ok()

  bool Ok() const { return failure == HttpFailure::None; }
};

}  // namespace engine
