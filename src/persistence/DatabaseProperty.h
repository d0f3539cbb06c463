// DatabaseProperty.h: the base of the persistent properties: key, default and change event.
// A property keeps no copy of its value: every read goes to the store, every write goes to the
// store and then to the listeners. Lives as long as its owner; main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/flow/Event.h"
#include "persistence/DataManager.h"
#include "persistence/IDatabase.h"

namespace nibblewick {

template <class T>
class DatabaseProperty : public IDatabase<T> {
 public:
  using Listener = std::function<void(T)>;

  // Touches neither the store nor any listener.
  DatabaseProperty(std::string key, T defaultValue) : key_(std::move(key)), defaultValue_(std::move(defaultValue)) {}

  // NOTE: the write half of Value is SetValue itself, which each concrete type implements; the
  // read half and the two accessors are final.
  T Value() const final { return GetValue(); }
  const std::string& key() const final { return key_; }
  const T& defaultValue() const final { return defaultValue_; }

  // Listeners are called in the order added. An empty action is not added and gets token 0,
  // which RemoveListner ignores.
  virtual engine::ListenerToken AddListner(Listener action) {
    return action ? onValueChange.Add(std::move(action)) : engine::ListenerToken{0};
  }
  // Adds action, then calls it alone with the current value.
  virtual engine::ListenerToken AddListnerAndReceiveInstantValue(Listener action) {
    if (!action) return 0;
    Listener instant = action;
    engine::ListenerToken token = onValueChange.Add(std::move(action));
    instant(GetValue());
    return token;
  }
  // Unknown tokens are ignored.
  virtual void RemoveListner(engine::ListenerToken token) { onValueChange.Remove(token); }

  // Stores Value() + val and answers the sum (bool: answers val and stores nothing).
  virtual T AddToValue(const T& val) = 0;
  virtual T GetValue() const = 0;
  void RemoveSavedValue() override { DataManager::DeleteKey(key_); }

 protected:
  void OnValueChange(const T& val) { onValueChange.Raise(val); }

  // The shared tail of AddToValue: one store write with its event.
  T StoreSum(const T& sum) {
    this->SetValue(sum);
    return sum;
  }

  engine::Event<T> onValueChange;  // the listeners

 private:
  std::string key_;  // the store key
  T defaultValue_;   // read when the key is absent
};

}  // namespace nibblewick
