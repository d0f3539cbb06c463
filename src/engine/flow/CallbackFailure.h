// CallbackFailure.h: what becomes of an error thrown by game code the engine calls back (a
// per-frame hook, a click, a tween or invocation callback, a routine): it is logged with the
// component and object it belongs to, passed to the installed reporter (the app's crash
// reporter), and the engine goes on with the next callback instead of ending the process.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace nibblewick::engine {

class Object;

// "<component type> on <object>", "object <name>", or "the engine" for null.
std::string DescribeOwner(const Object* owner);

// Replaces where failures are reported besides the log, for the whole process like the log's
// sinks; an empty function reports to the log only.
void SetFailureReporter(std::function<void(const std::string& message)> reporter);

// "<what> of <component type> on <object> failed: <error>", as an error line and a report.
void ReportFailure(std::string_view what, const Object* owner, const std::exception& error);

// Runs fn; an exception derived from std::exception ends only this call (see above).
template <class Fn>
void RunGuarded(std::string_view what, const Object* owner, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    ReportFailure(what, owner, e);
  }
}

}  // namespace nibblewick::engine
