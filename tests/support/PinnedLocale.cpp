// PinnedLocale.cpp: every test of these suites runs in en_US, whatever the machine's locale;
// tests of another locale pin it with engine::ScopedNumberLocale.
#include <gtest/gtest.h>

#include "engine/numbers/NumberLocale.h"

namespace {

class PinnedLocale : public ::testing::Environment {
 public:
  void SetUp() override { nibblewick::engine::NumberLocale::Set("en_US"); }
};

// gtest owns the environment and deletes it at exit.
[[maybe_unused]] ::testing::Environment* const kPinnedLocale = ::testing::AddGlobalTestEnvironment(new PinnedLocale);

}  // namespace
