// SaveCodeWithoutDeflate.cpp: the browser build has no zlib, so it makes and reads no save
// codes; the settings panel shows why. Save files are unaffected.
#include "engine/diagnostics/Errors.h"
#include "persistence/SaveCode.h"

namespace nibblewick {

std::string SaveCode::Encode(std::string_view) {
  throw engine::FormatError("save codes are not available in the browser build yet");
}

std::string SaveCode::Decode(std::string_view) {
  throw engine::FormatError("save codes are not available in the browser build yet");
}

}  // namespace nibblewick
