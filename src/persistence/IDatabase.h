// IDatabase.h: the interface of a persistent property, a value bound to one preferences key.
#pragma once

#include <string>

namespace nibblewick {

template <class T>
class IDatabase {
 public:
  virtual ~IDatabase() = default;

  // Reads the store; defaultValue() when the key is absent.
  virtual T Value() const = 0;
  // Writes the store, then tells the listeners, also when the value is unchanged.
  virtual void SetValue(const T& value) = 0;
  // Deletes the key; the next read answers defaultValue(). Listeners are not told.
  virtual void RemoveSavedValue() = 0;
  virtual const std::string& key() const = 0;
  virtual const T& defaultValue() const = 0;
};

}  // namespace nibblewick
