// SaveTextDeflateStored.cpp: the browser build's save codes, uncompressed inside the zlib stream
// (a save is a few kilobytes, and base64 is what makes the code long).
#include "persistence/SaveTextDeflate.h"
#include "persistence/ZlibStream.h"

namespace nibblewick {

std::string DeflateSaveText(std::string_view saveFileText) { return ZlibStream::DeflateStored(saveFileText); }

}  // namespace nibblewick
