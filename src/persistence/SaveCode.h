// SaveCode.h: the save as one line of text a player can paste: the save file's JSON
// (persistence/SaveFile.h), deflated and written in base64. It carries the file's checksum.
#pragma once

#include <string>
#include <string_view>

namespace nibblewick {

class SaveCode {
 public:
  SaveCode() = delete;

  // The code of a save file's text.
  static std::string Encode(std::string_view saveFileText);
  // The save file's text of a code; blanks and line breaks around or inside it (a mail client's
  // wrapping) are ignored. Raises engine::FormatError with one line when the text is not base64,
  // does not inflate, or inflates beyond SaveFile::kLargestFile.
  static std::string Decode(std::string_view code);
};

}  // namespace nibblewick
