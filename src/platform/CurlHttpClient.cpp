// CurlHttpClient.cpp: one easy handle per transfer, all driven by one multi handle made (with
// libcurl loaded) when the first transfer starts.
#include "platform/CurlHttpClient.h"

#include <algorithm>
#include <cctype>
#include <list>

#include "platform/CurlLibrary.h"

namespace nibblewick::platform {
namespace {

// A running transfer: its handle, the buffers curl reads from, and the shared outcome.
struct Job {
  CURL* easy = nullptr;
  // curl does not copy this list, so it must outlive the transfer. Release() frees it after the
  // easy handle is gone.
  curl_slist* headers = nullptr;
  // Kept in the job because curl sends a POST body straight from this string. It must not change
  // or move while the transfer runs.
  engine::HttpRequest request;
  // The caller of Start() holds the same object and sees the callbacks and Finish() fill it in.
  std::shared_ptr<engine::HttpTransfer> transfer;
};

// Called for each piece of the body as it arrives. The limit is checked before appending, so the
// body never exceeds it: with a limit of 100 and 90 bytes held, a piece of 20 is dropped whole and
// the body stays at 90.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& job = *static_cast<Job*>(user);
  const std::size_t bytes = size * count;
  if (job.transfer->body.size() + bytes > job.request.maxResponseBytes) {
    job.transfer->tooLarge = true;
    return 0;  // curl ends the transfer with a write error
  }
  job.transfer->body.append(data, bytes);
  return bytes;
}

// The reverse search's base() is the position just after the last non-space character. Text of
// only spaces is emptied by the first erase, and the second then removes nothing.
std::string Trimmed(std::string text) {
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

// Gets one header line per call, line end included. "Content-Type: text/html" is stored as
// "content-type" with "text/html"; a repeated name keeps its last value. Lines without a colon,
// such as the blank one closing the headers, store nothing.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Job*>(user)->transfer;
  const std::string line(data, size * count);
  if (line.rfind("HTTP/", 0) == 0) transfer.headers.clear();  // a new response (after a 100) starts
  const auto colon = line.find(':');
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    transfer.headers[Trimmed(name)] = Trimmed(line.substr(colon + 1));
  }
  return size * count;
}

// Hands curl pointers to the job and its body, so the job must already be at its final address.
void Configure(const CurlLibrary& curl, Job& job) {
  CURL* easy = job.easy;
  const engine::HttpRequest& r = job.request;
  curl.easySetopt(easy, CURLOPT_URL, r.url.c_str());
  curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Limits the whole transfer, in milliseconds: 0.25 s gives 250. The floor of 1 matters because
  // curl takes 0 as no time limit.
  curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1.0, r.timeoutSeconds * 1000)));
  curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl.easySetopt(easy, CURLOPT_WRITEDATA, &job);
  curl.easySetopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl.easySetopt(easy, CURLOPT_HEADERDATA, &job);
  // A name with nothing after the colon removes curl's own Expect header, which could hold back a
  // larger POST while curl waits for a 100 answer.
  job.headers = curl.slistAppend(job.headers, "Expect:");
  for (const auto& [name, value] : r.headers)
    job.headers = curl.slistAppend(job.headers, std::string(name).append(": ").append(value).c_str());
  curl.easySetopt(easy, CURLOPT_HTTPHEADER, job.headers);
  if (r.method == "POST") {
    curl.easySetopt(easy, CURLOPT_POST, 1L);
    curl.easySetopt(easy, CURLOPT_POSTFIELDS, r.body.data());
    // With the size given, curl does not look for a terminating zero, so a body containing zero
    // bytes goes out whole.
    curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
  }
}

// Answered means that a response came, whatever its status: a 404 ends up here as Answered too.
// After a failure the body may hold the part received so far.
void Finish(const CurlLibrary& curl, Job& job, CURLcode code) {
  engine::HttpTransfer& t = *job.transfer;
  if (code != CURLE_OK) {
    t.outcome = engine::HttpTransfer::Outcome::Failed;
    t.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    t.error = t.tooLarge ? "the answer is larger than " + std::to_string(job.request.maxResponseBytes) + " bytes"
                         : curl.easyStrerror(code);
    return;
  }
  long status = 0;
  curl.easyGetinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
  // A file has no response code and curl reports 0, so a file read without error counts as 200.
  if (job.request.url.rfind("file://", 0) == 0 && status == 0) status = 200;
  t.status = status;
  t.outcome = engine::HttpTransfer::Outcome::Answered;
}

}  // namespace

struct CurlHttpClient::Impl {
  const CurlLibrary* curl = nullptr;  // the process's; null until the first transfer starts
  CURLM* multi = nullptr;
  std::list<Job> jobs;  // stable addresses: curl holds pointers into them

  // False, with error, when libcurl cannot be loaded.
  bool Ready(std::string& error) {
    if (multi != nullptr) return true;
    curl = CurlLibrary::Load(error);
    if (curl != nullptr) multi = curl->multiInit();
    if (curl != nullptr && multi == nullptr) error = "libcurl cannot start a transfer";
    return multi != nullptr;
  }

  // The handle leaves the multi handle before its cleanup, and the buffers it points to go last.
  // The outcome lives on with whoever holds the shared pointer.
  void Release(std::list<Job>::iterator it) {
    curl->multiRemoveHandle(multi, it->easy);
    curl->easyCleanup(it->easy);
    curl->slistFreeAll(it->headers);
    jobs.erase(it);
  }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {}

CurlHttpClient::~CurlHttpClient() {
  if (impl_->multi == nullptr) return;
  while (!impl_->jobs.empty()) impl_->Release(impl_->jobs.begin());
  impl_->curl->multiCleanup(impl_->multi);
}

std::shared_ptr<const engine::HttpTransfer> CurlHttpClient::Start(engine::HttpRequest request) {
  auto transfer = std::make_shared<engine::HttpTransfer>();
  if (!impl_->Ready(transfer->error)) {
    transfer->outcome = engine::HttpTransfer::Outcome::Failed;
    return transfer;
  }
  const CurlLibrary& curl = *impl_->curl;
  // The job enters the list before it is filled in, so the address given to curl below is the
  // lasting one.
  Job& job = impl_->jobs.emplace_back();
  job.request = std::move(request);
  job.transfer = std::move(transfer);
  job.easy = curl.easyInit();
  curl.easySetopt(job.easy, CURLOPT_PRIVATE, &job);
  Configure(curl, job);
  // This only queues the transfer; Poll() moves it forward.
  curl.multiAddHandle(impl_->multi, job.easy);
  return job.transfer;
}

void CurlHttpClient::Poll() {
  if (impl_->multi == nullptr) return;
  const CurlLibrary& curl = *impl_->curl;
  int running = 0;
  curl.multiPerform(impl_->multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl.multiInfoRead(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Job* done = nullptr;
    curl.easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &done);
    // Must come before Release(), which frees the handle that Finish() queries and invalidates
    // msg.
    Finish(curl, *done, msg->data.result);
    auto it = std::find_if(impl_->jobs.begin(), impl_->jobs.end(), [done](const Job& j) { return &j == done; });
    impl_->Release(it);
  }
}

}  // namespace nibblewick::platform
