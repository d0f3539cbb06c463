// BiMap.h: a one-to-one map that can be looked up from either side. Users change it only
// through BiMap::Add and Remove, so both sides always hold the same pairs.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/diagnostics/Errors.h"

namespace nibblewick::BidirectionalMap {

template <class TForwardKey, class TReverseKey>
class BiMap {
 public:
  // Read-only view of one side: a dictionary from Key to Value.
  template <class Key, class Value>
  class Indexer {
   public:
    using Dictionary = std::map<Key, Value>;

    Indexer() : _dictionary(std::make_shared<Dictionary>()) {}
    // Wraps dictionary itself, not a copy.
    explicit Indexer(std::shared_ptr<Dictionary> dictionary) : _dictionary(std::move(dictionary)) {}

    // Raises engine::KeyNotFoundError for a key this side does not hold.
    const Value& operator[](const Key& index) const {
      auto it = _dictionary->find(index);
      if (it == _dictionary->end()) throw engine::KeyNotFoundError("key not present in the map");
      return it->second;
    }
    bool ContainsKey(const Key& key) const { return _dictionary->contains(key); }
    std::vector<Key> Keys() const {
      return Collect([](const auto& pair) { return pair.first; });
    }
    std::vector<Value> Values() const {
      return Collect([](const auto& pair) { return pair.second; });
    }
    Dictionary ToDictionary() const { return *_dictionary; }
    operator Dictionary() const { return ToDictionary(); }

    auto begin() const { return _dictionary->cbegin(); }
    auto end() const { return _dictionary->cend(); }

   private:
    friend class BiMap;

    void Add(const Key& key, const Value& value) { _dictionary->emplace(key, value); }
    bool Remove(const Key& key) { return _dictionary->erase(key) == 1; }
    int Count() const { return static_cast<int>(_dictionary->size()); }

    template <class Project>
    auto Collect(Project project) const {
      std::vector<decltype(project(*_dictionary->begin()))> items;
      items.reserve(_dictionary->size());
      for (const auto& pair : *_dictionary) items.push_back(project(pair));
      return items;
    }

    std::shared_ptr<Dictionary> _dictionary;
  };

  using ForwardIndexer = Indexer<TForwardKey, TReverseKey>;
  using ReverseIndexer = Indexer<TReverseKey, TForwardKey>;

  // The message of the duplicate-key error.
  static constexpr std::string_view DuplicateKeyErrorMessage = "";

  BiMap() = default;
  // Forward wraps oneWayMap itself, so later changes to it show through Forward. Two keys with
  // the same value raise engine::ArgumentError.
  explicit BiMap(std::shared_ptr<typename ForwardIndexer::Dictionary> oneWayMap) : Forward_(oneWayMap) {
    for (const auto& [forwardKey, reverseKey] : *oneWayMap) {
      if (Reverse_.ContainsKey(reverseKey)) {
        throw engine::ArgumentError("an item with the same key has already been added");
      }
      Reverse_.Add(reverseKey, forwardKey);
    }
  }

  const ForwardIndexer& Forward() const { return Forward_; }
  const ReverseIndexer& Reverse() const { return Reverse_; }

  // Raises engine::ArgumentError naming "t1" or "t2" when that side already holds the key;
  // nothing is added then.
  void Add(const TForwardKey& t1, const TReverseKey& t2) {
    if (Forward_.ContainsKey(t1)) ThrowDuplicate("t1");
    if (Reverse_.ContainsKey(t2)) ThrowDuplicate("t2");
    Forward_.Add(t1, t2);
    Reverse_.Add(t2, t1);
  }

  // False when Forward lacks forwardKey; otherwise removes the pair from both sides.
  bool Remove(const TForwardKey& forwardKey) {
    if (!Forward_.ContainsKey(forwardKey)) return false;
    TReverseKey value = Forward_[forwardKey];
    if (!Forward_.Remove(forwardKey)) return false;
    if (Reverse_.Remove(value)) return true;
    Forward_.Add(forwardKey, value);
    return false;
  }

  int Count() const { return Forward_.Count(); }

  // The (forward key, reverse key) pairs.
  auto begin() const { return Forward_.begin(); }
  auto end() const { return Forward_.end(); }

 private:
  [[noreturn]] static void ThrowDuplicate(std::string_view parameter) {
    throw engine::ArgumentError(fmt::format("{}(Parameter '{}')", DuplicateKeyErrorMessage, parameter));
  }

  ForwardIndexer Forward_;
  ReverseIndexer Reverse_;
};

}  // namespace nibblewick::BidirectionalMap
