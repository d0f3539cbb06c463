// SaveDocument.h: the whole save as one text, the form the web build keeps it in (one browser
// storage item, rewritten whole, so each write is atomic). A JSON document:
//   {"format":"nibblewick-prefs","version":1,"entries":[{"key":"coins","int":5},
//    {"key":"volume","float":"0.5"},{"key":"name","string":"Ann"}]}
// Floats are their shortest round-trip text ("inf", "-0" and "nan" too); a key or string that is
// not valid UTF-8 is written as {"hex":"..."} of its bytes, so every value a store holds survives.
// Plain C++, built on every platform.
#pragma once

#include <string>
#include <string_view>

#include "engine/devices/PreferencesStore.h"

namespace nibblewick::platform {

// The document of every key in store, in ListKeys order.
std::string EncodeSaveDocument(engine::PreferencesStore& store);

// Writes every entry of the document into store. engine::FormatError, naming the first fault,
// when text is not a whole document of this format; store may then hold some of the entries.
void DecodeSaveDocument(std::string_view text, engine::PreferencesStore& store);

}  // namespace nibblewick::platform
