// CurlLibrary.h: libcurl, loaded when the first transfer starts. Linking it would make every run
// load its TLS, Kerberos and LDAP stack at start-up, though most runs never configure a remote
// service; the functions the HTTP backend uses are looked up in it instead.
#pragma once

#include <string>

#include <curl/curl.h>

namespace nibblewick::platform {

struct CurlLibrary {
  decltype(&::curl_global_init) globalInit = nullptr;
  decltype(&::curl_multi_init) multiInit = nullptr;
  decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&::curl_multi_perform) multiPerform = nullptr;
  decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&::curl_easy_init) easyInit = nullptr;
  decltype(&::curl_easy_setopt) easySetopt = nullptr;
  decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&::curl_easy_strerror) easyStrerror = nullptr;
  decltype(&::curl_slist_append) slistAppend = nullptr;
  decltype(&::curl_slist_free_all) slistFreeAll = nullptr;

  // The process's libcurl, loaded and globally initialised by the first call (from any thread);
  // null when it cannot be loaded, error then says why in a few words (every call answers the
  // same). Never unloaded.
  static const CurlLibrary* Load(std::string& error);
};

}  // namespace nibblewick::platform
