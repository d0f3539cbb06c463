// DesktopFrontEnd.cpp
#include "app/DesktopFrontEnd.h"

#include "platform/SharedModule.h"

namespace nibblewick::app {

// Opens the desktop module beside the executable, looks up its entry function by name and calls it
// with the request. A failed load or lookup returns null, with the reason left in error.
std::unique_ptr<engine::FrontEnd> OpenDesktopFrontEnd(const platform::WindowRequest& request, std::string& error) {
  platform::SharedModule module;
  if (!platform::SharedModule::OpenBesideExecutable(platform::kDesktopModuleFile, module, error)) return nullptr;
  void* open = module.Symbol(platform::kOpenDesktopFrontEndSymbol, error);
  if (open == nullptr) return nullptr;
  return std::unique_ptr<engine::FrontEnd>(
      reinterpret_cast<platform::OpenDesktopFrontEndFunction>(open)(request, error));
}

}  // namespace nibblewick::app
