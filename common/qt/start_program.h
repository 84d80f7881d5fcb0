// Starting another program the way the design's run time does: detached, without waiting, never
// through a shell.
#pragma once

#include <string>
#include <vector>

namespace qt {

// Starts `program` with `args`, each one argument as it stands. Paths and arguments are bytes, as
// the system takes them, so a folder whose name is not valid text still works. False when the
// program cannot be started.
bool startDetached(const std::string& program, const std::vector<std::string>& args);

}  // namespace qt
