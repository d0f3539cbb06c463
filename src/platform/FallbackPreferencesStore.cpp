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

// Copies every value of from into to; raises the first failure of either.
void CopyAll(PreferencesStore& from, PreferencesStore& to) {
  for (const auto& [key, kind] : from.ListKeys()) {
    switch (kind) {
      case PrefKind::Int: to.SetInt(key, from.GetInt(key, 0)); break;
      case PrefKind::Float: to.SetFloat(key, from.GetFloat(key, 0)); break;
      case PrefKind::String: to.SetString(key, from.GetString(key, "")); break;
    }
  }
}

// Copies what still reads from a failing store; a store that fails mid-way yields what came
// before the failure. Returns whether everything was copied.
bool CopyReadable(PreferencesStore& from, PreferencesStore& to) {
  try {
    CopyAll(from, to);
  } catch (const engine::Error&) {
    return false;
  }
  return true;
}

// Makes to hold exactly what from holds, as one transaction: a kill or a failure on the way
// leaves to as it was.
void ReplaceContents(PreferencesStore& from, PreferencesStore& to) {
  to.BeginTransaction();
  for (const auto& [key, kind] : to.ListKeys()) {
    if (!from.HasKey(key)) to.DeleteKey(key);
  }
  CopyAll(from, to);
  to.CommitTransaction();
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
  whyInMemory_ = reason;
}

void FallbackPreferencesStore::ReadFrom(PreferencesStore& source) {
  // With a primary in place the flag stays false even after a full copy.
  memoryIsComplete_ = CopyReadable(source, memory_) && primary_ == nullptr;
}

void FallbackPreferencesStore::SwitchToMemory(std::string_view reason) {
  LogGoingOnInMemory(reason);
  memoryIsComplete_ = CopyReadable(*primary_, memory_);
  for (const Write& write : transactionWrites_) write(memory_);
  transactionWrites_.clear();
  primary_.reset();
  pause_ = kFirstPause;
  nextTry_ = clock_() + pause_;
}

std::optional<std::string> FallbackPreferencesStore::WriteBack() {
  if (!reopen_) return whyInMemory_;
  if (!memoryIsComplete_) {
    return fmt::format("{}, and the save was not read whole, so writing over it would lose what it holds",
                       whyInMemory_);
  }
  try {
    std::unique_ptr<PreferencesStore> reopened = reopen_();
    ReplaceContents(memory_, *reopened);
    primary_ = std::move(reopened);
  } catch (const engine::Error& e) {
    return e.what();
  }
  memory_.DeleteAll();
  engine::Log::Warning(
      "the preferences store can be written again: the game kept in memory is in it and saving resumes");
  return std::nullopt;
}

// NOTE: never inside a transaction: the writes of the action before the resume are in the
// memory copy, the ones after it would go to the file on their own, and a kill between the
// two would keep half the action.
void FallbackPreferencesStore::TryToResume() {
  if (!reopen_ || !memoryIsComplete_ || inTransaction_ || clock_() < nextTry_) return;
  if (WriteBack()) {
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

void FallbackPreferencesStore::RunWrite(Write write) {
  Run(write);
  if (inTransaction_ && primary_ != nullptr) transactionWrites_.push_back(std::move(write));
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
  RunWrite([key = std::string(key), value](PreferencesStore& s) { s.SetInt(key, value); });
}

void FallbackPreferencesStore::SetFloat(std::string_view key, float value) {
  RunWrite([key = std::string(key), value](PreferencesStore& s) { s.SetFloat(key, value); });
}

void FallbackPreferencesStore::SetString(std::string_view key, std::string_view value) {
  RunWrite([key = std::string(key), value = std::string(value)](PreferencesStore& s) { s.SetString(key, value); });
}

bool FallbackPreferencesStore::HasKey(std::string_view key) {
  return Run([&](PreferencesStore& s) { return s.HasKey(key); });
}

void FallbackPreferencesStore::DeleteKey(std::string_view key) {
  RunWrite([key = std::string(key)](PreferencesStore& s) { s.DeleteKey(key); });
}

void FallbackPreferencesStore::DeleteAll() {
  RunWrite([](PreferencesStore& s) { s.DeleteAll(); });
}

void FallbackPreferencesStore::Save() {
  if (primary_ == nullptr && !inTransaction_) {
    if (std::optional<std::string> failure = WriteBack()) {
      engine::Log::Error(fmt::format("the game kept in memory is not saved: {}", *failure));
      return;
    }
  }
  Run([](PreferencesStore& s) { s.Save(); });
}

void FallbackPreferencesStore::BeginTransaction() {
  Run([](PreferencesStore& s) { s.BeginTransaction(); });
  inTransaction_ = true;
}

void FallbackPreferencesStore::CommitTransaction() {
  Run([](PreferencesStore& s) { s.CommitTransaction(); });
  inTransaction_ = false;
  transactionWrites_.clear();
}

// After a switch this lists what memory_ holds, which lacks any key that could not be copied.
std::vector<engine::PrefKey> FallbackPreferencesStore::ListKeys() {
  return Run([](PreferencesStore& s) { return s.ListKeys(); });
}

}  // namespace nibblewick::platform
