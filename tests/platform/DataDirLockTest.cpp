// DataDirLockTest.cpp: one game per data dir; the lock goes with its holder.
#include "platform/DataDirLock.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace nibblewick::platform {
namespace {

TEST(DataDirLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  testing::TempDir dir;
  std::string error;
  auto first = DataDirLock::Acquire(dir.Path(), error);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(error.empty());

  EXPECT_EQ(DataDirLock::Acquire(dir.Path(), error), nullptr);
  EXPECT_NE(error.find(dir.Path().string()), std::string::npos) << error;
  EXPECT_NE(error.find("in use by another running game"), std::string::npos) << error;

  first.reset();
  error.clear();
  EXPECT_NE(DataDirLock::Acquire(dir.Path(), error), nullptr);
  EXPECT_TRUE(error.empty());
}

}  // namespace
}  // namespace nibblewick::platform
