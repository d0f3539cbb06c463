// FetchHttpClient.cpp: one emscripten_fetch per transfer. The callbacks only record the outcome
// in the job (the fetch and its buffers are closed there); Poll() publishes finished jobs. This
// toolchain's fetch cannot cancel a transfer in flight (closing one frees it while the browser
// still writes into it), so an answer over the limit is refused once it is complete.
#include "platform/web/FetchHttpClient.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace nibblewick::platform {
namespace {

// A transfer in flight: the request (its texts stay alive for the browser), the fetch, and the
// outcome recorded by the callbacks until Poll() hands it over.
struct Job {
  engine::HttpRequest request;
  std::vector<std::string> headerTexts;  // name, value, name, value...
  std::vector<const char*> headerPointers;
  std::shared_ptr<engine::HttpTransfer> transfer;
  emscripten_fetch_t* fetch = nullptr;  // null once finished
  double startedMs = 0;
  bool finished = false;
  engine::HttpTransfer outcome;
};

// The unpacked header texts keep the blank after the colon and the line's end.
std::string Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

void ReadHeaders(emscripten_fetch_t* fetch, engine::HttpTransfer& outcome) {
  const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
  if (length == 0) return;
  std::string text(length + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, text.data(), text.size());
  char** pairs = emscripten_fetch_unpack_response_headers(text.c_str());
  for (char** pair = pairs; pair != nullptr && pair[0] != nullptr && pair[1] != nullptr; pair += 2) {
    outcome.headers[Lower(Trimmed(pair[0]))] = Trimmed(pair[1]);
  }
  emscripten_fetch_free_unpacked_response_headers(pairs);
}

// Closing a fetch the toolchain has not marked done (a time-out) calls its error callback once
// more, from inside the close: the job is finished first, so that call finds nothing to do.
void Close(Job& job) {
  emscripten_fetch_t* fetch = job.fetch;
  job.fetch = nullptr;
  job.finished = true;
  emscripten_fetch_close(fetch);
}

void Fail(Job& job, std::string error) {
  job.outcome.outcome = engine::HttpTransfer::Outcome::Failed;
  job.outcome.error = std::move(error);
}

// Every answer with a status (404 and 503 included) is Answered, as libcurl reports them.
void OnDone(emscripten_fetch_t* fetch) {
  Job& job = *static_cast<Job*>(fetch->userData);
  if (job.finished) return;
  engine::HttpTransfer& outcome = job.outcome;
  if (fetch->status == 0) {
    outcome.timedOut = emscripten_get_now() - job.startedMs >= job.request.timeoutSeconds * 1000;
    Fail(job, outcome.timedOut ? "the transfer timed out" : "no answer (network failure or a refused request)");
  } else if (fetch->numBytes > job.request.maxResponseBytes) {
    outcome.tooLarge = true;
    Fail(job, fmt::format("the answer is larger than {} bytes", job.request.maxResponseBytes));
  } else {
    outcome.outcome = engine::HttpTransfer::Outcome::Answered;
    outcome.status = fetch->status;
    outcome.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    ReadHeaders(fetch, outcome);
  }
  Close(job);
}

bool IsHttpUrl(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

void Begin(Job& job) {
  const engine::HttpRequest& r = job.request;
  for (const auto& [name, value] : r.headers) {
    job.headerTexts.push_back(name);
    job.headerTexts.push_back(value);
  }
  for (const std::string& text : job.headerTexts) job.headerPointers.push_back(text.c_str());
  job.headerPointers.push_back(nullptr);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "%s", r.method.c_str());
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(std::max(1.0, r.timeoutSeconds * 1000));
  attr.requestHeaders = job.headerPointers.data();
  if (r.method == "POST") {
    attr.requestData = r.body.data();
    attr.requestDataSize = r.body.size();
  }
  attr.userData = &job;
  attr.onsuccess = OnDone;
  attr.onerror = OnDone;
  job.startedMs = emscripten_get_now();
  job.fetch = emscripten_fetch(&attr, r.url.c_str());
}

}  // namespace

struct FetchHttpClient::Impl {
  std::list<Job> jobs;  // stable addresses: the fetches point at them
};

FetchHttpClient::FetchHttpClient() : impl_(std::make_unique<Impl>()) {}

FetchHttpClient::~FetchHttpClient() {
  for (Job& job : impl_->jobs) {
    if (job.fetch != nullptr) emscripten_fetch_close(job.fetch);
  }
}

std::shared_ptr<const engine::HttpTransfer> FetchHttpClient::Start(engine::HttpRequest request) {
  Job& job = impl_->jobs.emplace_back();
  job.request = std::move(request);
  job.transfer = std::make_shared<engine::HttpTransfer>();
  if (!IsHttpUrl(job.request.url)) {
    Fail(job, "only http and https addresses can be fetched in the browser");
    job.finished = true;
  } else {
    Begin(job);
  }
  return job.transfer;
}

void FetchHttpClient::Poll() {
  for (auto it = impl_->jobs.begin(); it != impl_->jobs.end();) {
    if (!it->finished) {
      ++it;
      continue;
    }
    *it->transfer = std::move(it->outcome);
    it = impl_->jobs.erase(it);
  }
}

}  // namespace nibblewick::platform
