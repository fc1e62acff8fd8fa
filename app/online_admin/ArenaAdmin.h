#pragma once
// The operators' arena commands: the ten levels' first seasons, ten made-up players in level 0,
// and the repair that sets the profiles of broken rooms back to not placed. They apply the
// league's own rules to the nodes, as the administrative caller.
#include <ostream>
#include <string>
#include <vector>

#include "app/online_admin/AdminSession.h"

namespace online_admin::ArenaAdmin {

// "arena---datas", or "arena-test-datas" for a test build's players.
std::string Root(bool testBuild);

// `arguments` follow the word "arena": seed [--at YYYY-MM-DDTHH:MM], users, repair [ROOT].
int Run(Session& session, bool testBuild, const std::vector<std::string>& arguments, std::ostream& out);

}  // namespace online_admin::ArenaAdmin
