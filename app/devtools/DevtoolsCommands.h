#pragma once
// The subcommands of app/devtools; each writes its answer to `out`, its faults to `err`, and
// returns the process's exit code (0 done, 1 failed, 2 not understood).
#include <ostream>
#include <string>
#include <vector>

namespace devtools_app {

int RunDevtoolsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace devtools_app
