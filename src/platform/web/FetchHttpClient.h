// FetchHttpClient.h: the web build's HTTP backend over emscripten_fetch (the browser's
// XMLHttpRequest). The browser moves transfers on between frames; their outcomes are handed to
// the callers' HttpTransfer in Poll(), so a transfer changes only there, as with libcurl. Only
// http and https URLs are accepted (a page cannot read file URLs); the browser follows redirects
// itself and applies the page's cross-origin rules. A status of 0 is a transfer that got no
// answer: a network failure, a refused cross-origin request, or the time-out. An answer over
// maxResponseBytes fails once it has arrived: the browser's transfer cannot be cut short here.
#pragma once

#include <memory>

#include "engine/devices/HttpClient.h"

namespace nibblewick::platform {

class FetchHttpClient final : public engine::HttpClient {
 public:
  FetchHttpClient();
  ~FetchHttpClient() override;  // aborts transfers still running; they stay Pending
  FetchHttpClient(const FetchHttpClient&) = delete;
  FetchHttpClient& operator=(const FetchHttpClient&) = delete;

  std::shared_ptr<const engine::HttpTransfer> Start(engine::HttpRequest request) override;
  void Poll() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace nibblewick::platform
