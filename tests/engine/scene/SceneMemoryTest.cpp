// The pools that scene objects live in: blocks are usable and apart, objects of one size made in
// a row lie side by side (what the frame's walk relies on), a freed block is the next one of its
// size, and sizes the pools do not take still work.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/scene/SceneMemory.h"

namespace nibblewick::engine::testing {
namespace {

struct BlockCase {
  std::size_t bytes;
  std::size_t alignment;
  bool sideBySide;  // pooled: the next block of this size follows at once
};

class SceneMemoryTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(SceneMemoryTest, BlocksAreAlignedApartAndReused) {
  const BlockCase c = GetParam();
  ScenePools pools;
  std::vector<std::byte*> blocks;
  for (int i = 0; i < 3; ++i) {
    auto* block = static_cast<std::byte*>(pools.Allocate(c.bytes, c.alignment));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % c.alignment, 0u);
    std::memset(block, i, c.bytes);
    blocks.push_back(block);
  }
  for (std::size_t i = 0; i + 1 < blocks.size(); ++i) {
    const auto gap = blocks[i + 1] - blocks[i];
    if (c.sideBySide) {
      EXPECT_EQ(gap, static_cast<std::ptrdiff_t>((c.bytes + 15) / 16 * 16));
    }
    EXPECT_TRUE(blocks[i + 1] >= blocks[i] + c.bytes || blocks[i] >= blocks[i + 1] + c.bytes) << "overlap";
    EXPECT_EQ(blocks[i][c.bytes - 1], static_cast<std::byte>(i));
  }
  pools.Deallocate(blocks[1], c.bytes, c.alignment);
  auto* again = static_cast<std::byte*>(pools.Allocate(c.bytes, c.alignment));
  if (c.sideBySide) {
    EXPECT_EQ(again, blocks[1]);
  }
  blocks[1] = again;
  for (std::byte* block : blocks) pools.Deallocate(block, c.bytes, c.alignment);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SceneMemoryTest,
                         ::testing::Values(BlockCase{1, 1, true}, BlockCase{24, 8, true}, BlockCase{200, 16, true},
                                           BlockCase{1024, 16, true}, BlockCase{1025, 16, false},
                                           BlockCase{64, 64, false}, BlockCase{3u << 20, 16, false}));

// A size's run spans many chunks and regions without losing a block.
TEST(SceneMemory, ThousandsOfBlocksStayApart) {
  ScenePools pools;
  constexpr std::size_t kBytes = 208, kCount = 30000;  // more than one region of transforms
  std::vector<std::byte*> blocks;
  for (std::size_t i = 0; i < kCount; ++i) {
    blocks.push_back(static_cast<std::byte*>(pools.Allocate(kBytes, 16)));
    std::memset(blocks.back(), static_cast<int>(i % 251), kBytes);
  }
  for (std::size_t i = 0; i < kCount; ++i) {
    ASSERT_EQ(blocks[i][0], static_cast<std::byte>(i % 251)) << i;
    ASSERT_EQ(blocks[i][kBytes - 1], static_cast<std::byte>(i % 251)) << i;
  }
  for (std::byte* block : blocks) pools.Deallocate(block, kBytes, 16);
}

}  // namespace
}  // namespace nibblewick::engine::testing
