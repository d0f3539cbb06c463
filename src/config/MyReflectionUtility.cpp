// MyReflectionUtility.cpp
#include "config/MyReflectionUtility.h"

#include <algorithm>
#include <map>

#include "engine/diagnostics/Errors.h"
#include "engine/diagnostics/Log.h"

namespace nibblewick::Utility {
namespace {

// By name: the fixed order of every lookup.
std::map<std::string, TypeDescriptor>& Registry() {
  // A function-local static is built on the first call, so registrations that run during static
  // initialisation find a ready map.
  static std::map<std::string, TypeDescriptor> registry;
  return registry;
}

}  // namespace

bool MyReflectionUtility::Register(TypeDescriptor descriptor) {
  // The name is copied first because the descriptor is moved away in the next call. Registering a
  // name again replaces the earlier entry.
  const std::string name = descriptor.name;
  Registry().insert_or_assign(name, std::move(descriptor));
  return true;
}

void MyReflectionUtility::Unregister(std::type_index type) {
  std::erase_if(Registry(), [type](const auto& entry) { return entry.second.type == type; });
}

std::vector<const TypeDescriptor*> MyReflectionUtility::GetClassWithBaseOptions(std::type_index baseType,
                                                                                bool isInterface) {
  std::vector<const TypeDescriptor*> found;
  for (const auto& [name, d] : Registry()) {
    const bool assignable = std::find(d.assignableTo.begin(), d.assignableTo.end(), baseType) != d.assignableTo.end();
    // The pointers lead into the registry's own map: adding other types leaves them valid,
    // Unregister of that type does not.
    if (assignable && !(isInterface && d.isInterface)) found.push_back(&d);
  }
  return found;
}

std::shared_ptr<void> MyReflectionUtility::CreateErased(const TypeDescriptor& t, std::type_index base) {
  // The base must match exactly, because CreateInstance casts the void pointer back to that base,
  // whose address can differ from the object's own.
  const auto creator =
      std::find_if(t.creators.begin(), t.creators.end(), [base](const auto& c) { return c.first == base; });
  try {
    if (creator == t.creators.end()) throw engine::ArgumentError("no parameterless constructor for " + t.name);
    return creator->second();
  } catch (...) {
    engine::Log::Error(t.name);
    throw;
  }
}

}  // namespace nibblewick::Utility
