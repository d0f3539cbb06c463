// SharedModule.h: the parts of the game that pull in a heavy stack of system libraries (the
// window, its GL and sound) are shared modules installed beside the executable and loaded only
// when first needed, so a run that never needs them never pays for loading them.
#pragma once

#include <filesystem>
#include <string>

namespace nibblewick::platform {

// The folder of the running executable (where its modules are installed); empty when the
// system cannot say.
std::filesystem::path ExecutableFolder();

// A loaded module. It stays loaded until the process ends: objects it made may live until then,
// and its code must outlive them.
class SharedModule {
 public:
  // Loads file from the executable's folder, resolving all of its symbols now. On failure
  // returns false and error names the file and why in one line.
  static bool OpenBesideExecutable(const std::string& file, SharedModule& module, std::string& error);

  // The address of an exported symbol; null, with error naming the symbol and the module, when
  // the module does not export it.
  void* Symbol(const char* name, std::string& error) const;

 private:
  void* handle_ = nullptr;  // never closed, see above
  std::filesystem::path path_;
};

}  // namespace nibblewick::platform
