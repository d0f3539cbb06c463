// CurlLibrary.cpp
#include "platform/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

#include <fmt/format.h>

namespace nibblewick::platform {
namespace {

// The soname of libcurl's stable ABI, the one its development package links against.
constexpr const char* kLibraryFile = "libcurl.so.4";

// Function is deduced from the field passed in, so the cast gives the pointer the signature
// declared in curl's own header.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (function == nullptr) error = fmt::format("{} has no {}", kLibraryFile, name);
  return function != nullptr;
}

// Stops at the first missing function, which error then names; the fields after it stay null. A
// field added to CurlLibrary needs its own line here, or it stays null even when loading succeeds.
bool ResolveAll(void* handle, CurlLibrary& curl, std::string& error) {
  return Resolve(handle, "curl_global_init", curl.globalInit, error) &&
         Resolve(handle, "curl_multi_init", curl.multiInit, error) &&
         Resolve(handle, "curl_multi_cleanup", curl.multiCleanup, error) &&
         Resolve(handle, "curl_multi_add_handle", curl.multiAddHandle, error) &&
         Resolve(handle, "curl_multi_remove_handle", curl.multiRemoveHandle, error) &&
         Resolve(handle, "curl_multi_perform", curl.multiPerform, error) &&
         Resolve(handle, "curl_multi_info_read", curl.multiInfoRead, error) &&
         Resolve(handle, "curl_easy_init", curl.easyInit, error) &&
         Resolve(handle, "curl_easy_setopt", curl.easySetopt, error) &&
         Resolve(handle, "curl_easy_getinfo", curl.easyGetinfo, error) &&
         Resolve(handle, "curl_easy_cleanup", curl.easyCleanup, error) &&
         Resolve(handle, "curl_easy_strerror", curl.easyStrerror, error) &&
         Resolve(handle, "curl_slist_append", curl.slistAppend, error) &&
         Resolve(handle, "curl_slist_free_all", curl.slistFreeAll, error);
}

}  // namespace

const CurlLibrary* CurlLibrary::Load(std::string& error) {
  static CurlLibrary curl;
  static const CurlLibrary* loaded = nullptr;
  static std::string failure;
  static std::once_flag once;
  // Callers arriving during the first call wait here for its end, so they read a settled result.
  // Failures return normally instead of throwing, which uses up the flag: a failed load is not
  // tried again.
  std::call_once(once, [] {
    // RTLD_NOW binds the library's own functions at once, so a missing dependency fails here and
    // not in the middle of a transfer.
    void* handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      failure = fmt::format("{} cannot be loaded ({})", kLibraryFile, dlerror());
      return;
    }
    if (!ResolveAll(handle, curl, failure)) return;
    if (curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      failure = fmt::format("{} cannot be initialised", kLibraryFile);
      return;
    }
    // Set last, so a partly filled table or an uninitialised libcurl is never handed out.
    loaded = &curl;
  });
  if (loaded == nullptr) error = failure;
  return loaded;
}

}  // namespace nibblewick::platform
