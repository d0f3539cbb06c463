// SaveTextDeflateZlib.cpp: the desktop's save codes, compressed as hard as zlib can.
#include <zlib.h>

#include "engine/diagnostics/Errors.h"
#include "persistence/SaveTextDeflate.h"

namespace nibblewick {

std::string DeflateSaveText(std::string_view saveFileText) {
  uLongf size = compressBound(static_cast<uLong>(saveFileText.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(saveFileText.data()),
                static_cast<uLong>(saveFileText.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw engine::FormatError("the save could not be compressed");
  out.resize(size);
  return out;
}

}  // namespace nibblewick
