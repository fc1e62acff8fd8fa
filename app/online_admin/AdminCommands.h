#pragma once
// The operators' tool for the online database: installs the rules, edits the configuration,
// makes gift codes, sets bans, opens the rankings and seeds nodes. It works with an
// operator's connection (--database, the shared server) or on a data directory's embedded
// file (--data-dir); no player build holds these rights.
#include <ostream>
#include <string>
#include <vector>

namespace online_admin {

// Runs one command line (options, then the command and its arguments); answers the exit
// code: 0 done, 1 refused or failed (with the reason on err), 2 a usage fault.
int RunAdminCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace online_admin
