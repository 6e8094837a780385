#pragma once

#include <string>
#include <vector>

#include "bake/Files.h"

namespace bake {

/// How to make one clip, as its source file says.
struct Recipe {
    enum class Kind {
        SCORE,     ///< A tune in ABC notation.
        SYNTHESIS  ///< Chains of SoX effects, one a line, to be mixed.
    };

    Kind kind = Kind::SCORE;
    std::string name;
    std::string place;  ///< "file:line" of its first line.
    std::string body;
    double peakDecibels = -6;
    double loopSeconds = 0;  ///< 0 for a clip that plays once.
};

/// The clips of an ".abc" or a ".sox" file.
std::vector<Recipe> ReadRecipes(const SourceFile& file);

}  // namespace bake
