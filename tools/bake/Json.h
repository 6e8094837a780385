#pragma once

#include <nlohmann/json.hpp>

namespace bake {

/// Members keep the order in which they were written: the game walks some objects in that order.
using Json = nlohmann::ordered_json;

}  // namespace bake
