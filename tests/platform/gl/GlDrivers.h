// GlDrivers.h: for test binaries that open a GL context themselves. The GL driver leaks a little
// at its first use and is unloaded when the context goes, after which the leak check cannot name
// it for the suppression file. Kept loaded, it can.
#pragma once

#include <dlfcn.h>
#include <glob.h>

namespace nibblewick::testing {

inline void KeepGlDriversLoaded() {
  static const bool kept = [] {
    for (const char* pattern : {"/usr/lib/*/dri/swrast_dri.so", "/usr/lib/*/dri/kms_swrast_dri.so"}) {
      glob_t found{};
      if (glob(pattern, 0, nullptr, &found) == 0) {
        for (std::size_t i = 0; i < found.gl_pathc; ++i) dlopen(found.gl_pathv[i], RTLD_NOW | RTLD_NODELETE);
      }
      globfree(&found);
    }
    return true;
  }();
  (void)kept;
}

}  // namespace nibblewick::testing
