// CurlHttpClient.h: the HTTP backend over libcurl's multi interface, libcurl loaded when the
// first transfer starts (a failed transfer says so where it cannot be). Poll() runs
// curl_multi_perform once (never waits on the network), so the frame loop stays smooth while
// transfers run. Only http, https and file URLs are accepted; redirects are not followed; TLS
// peers are verified.
#pragma once

#include <memory>

#include "engine/devices/HttpClient.h"

namespace nibblewick::platform {

class CurlHttpClient final : public engine::HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;  // aborts transfers still running; they stay Pending
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<const engine::HttpTransfer> Start(engine::HttpRequest request) override;
  void Poll() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace nibblewick::platform
