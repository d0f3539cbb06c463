// SharedModule.cpp: dlopen of a module beside the executable.
#include "platform/SharedModule.h"

#include <dlfcn.h>

#include <system_error>

#include <fmt/format.h>

namespace nibblewick::platform {

// Follows the /proc link to the running binary, so the result does not depend on the working
// directory; a failed read gives an empty path instead of throwing.
std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

bool SharedModule::OpenBesideExecutable(const std::string& file, SharedModule& module, std::string& error) {
  const std::filesystem::path folder = ExecutableFolder();
  if (folder.empty()) {
    error = fmt::format("cannot find the folder of the executable to load {} from", file);
    return false;
  }
  // The folder puts a slash in the path, so dlopen loads exactly this file and does not go through
  // the library search path.
  const std::filesystem::path path = folder / file;
  if (!std::filesystem::exists(path)) {
    error = fmt::format("the module {} is missing", path.string());
    return false;
  }
  // RTLD_NOW: a module built against another executable fails here, not in the middle of a frame.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    error = fmt::format("cannot load the module {} ({})", path.string(), dlerror());
    return false;
  }
  // Set only once loading has succeeded, so a failed call leaves module as it was.
  module.handle_ = handle;
  module.path_ = path;
  return true;
}

void* SharedModule::Symbol(const char* name, std::string& error) const {
  // With glibc a null handle means RTLD_DEFAULT, and dlsym would search the whole process instead
  // of failing.
  void* address = handle_ == nullptr ? nullptr : dlsym(handle_, name);
  if (address == nullptr) error = fmt::format("the module {} does not export {}", path_.string(), name);
  return address;
}

}  // namespace nibblewick::platform
