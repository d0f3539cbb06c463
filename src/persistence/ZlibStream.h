// ZlibStream.h: the zlib stream format (a two-byte header, deflate blocks, an Adler-32 of the
// data) read and written without zlib, so the browser build reads the codes the desktop's zlib
// writes and writes codes any inflater reads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nibblewick::ZlibStream {

// The data of a zlib stream with stored, fixed or dynamic Huffman blocks. Raises
// engine::FormatError with one line when the stream is damaged, cut short, fails its checksum,
// or unpacks to more than `largestBytes` (it stops there).
std::string Inflate(std::string_view stream, std::size_t largestBytes);

// A zlib stream of stored (uncompressed) blocks: about 5 bytes per 64 KiB over the data.
std::string DeflateStored(std::string_view data);

}  // namespace nibblewick::ZlibStream
