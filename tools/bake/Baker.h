#pragma once

#include <string>
#include <vector>

#include "bake/Files.h"

namespace bake {

/// Brings `out` up to date with the content in `source`. Returns the errors, a line each; whatever is sound is
/// baked regardless.
std::vector<std::string> Bake(const fs::path& source, const fs::path& out, const fs::path& cache);

}  // namespace bake
