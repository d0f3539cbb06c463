// SceneMemory.h: where game objects, transforms and components live. A swarm of thousands of
// creatures walks a few of each creature's objects every frame; from the general heap those lie
// spread over all that the creatures ever allocated, a few cache lines on each of many pages.
// Here each block size has its own pool, filled in the order objects are made, on huge pages
// where the system has them: objects of one kind (transforms, the components of one type) lie
// side by side in the order the frame phases walk them in, on few pages. Sanitizer builds keep
// the general heap, so that a use after free is still caught.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace nibblewick::engine {

// Blocks of up to kLargestPooled bytes, by size. Fresh blocks of a size are cut one after the
// other from that size's run of chunks; a freed block waits in the list of its size for the
// next block of that size. Bigger or more aligned requests go to operator new. Thread-safe.
class ScenePools {
 public:
  static constexpr std::size_t kGrain = 16;            // bytes; every block size is a multiple
  static constexpr std::size_t kLargestPooled = 1024;  // bytes; scene objects are smaller

  ScenePools() = default;
  ScenePools(const ScenePools&) = delete;
  ScenePools& operator=(const ScenePools&) = delete;
  // Gives the regions back: every block must have been given back before.
  ~ScenePools();

  void* Allocate(std::size_t bytes, std::size_t alignment);
  // bytes and alignment as allocated.
  void Deallocate(void* block, std::size_t bytes, std::size_t alignment);

 private:
  static constexpr std::size_t kChunkBytes = std::size_t{64} << 10;  // a run's step
  static constexpr std::size_t kRegionBytes = std::size_t{2} << 20;  // one huge page, cut into chunks
  static constexpr std::size_t kSizes = kLargestPooled / kGrain + 1;

  struct FreeBlock {
    FreeBlock* next;
  };
  // Where a size's fresh blocks are cut.
  struct Run {
    std::byte* chunk = nullptr;
    std::size_t used = 0;  // bytes of chunk cut
  };

  std::byte* NewChunk();

  std::mutex mutex_;
  std::array<FreeBlock*, kSizes> free_{};  // by size class
  std::array<Run, kSizes> runs_{};         // by size class
  std::vector<std::byte*> regions_;        // owned, each kRegionBytes
  std::size_t regionUsed_ = 0;             // bytes of regions_.back() cut into chunks
};

// The process's pools (the general heap in sanitizer builds); they live until exit, so an
// object freed during static destruction still has its pool.
void* SceneAllocate(std::size_t bytes, std::size_t alignment);
void SceneDeallocate(void* block, std::size_t bytes, std::size_t alignment);

// A standard allocator over the process's pools.
template <class T>
struct SceneAllocator {
  using value_type = T;
  SceneAllocator() = default;
  template <class U>
  explicit SceneAllocator(const SceneAllocator<U>& /*other*/) {}
  T* allocate(std::size_t n) { return static_cast<T*>(SceneAllocate(n * sizeof(T), alignof(T))); }
  void deallocate(T* p, std::size_t n) { SceneDeallocate(p, n * sizeof(T), alignof(T)); }
  friend bool operator==(const SceneAllocator& /*a*/, const SceneAllocator& /*b*/) { return true; }
};

// For the tables that per-frame code reads beside the objects that own them.
template <class T>
using SceneVector = std::vector<T, SceneAllocator<T>>;

// Like std::make_shared, with the object and its count in the process's pools.
template <class T, class... Args>
std::shared_ptr<T> MakeSceneObject(Args&&... args) {
  return std::allocate_shared<T>(SceneAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace nibblewick::engine
