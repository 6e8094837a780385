#pragma once

#include <string_view>

#include "backend/Call.h"

namespace backend {

using Operation = Json (*)(Call& call, const Value& params);

/// The operation served under /Client/<name>, or null.
Operation FindClientOperation(std::string_view name);
/// The cloud function of that name, or null.
Operation FindCloudFunction(std::string_view name);

}  // namespace backend
