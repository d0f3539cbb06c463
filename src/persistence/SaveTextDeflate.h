// SaveTextDeflate.h: the zlib stream a save code carries. The desktop compresses through zlib;
// the browser build, which has no zlib, writes stored blocks that every inflater reads.
#pragma once

#include <string>
#include <string_view>

namespace nibblewick {

// Raises engine::FormatError when the text cannot be compressed.
std::string DeflateSaveText(std::string_view saveFileText);

}  // namespace nibblewick
