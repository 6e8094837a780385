#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Json.h"

namespace bake {

/// The named values that an expression can see. Immutable and cheap to copy.
class Scope {
public:
    using FileReader = std::function<Json(const std::string& path)>;

    /// `reader` answers the function `file(path)`.
    explicit Scope(FileReader reader = {});

    Scope With(std::string name, Json value) const;
    /// Throws for an unknown name.
    const Json& Get(std::string_view name) const;
    Json File(const std::string& path) const;

private:
    struct Binding;

    std::shared_ptr<const Binding> innermost;
    std::shared_ptr<const FileReader> readFile;
};

/// The value of an expression of the small language that docs/content.md describes.
Json Evaluate(std::string_view expression, const Scope& scope);
/// One scope for each turn of "name, index in list; other in list".
std::vector<Scope> Loop(std::string_view header, const Scope& scope);
/// Replaces each expression between `opener` (which ends in a brace) and its closing brace by its text.
std::string Splice(std::string_view text, std::string_view opener, const Scope& scope);

bool IsTrue(const Json& value);
std::string ToText(const Json& value);
/// A JSON number without float noise: an integer when it is whole.
Json Number(double value);

}  // namespace bake
