// MyReflectionUtility.h: run-time type lookup for registered classes. A class is registered by an
// explicit call where the program is wired (RegisterType), with its name and the bases it can
// stand in for; lookups answer in type-name order, so the order is fixed whatever order the
// registering calls come in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace nibblewick::Utility {

// One registered class.
struct TypeDescriptor {
  std::string name;
  std::type_index type;
  bool isInterface = false;
  std::vector<std::type_index> assignableTo;  // itself and every base it registered
  // Per base: makes a new instance with the parameterless constructor, as that base; empty
  // for abstract classes and interfaces.
  std::vector<std::pair<std::type_index, std::function<std::shared_ptr<void>()>>> creators;
};

class MyReflectionUtility {
 public:
  // Every registered type that can be used where baseType is expected; with isInterface,
  // interfaces are left out (so an interface base does not list itself).
  static std::vector<const TypeDescriptor*> GetClassWithBaseOptions(std::type_index baseType, bool isInterface);
  static std::vector<const TypeDescriptor*> GetClassWithBase(std::type_index interfaceType) {
    return GetClassWithBaseOptions(interfaceType, true);
  }
  // A new instance of t, as Base. When t cannot be made (abstract, an interface, no
  // parameterless constructor, a throwing constructor) the type's name goes to the error log
  // and engine::ArgumentError (or the constructor's error) is passed on.
  template <class Base>
  static std::shared_ptr<Base> CreateInstance(const TypeDescriptor& t) {
    return std::static_pointer_cast<Base>(CreateErased(t, typeid(Base)));
  }

  // Registration, used through RegisterType below. Returns true so it can initialise a constant.
  static bool Register(TypeDescriptor descriptor);
  // Removes a registration (tests register short-lived types).
  static void Unregister(std::type_index type);

 private:
  static std::shared_ptr<void> CreateErased(const TypeDescriptor& t, std::type_index base);
};

// RegisterType<T, Bases...>("T"): T stands in for itself and for each of Bases.
template <class T, class... Bases>
bool RegisterType(std::string name) {
  TypeDescriptor d{std::move(name), typeid(T), false, {typeid(T), typeid(Bases)...}, {}};
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    d.creators.emplace_back(typeid(T), [] { return std::static_pointer_cast<void>(std::make_shared<T>()); });
    (d.creators.emplace_back(
         typeid(Bases), [] { return std::static_pointer_cast<void>(std::shared_ptr<Bases>(std::make_shared<T>())); }),
     ...);
  }
  return MyReflectionUtility::Register(std::move(d));
}

// Interfaces register as such: they are assignable to themselves and never created.
template <class I>
bool RegisterInterface(std::string name) {
  return MyReflectionUtility::Register(TypeDescriptor{std::move(name), typeid(I), true, {typeid(I)}, {}});
}

}  // namespace nibblewick::Utility
