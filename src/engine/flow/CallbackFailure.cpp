// CallbackFailure.cpp: naming the owner of a failed callback and reporting it.
#include "engine/flow/CallbackFailure.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/diagnostics/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::engine {
namespace {

// Turns an exception caught around a callback into one message, logs it and hands it to a single
// process-wide reporter. ReportFailure gets the owner's wording from DescribeOwner, then reads the
// function that SetFailureReporter stored here. Until one is set that function is empty and the
// log alone gets the message.
std::function<void(const std::string&)>& Reporter() {
  static std::function<void(const std::string&)> reporter;
  return reporter;
}

std::string TypeName(const Object& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  // The demangled name comes in a malloc'ed buffer, so std::free is the deleter. If demangling
  // fails, the mangled name is returned instead.
  std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                       &std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

}  // namespace

std::string DescribeOwner(const Object* owner) {
  if (owner == nullptr) return "the engine";
  if (const auto* object = dynamic_cast<const GameObject*>(owner)) return fmt::format("object {}", object->Name());
  if (const auto* component = dynamic_cast<const Component*>(owner)) {
    return fmt::format("{} on {}", TypeName(*component), component->gameObject().Name());
  }
  return TypeName(*owner);
}

void SetFailureReporter(std::function<void(const std::string& message)> reporter) { Reporter() = std::move(reporter); }

void ReportFailure(std::string_view what, const Object* owner, const std::exception& error) {
  const std::string message = fmt::format("{} of {} failed: {}", what, DescribeOwner(owner), error.what());
  Log::Error(message);
  // The log line is written first, so it exists even if the reporter throws.
  if (const auto& report = Reporter()) report(message);
}

}  // namespace nibblewick::engine
