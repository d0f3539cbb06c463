// FallbackPreferencesStore.cpp: forwarding, the switch to memory and the copy made at the switch.
#include "platform/FallbackPreferencesStore.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::platform {
namespace {

using engine::PreferencesStore;
using engine::PrefKind;

// Copies what still reads from a failing store; a store that fails mid-way yields what came
// before the failure. Returns whether everything was copied.
bool CopyReadable(PreferencesStore& from, PreferencesStore& to) {
  try {
    for (const auto& [key, kind] : from.ListKeys()) {
      switch (kind) {
        case PrefKind::Int: to.SetInt(key, from.GetInt(key, 0)); break;
        case PrefKind::Float: to.SetFloat(key, from.GetFloat(key, 0)); break;
        case PrefKind::String: to.SetString(key, from.GetString(key, "")); break;
      }
    }
  } catch (const engine::Error&) {
    // What was copied before the failure stays in the target.
    return false;
  }
  return true;
}

// Makes to hold exactly what from holds. NOTE: key by key, not in one transaction: a kill
// during the write-back leaves some keys of the old save beside the new ones.
void ReplaceContents(PreferencesStore& from, PreferencesStore& to) {
  for (const auto& [key, kind] : to.ListKeys()) {
    // A key missing from memory was deleted while the game ran there; left in the old save, it
    // would come back.
    if (!from.HasKey(key)) to.DeleteKey(key);
  }
  CopyReadable(from, to);
}

}  // namespace

// A null primary is allowed: calls then go to memory_, and the first attempt to reopen is due one
// kFirstPause after construction.
FallbackPreferencesStore::FallbackPreferencesStore(std::unique_ptr<PreferencesStore> primary, Reopen reopen,
                                                   Clock clock)
    : primary_(std::move(primary)),
      reopen_(std::move(reopen)),
      clock_(std::move(clock)),
      nextTry_(clock_() + kFirstPause) {}

void FallbackPreferencesStore::LogGoingOnInMemory(std::string_view reason) {
  engine::Log::Error(fmt::format("{}; saving stops and the game goes on in memory", reason));
}

void FallbackPreferencesStore::ReadFrom(PreferencesStore& source) {
  // With a primary in place the flag stays false even after a full copy.
  memoryIsComplete_ = CopyReadable(source, memory_) && primary_ == nullptr;
}

void FallbackPreferencesStore::SwitchToMemory(std::string_view reason) {
  LogGoingOnInMemory(reason);
  // Copied before the primary is dropped, as it is the source. After a partial copy the flag is
  // false and TryToResume never writes back, since ReplaceContents would delete the keys that
  // could not be read.
  memoryIsComplete_ = CopyReadable(*primary_, memory_);
  primary_.reset();
  pause_ = kFirstPause;
  nextTry_ = clock_() + pause_;
}

void FallbackPreferencesStore::TryToResume() {
  // Without a reopen function or a complete copy the game stays in memory for good; otherwise
  // nothing happens until the pause is over.
  if (!reopen_ || !memoryIsComplete_ || clock_() < nextTry_) return;
  try {
    std::unique_ptr<PreferencesStore> reopened = reopen_();
    ReplaceContents(memory_, *reopened);
    primary_ = std::move(reopened);
    memory_.DeleteAll();
    engine::Log::Warning("the preferences store can be written again; saving resumes");
  } catch (const engine::Error&) {
    // The pause doubles with each failed attempt, so p is followed by 2p and 4p, up to
    // kLongestPause. SwitchToMemory sets it back to the first pause.
    pause_ = std::min<std::chrono::steady_clock::duration>(pause_ * 2, kLongestPause);
    nextTry_ = clock_() + pause_;
  }
}

// The path of every store call: the primary if there is one, else memory_. When the primary raises
// an engine::Error, its readable contents move to memory_ and op runs again there, so the failing
// write is not lost. An op may thus run twice and must allow it. Other exceptions, and errors from
// memory_ itself, reach the caller.
template <class Op>
auto FallbackPreferencesStore::Run(Op op) {
  // Retries happen only here, as part of a store call; no timer drives them.
  if (primary_ == nullptr) TryToResume();
  if (primary_ != nullptr) {
    try {
      return op(*primary_);
    } catch (const engine::Error& e) {
      SwitchToMemory(e.what());
    }
  }
  return op(static_cast<PreferencesStore&>(memory_));
}

// A read can trigger the switch too; the answer then comes from the copy in memory, or is
// defaultValue if the key was not copied.
int FallbackPreferencesStore::GetInt(std::string_view key, int defaultValue) {
  return Run([&](PreferencesStore& s) { return s.GetInt(key, defaultValue); });
}

float FallbackPreferencesStore::GetFloat(std::string_view key, float defaultValue) {
  return Run([&](PreferencesStore& s) { return s.GetFloat(key, defaultValue); });
}

std::string FallbackPreferencesStore::GetString(std::string_view key, std::string_view defaultValue) {
  return Run([&](PreferencesStore& s) { return s.GetString(key, defaultValue); });
}

void FallbackPreferencesStore::SetInt(std::string_view key, int value) {
  Run([&](PreferencesStore& s) { s.SetInt(key, value); });
}

void FallbackPreferencesStore::SetFloat(std::string_view key, float value) {
  Run([&](PreferencesStore& s) { s.SetFloat(key, value); });
}

void FallbackPreferencesStore::SetString(std::string_view key, std::string_view value) {
  Run([&](PreferencesStore& s) { s.SetString(key, value); });
}

bool FallbackPreferencesStore::HasKey(std::string_view key) {
  return Run([&](PreferencesStore& s) { return s.HasKey(key); });
}

void FallbackPreferencesStore::DeleteKey(std::string_view key) {
  Run([&](PreferencesStore& s) { s.DeleteKey(key); });
}

// When done in memory, the deletion reaches the old save at the next resume, through
// ReplaceContents.
void FallbackPreferencesStore::DeleteAll() {
  Run([](PreferencesStore& s) { s.DeleteAll(); });
}

// While the game runs in memory this reaches memory_ only, though the call may first bring the
// primary back if a retry is due.
void FallbackPreferencesStore::Save() {
  Run([](PreferencesStore& s) { s.Save(); });
}

void FallbackPreferencesStore::BeginTransaction() {
  Run([](PreferencesStore& s) { s.BeginTransaction(); });
}

void FallbackPreferencesStore::CommitTransaction() {
  Run([](PreferencesStore& s) { s.CommitTransaction(); });
}

// After a switch this lists what memory_ holds, which lacks any key that could not be copied.
std::vector<engine::PrefKey> FallbackPreferencesStore::ListKeys() {
  return Run([](PreferencesStore& s) { return s.ListKeys(); });
}

}  // namespace nibblewick::platform
