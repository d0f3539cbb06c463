// SaveCommand.h: `nibblewick save export FILE` and `nibblewick save import FILE`: a player's
// whole save as one file, to keep or to move to another machine. Import checks the file in full
// (core/SaveImport.h) and keeps the old save in the data dir's backups/.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace nibblewick::app {

// args are the words after "save". Exit code: 0 done, 1 the file was refused, the store cannot
// be used or (import) a running game holds the data dir, 2 bad arguments or no game data.
int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace nibblewick::app
