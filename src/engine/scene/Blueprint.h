#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Keyframes.h"

/// A line of a layout file.
struct SourceLine {
    std::string_view file;
    int line = 0;

    std::string ToString() const;
    /// Throws ContentError.
    [[noreturn]] void Fail(std::string_view problem) const;
};

struct Attribute {
    std::string name;
    std::string value;
    SourceLine source;
};

/// One element of a layout file, from which any number of nodes can be built.
struct Blueprint {
    std::string tag;
    SourceLine source;
    std::vector<Attribute> attributes;
    std::vector<Blueprint> children;
    std::vector<Animation> clips;

    /// Empty when the attribute is absent.
    std::string_view ValueOf(std::string_view name) const;
};
