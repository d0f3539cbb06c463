// SceneMemory.cpp: runs of blocks by size over huge-page regions.
#include "engine/scene/SceneMemory.h"

#include <algorithm>
#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace nibblewick::engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

bool Pooled(std::size_t bytes, std::size_t alignment) {
  return bytes <= ScenePools::kLargestPooled && alignment <= ScenePools::kGrain;
}

std::size_t SizeClass(std::size_t bytes) {
  return (std::max<std::size_t>(bytes, 1) + ScenePools::kGrain - 1) / ScenePools::kGrain;
}

// Mapped afresh and aligned, so that its first touch can fault in a huge page (memory reused
// from the heap is already backed by small ones). Elsewhere it is plain aligned memory.
std::byte* NewRegion(std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  void* mapped = mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* start = static_cast<std::byte*>(mapped);
  const std::size_t lead = (bytes - reinterpret_cast<std::uintptr_t>(start) % bytes) % bytes;
  if (lead > 0) munmap(start, lead);
  munmap(start + lead + bytes, bytes - lead);
  madvise(start + lead, bytes, MADV_HUGEPAGE);  // a hint: without huge pages it is plain memory
  return start + lead;
#else
  return static_cast<std::byte*>(::operator new (bytes, std::align_val_t{bytes}));
#endif
}

void FreeRegion(std::byte* region, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  munmap(region, bytes);
#else
  ::operator delete (region, std::align_val_t{bytes});
#endif
}

}  // namespace

ScenePools::~ScenePools() {
  for (std::byte* region : regions_) FreeRegion(region, kRegionBytes);
}

void* ScenePools::Allocate(std::size_t bytes, std::size_t alignment) {
  if (!Pooled(bytes, alignment)) return ::operator new (bytes, std::align_val_t{alignment});
  const std::size_t size = SizeClass(bytes);
  const std::lock_guard lock(mutex_);
  if (FreeBlock* reused = free_[size]) {
    free_[size] = reused->next;
    return reused;
  }
  const std::size_t blockBytes = size * kGrain;
  Run& run = runs_[size];
  if (run.chunk == nullptr || run.used + blockBytes > kChunkBytes) run = {NewChunk(), 0};
  void* block = run.chunk + run.used;
  run.used += blockBytes;
  return block;
}

void ScenePools::Deallocate(void* block, std::size_t bytes, std::size_t alignment) {
  if (!Pooled(bytes, alignment)) {
    ::operator delete (block, std::align_val_t{alignment});
    return;
  }
  const std::size_t size = SizeClass(bytes);
  const std::lock_guard lock(mutex_);
  free_[size] = new (block) FreeBlock{free_[size]};
}

std::byte* ScenePools::NewChunk() {
  if (regions_.empty() || regionUsed_ == kRegionBytes) {
    regions_.push_back(NewRegion(kRegionBytes));
    regionUsed_ = 0;
  }
  std::byte* chunk = regions_.back() + regionUsed_;
  regionUsed_ += kChunkBytes;
  return chunk;
}

namespace {

// Never destroyed: objects still owned at exit may be freed after every static destructor ran.
ScenePools& ProcessPools() {
  static auto* pools = new ScenePools;
  return *pools;
}

}  // namespace

void* SceneAllocate(std::size_t bytes, std::size_t alignment) {
  if constexpr (!kPooled) return ::operator new (bytes, std::align_val_t{alignment});
  return ProcessPools().Allocate(bytes, alignment);
}

void SceneDeallocate(void* block, std::size_t bytes, std::size_t alignment) {
  if constexpr (!kPooled) {
    ::operator delete (block, std::align_val_t{alignment});
    return;
  }
  ProcessPools().Deallocate(block, bytes, alignment);
}

}  // namespace nibblewick::engine
