// HttpClient.h: asynchronous HTTP for the hosted-service clients (remote configuration,
// analytics upload). A request starts a transfer; Poll(), called once per frame on the main
// thread, moves every transfer on without blocking. The real backend (libcurl) lives in
// src/platform; tests use it against a local server.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nibblewick::engine {

struct HttpRequest {
  std::string method = "GET";                                // "GET" or "POST"
  std::string url;                                           // http://, https:// or file://
  std::vector<std::pair<std::string, std::string>> headers;  // sent as given
  std::string body;                                          // sent with POST
  double timeoutSeconds = 10;                                // whole transfer, connection included
  std::size_t maxResponseBytes = 1 << 20;                    // a longer body fails the transfer
};

// One transfer's outcome, filled in by the backend; read once IsDone().
struct HttpTransfer {
  enum class Outcome { Pending, Answered, Failed };
  Outcome outcome = Outcome::Pending;
  long status = 0;                             // HTTP status; 200 for a file that was read
  std::map<std::string, std::string> headers;  // response headers, names lower-cased
  std::string body;
  std::string error;  // why a Failed transfer failed (no URL in it)
  bool timedOut = false;
  bool tooLarge = false;  // the body passed maxResponseBytes

  bool IsDone() const { return outcome != Outcome::Pending; }
  // The header's value, empty when absent; name in lower case.
  std::string Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
  }
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts the transfer; never blocks. The transfer is shared with the caller until done.
  virtual std::shared_ptr<const HttpTransfer> Start(HttpRequest request) = 0;
  // Moves running transfers on; non-blocking. Called once per frame on the main thread.
  virtual void Poll() = 0;
};

}  // namespace nibblewick::engine
