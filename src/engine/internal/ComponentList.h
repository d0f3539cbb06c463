// ComponentList.h: an engine-owned list of components that join while they are enabled and
// leave when they are disabled, so a frame phase or a renderer walks exactly its members instead
// of the whole scene. Join and Leave are O(1); a member that leaves leaves a hole that walks skip
// and Compact closes, keeping the join order. Members are not owned.
#pragma once

#include <cstddef>
#include <vector>

namespace nibblewick::engine {

// A listed component's place in one ComponentList; -1 while not listed. A copy (Instantiate)
// starts unlisted.
class ListSlot {
 public:
  ListSlot() = default;
  ListSlot(const ListSlot&) {}
  ListSlot& operator=(const ListSlot&) { return *this; }
  bool IsListed() const { return index_ >= 0; }

 private:
  template <class T>
  friend class ComponentList;
  std::ptrdiff_t index_ = -1;
};

template <class T>
class ComponentList {
 public:
  // Called from the member's OnEnable (or the lifecycle's enable step); joining twice is ignored.
  void Join(T& member, ListSlot& slot) {
    if (slot.IsListed()) return;
    slot.index_ = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.push_back({&member, &slot});
  }
  // Called from the member's OnDisable, before it can be freed.
  void Leave(ListSlot& slot) {
    if (!slot.IsListed()) return;
    entries_[static_cast<std::size_t>(slot.index_)] = {};
    slot.index_ = -1;
    ++holes_;
  }
  // Closes the holes once they are a quarter of the list; never call it during a walk by index.
  void Compact() {
    if (holes_ * 4 <= entries_.size()) return;
    std::size_t kept = 0;
    for (const Entry& e : entries_) {
      if (e.member == nullptr) continue;
      e.slot->index_ = static_cast<std::ptrdiff_t>(kept);
      entries_[kept++] = e;
    }
    entries_.resize(kept);
    holes_ = 0;
  }

  // Walks by index: Size() is taken once so that members joining meanwhile wait for the next
  // walk; At(i) is null where a member left.
  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return holes_ == entries_.size(); }  // no member, whatever the holes
  T* At(std::size_t i) const { return entries_[i].member; }
  // Hints for a walk by index standing at i, changing no behaviour: the walks reach thousands of
  // creatures' components, most of them out of cache, and asking for the member kFarAhead places
  // on and for the frame data of the one kNearAhead on (whose own memory has arrived by then)
  // lets those waits overlap instead of following one another. Inlined by force: as a call, the
  // compiler finds it without effect and drops it.
  [[gnu::always_inline]] void PrefetchAhead(std::size_t i) const {
    if (i + kFarAhead < entries_.size()) {
      if (const T* member = entries_[i + kFarAhead].member) member->Prefetch();
    }
    if (i + kNearAhead < entries_.size()) {
      if (const T* member = entries_[i + kNearAhead].member) member->PrefetchFrameData();
    }
  }
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const Entry& e : entries_) {
      if (e.member != nullptr) fn(*e.member);
    }
  }

 private:
  static constexpr std::size_t kFarAhead = 8;
  static constexpr std::size_t kNearAhead = 4;
  struct Entry {
    T* member = nullptr;
    ListSlot* slot = nullptr;  // inside member
  };
  std::vector<Entry> entries_;
  std::size_t holes_ = 0;
};

}  // namespace nibblewick::engine
