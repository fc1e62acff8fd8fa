#pragma once
// The accounts live where the database does: beside the embedded tree in the data
// directory, or on the shared server when a connection string is set.
#include <memory>

#include "engine/services/database/OpenBackend.h"
#include "engine/services/signin/UserDirectory.h"

namespace engine::signin {

std::shared_ptr<UserDirectory> OpenUserDirectory(const database::DatabaseSettings& settings);

}  // namespace engine::signin
