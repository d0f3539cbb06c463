// CrashReporter.cpp: recording caught errors through the bound run's sink.
#include "core/CrashReporter.h"

#include "core/CoreState.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick {
namespace {

std::function<void(const std::string&)>& Sink() { return CurrentCore::Get().crashSink; }

}  // namespace

void CrashReporter::RecordException(const std::string& message) {
  if (Sink()) {
    Sink()(message);
  } else {
    engine::Log::Error("non-fatal error reported: " + message);
  }
}

void CrashReporter::SetSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }

}  // namespace nibblewick
