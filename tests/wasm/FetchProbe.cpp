// FetchProbe.cpp: FetchHttpClient in a real browser, against the server of FetchTest.mjs on the
// page's own origin. Starts one transfer per case, polls once per animation frame as the game
// does, and once every transfer is done publishes one line per failed expectation in
// window.fetchProbe ({done, failures}) for the test to read. Port 9 is one browsers refuse to
// reach: a transfer that gets no answer.
#include <emscripten/emscripten.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/devices/RetryAfter.h"
#include "platform/web/FetchHttpClient.h"

// clang-format off
EM_JS(void, nibblewick_probe_publish, (const char* failures), {
  const text = UTF8ToString(failures);
  window.fetchProbe = {done: true, failures: text ? text.split('\n') : []};
});
// clang-format on

namespace {

using nibblewick::engine::HttpRequest;
using nibblewick::engine::HttpTransfer;

// One transfer and the check that judges it. expect returns a line for each thing that went wrong,
// and none when all held. transfer is null until main starts the request, and Frame dereferences
// it unchecked, so every case must be started before the loop runs.
struct Case {
  std::string name;
  HttpRequest request;
  std::function<std::vector<std::string>(const HttpTransfer&)> expect;  // what went wrong
  std::shared_ptr<const HttpTransfer> transfer;
};

std::vector<std::string> Expect(bool holds, const std::string& what) {
  return holds ? std::vector<std::string>{} : std::vector<std::string>{what};
}

std::vector<Case> MakeCases(const std::string& origin) {
  std::vector<Case> cases;
  auto add = [&](std::string name, HttpRequest request, auto expect) {
    cases.push_back({std::move(name), std::move(request), expect, nullptr});
  };
  // The last two request fields are the time limit in seconds and the largest body in bytes, here
  // 10 and 1 << 20 = 1048576. Header names are asked for in lower case, and a Retry-After of "7"
  // must come out as 7.0 seconds.
  add("answer", HttpRequest{"GET", origin + "/hello", {{"X-Asked", "yes"}}, "", 10, 1 << 20},
      [](const HttpTransfer& t) {
        return Expect(t.outcome == HttpTransfer::Outcome::Answered && t.status == 200 && t.body == "hello" &&
                          t.Header("x-echo") == "yes" && t.Header("retry-after") == "7" &&
                          nibblewick::engine::RetryAfterSeconds(t, 0) == 7.0,
                      fmt::format("status {}, body '{}', x-echo '{}'", t.status, t.body, t.Header("x-echo")));
      });
  add("post", HttpRequest{"POST", origin + "/echo", {{"Content-Type", "application/json"}}, "{\"a\":1}", 10, 1 << 20},
      [](const HttpTransfer& t) {
        return Expect(t.outcome == HttpTransfer::Outcome::Answered && t.body == "POST {\"a\":1}",
                      fmt::format("body '{}'", t.body));
      });
  // An error status is still an answer: 404 gives Answered with its body, not Failed.
  add("missing", HttpRequest{"GET", origin + "/missing", {}, "", 10, 1 << 20}, [](const HttpTransfer& t) {
    return Expect(t.outcome == HttpTransfer::Outcome::Answered && t.status == 404 && t.body == "no such thing",
                  fmt::format("outcome {}, status {}", static_cast<int>(t.outcome), t.status));
  });
  add("slow", HttpRequest{"GET", origin + "/slow", {}, "", 0.5, 1 << 20}, [](const HttpTransfer& t) {
    return Expect(t.outcome == HttpTransfer::Outcome::Failed && t.timedOut && !t.error.empty(),
                  fmt::format("outcome {}, timedOut {}", static_cast<int>(t.outcome), t.timedOut));
  });
  // The limit is 1000 bytes; past it the transfer must fail and hand over no partial body.
  add("big", HttpRequest{"GET", origin + "/big", {}, "", 10, 1000}, [](const HttpTransfer& t) {
    return Expect(
        t.outcome == HttpTransfer::Outcome::Failed && t.tooLarge && t.body.empty(),
        fmt::format("outcome {}, tooLarge {}, {} bytes", static_cast<int>(t.outcome), t.tooLarge, t.body.size()));
  });
  // Status 0 and timedOut false tell this failure from an error answer and from the slow case.
  add("no answer", HttpRequest{"GET", "http://127.0.0.1:9/", {}, "", 10, 1 << 20}, [](const HttpTransfer& t) {
    return Expect(t.outcome == HttpTransfer::Outcome::Failed && !t.timedOut && t.status == 0,
                  fmt::format("outcome {}, timedOut {}", static_cast<int>(t.outcome), t.timedOut));
  });
  add("file", HttpRequest{"GET", "file:///etc/hostname", {}, "", 10, 1 << 20}, [](const HttpTransfer& t) {
    return Expect(t.outcome == HttpTransfer::Outcome::Failed && t.error.find("http") != std::string::npos,
                  fmt::format("outcome {}, error '{}'", static_cast<int>(t.outcome), t.error));
  });
  return cases;
}

struct Probe {
  nibblewick::platform::FetchHttpClient client;
  std::vector<Case> cases;
};

void Frame(void* arg) {
  auto& probe = *static_cast<Probe*>(arg);
  probe.client.Poll();
  std::string failures;
  for (const Case& c : probe.cases) {
    // One unfinished transfer ends the frame, and the failures gathered so far are dropped and
    // rebuilt next time, so a check may run on several frames and must not change anything.
    if (!c.transfer->IsDone()) return;
    // A newline goes between failures but not before the first, since the page splits the text
    // there: two failures give two entries.
    for (const std::string& failure : c.expect(*c.transfer))
      failures += fmt::format("{}{}: {}", failures.empty() ? "" : "\n", c.name, failure);
  }
  // Stops further frames but not this one, so the result is published once.
  emscripten_cancel_main_loop();
  nibblewick_probe_publish(failures.c_str());
}

}  // namespace

int main() {
  auto* probe = new Probe;  // lives as long as the page
  probe->cases = MakeCases(emscripten_run_script_string("window.location.origin"));
  for (Case& c : probe->cases) c.transfer = probe->client.Start(c.request);
  // Passing false lets main return while the loop goes on, which is why the probe is on the heap;
  // 0 asks for one call per animation frame.
  emscripten_set_main_loop_arg(Frame, probe, 0, false);
  return 0;
}
