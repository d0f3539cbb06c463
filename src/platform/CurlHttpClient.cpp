// CurlHttpClient.cpp: one easy handle per transfer, all driven by one multi handle.
#include "platform/CurlHttpClient.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <mutex>

#include <curl/curl.h>

namespace nibblewick::platform {
namespace {

// A running transfer: its handle, the buffers curl reads from, and the shared outcome.
struct Job {
  // Owned by the job, like headers; Impl::Release frees both.
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  // Kept until the transfer ends, because curl reads the POST body from here without copying it.
  engine::HttpRequest request;
  // Also held by the caller of Start, so the outcome outlives the job.
  std::shared_ptr<engine::HttpTransfer> transfer;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& job = *static_cast<Job*>(user);
  const std::size_t bytes = size * count;
  // Tested before appending, so body never exceeds the limit: with a limit of 1000 and 900 bytes
  // held, a chunk of 100 fits and one of 101 ends the transfer.
  if (job.transfer->body.size() + bytes > job.request.maxResponseBytes) {
    // Lets Finish tell this case from other write errors.
    job.transfer->tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  job.transfer->body.append(data, bytes);
  return bytes;
}

std::string Trimmed(std::string text) {
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  // base() of the reverse search is one past the last non-blank. A text of blanks only is already
  // empty here.
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Job*>(user)->transfer;
  const std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) transfer.headers.clear();  // a new response (after a 100) starts
  const auto colon = line.find(':');
  // Splits at the first colon, so "Host: a:80" gives "host" and "a:80". The status line and the
  // closing blank line normally have no colon and are skipped. A repeated name keeps its last
  // value.
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    transfer.headers[Trimmed(name)] = Trimmed(line.substr(colon + 1));
  }
  // Any other count would make curl abort the transfer.
  return size * count;
}

// Global setup must precede other curl use and happen once, however many clients are built.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Hands curl pointers to job and to its request body, so job must already be at its final address
// with its request filled in.
void Configure(Job& job) {
  CURL* easy = job.easy;
  const engine::HttpRequest& r = job.request;
  curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals for its timeouts, which is unsuitable in a process with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Curl takes 0 as no time limit, hence the floor of 1 ms: 2.5 s gives 2500, and 0 or a negative
  // value gives 1.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, r.timeoutSeconds * 1000)));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &job);
  // A name without a value removes the header curl may add to larger POSTs, which would hold the
  // body back for a 100 answer.
  job.headers = curl_slist_append(job.headers, "Expect:");
  for (const auto& [name, value] : r.headers)
    job.headers = curl_slist_append(job.headers, std::string(name).append(": ").append(value).c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, job.headers);
  if (r.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // Curl stores only this pointer. The explicit size below lets the body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
  }
}

void Finish(Job& job, CURLcode code) {
  engine::HttpTransfer& t = *job.transfer;
  if (code != CURLE_OK) {
    t.outcome = engine::HttpTransfer::Outcome::Failed;
    t.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    // For an oversized answer curl's own text would report just a write error.
    t.error = t.tooLarge ? "the answer is larger than " + std::to_string(job.request.maxResponseBytes) + " bytes"
                         : curl_easy_strerror(code);
    return;
  }
  long status = 0;
  curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
  // A file transfer has no HTTP status, so success is reported as 200.
  if (job.request.url.rfind("file://", 0) == 0 && status == 0) status = 200;
  t.status = status;
  // Answered means that a response arrived, whatever its status: a 404 ends here too.
  t.outcome = engine::HttpTransfer::Outcome::Answered;
}

}  // namespace

struct CurlHttpClient::Impl {
  CURLM* multi = nullptr;
  std::list<Job> jobs;  // stable addresses: curl holds pointers into them

  // The handle leaves the multi handle before it is freed, and the header list and request go last
  // because the handle refers to them.
  void Release(std::list<Job>::iterator it) {
    curl_multi_remove_handle(multi, it->easy);
    curl_easy_cleanup(it->easy);
    curl_slist_free_all(it->headers);
    jobs.erase(it);
  }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {
  InitCurlOnce();
  impl_->multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  while (!impl_->jobs.empty()) impl_->Release(impl_->jobs.begin());
  // Comes after the loop has detached and freed every easy handle.
  curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<const engine::HttpTransfer> CurlHttpClient::Start(engine::HttpRequest request) {
  Job& job = impl_->jobs.emplace_back();
  job.request = std::move(request);
  job.transfer = std::make_shared<engine::HttpTransfer>();
  job.easy = curl_easy_init();
  // Lets Poll get from a finished handle back to its job.
  curl_easy_setopt(job.easy, CURLOPT_PRIVATE, &job);
  Configure(job);
  // Only registers the transfer; Poll drives it.
  curl_multi_add_handle(impl_->multi, job.easy);
  return job.transfer;
}

void CurlHttpClient::Poll() {
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Job* done = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &done);
    // Must precede Release: removing the handle invalidates msg, and Finish still queries the
    // handle.
    Finish(*done, msg->data.result);
    // Matches by address to get the iterator that Release needs for erasing.
    auto it = std::find_if(impl_->jobs.begin(), impl_->jobs.end(), [done](const Job& j) { return &j == done; });
    impl_->Release(it);
  }
}

}  // namespace nibblewick::platform
