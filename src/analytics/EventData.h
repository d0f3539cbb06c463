// EventData.h: one queued analytics event, its name and its typed parameters in the order they
// were added. Reached as AnalyticsManager::EventData.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/numbers/Decimal.h"

namespace nibblewick {

class EventData {
 public:
  // A parameter's value as its own type, for backends that pass typed values on.
  using RawValue = std::variant<std::int32_t, std::int64_t, float, std::string, engine::Decimal>;

  class EventParamter {
   public:
    explicit EventParamter(std::string key) : Key(std::move(key)) {}
    virtual ~EventParamter() = default;

    virtual RawValue rawValue() const = 0;
    virtual std::string StringValue() const = 0;

    std::string Key;  // the parameter name
  };

  // One parameter kind per value type.
  template <class T>
  class TypedEventParamter final : public EventParamter {
   public:
    TypedEventParamter(std::string key, T value) : EventParamter(std::move(key)), Value(std::move(value)) {}
    RawValue rawValue() const override { return Value; }
    std::string StringValue() const override { return TextOf(Value); }

    T Value;
  };
  using IntEventParamter = TypedEventParamter<std::int32_t>;
  using LongEventParamter = TypedEventParamter<std::int64_t>;
  using FloatEventParamter = TypedEventParamter<float>;
  using StringEventParamter = TypedEventParamter<std::string>;
  using DecimalEventParamter = TypedEventParamter<engine::Decimal>;

  using Paramters = std::vector<std::unique_ptr<EventParamter>>;

  explicit EventData(std::string name) : eventName(std::move(name)) {}
  // Adopts the given parameters.
  EventData(std::string name, Paramters parameters)
      : eventName(std::move(name)), eventParamters(std::move(parameters)) {}

  void Add(std::string key, std::string val);
  void Add(std::string key, std::int32_t val);
  void Add(std::string key, float val);
  void Add(std::string key, std::int64_t val);
  void Add(std::string key, engine::Decimal val);

  // "EventName : <name>" and one "<key> : <value>" line per parameter, each ending in '\n'.
  // Throws engine::ArgumentError on an absent parameter.
  std::string GetLog() const;

  // The parameter an entry holds; an absent one (a null entry of an adopted list) has no key and
  // no value, so every reader fails on it with engine::ArgumentError instead of reading through null.
  static const EventParamter& Present(const std::unique_ptr<EventParamter>& entry);

  std::string eventName;     // exactly as the caller passed it
  Paramters eventParamters;  // owned, in the order added

 private:
  // The text forms of the parameter kinds, culture-independent.
  static std::string TextOf(std::int32_t value);
  static std::string TextOf(std::int64_t value);
  static std::string TextOf(float value);
  static std::string TextOf(const std::string& value) { return value; }
  static std::string TextOf(const engine::Decimal& value) { return value.ToInvariantString(); }
};

}  // namespace nibblewick
