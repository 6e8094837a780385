#pragma once

#include <string_view>
#include <vector>

#include "backend/Call.h"

namespace backend {

using Operation = Json (*)(Call& call, const Value& params);

/// An operation whose answer is the same for every caller and every parameter that it accepts until the year turns,
/// since the rotations are laid over the year; the service makes that answer once a year, not once a call.
struct Constant {
    /// Refuses the parameters that the operation does not accept; null when it accepts any.
    void (*check)(const Value& params);
    /// The answer's data, as JSON text.
    std::string (*make)(const Content& content, DateTime now);
};

/// The operation served under /Client/<name>, or null.
Operation FindClientOperation(std::string_view name);
/// The constant served under /Client/<name>, or null.
const Constant* FindClientConstant(std::string_view name);
/// The cloud function of that name, or null.
Operation FindCloudFunction(std::string_view name);

/// The names of every client operation, constant and cloud function.
std::vector<std::string_view> OperationNames();

}  // namespace backend
