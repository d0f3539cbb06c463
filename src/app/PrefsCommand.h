// PrefsCommand.h: `nibblewick prefs dump|get|set|delete`, the support and QA tool that looks into
// and edits a player's saved preferences (prefs.sqlite3 in the data dir).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace nibblewick::app {

// args are the words after "prefs". Results go to standard output, the one error line to
// standard error. Exit code: 0 done, 1 the store cannot be used, the key is absent or (set,
// delete) a running game holds the data dir, 2 bad arguments.
int RunPrefsCommand(const std::vector<std::string>& args);
// The same, writing to the given streams.
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace nibblewick::app
