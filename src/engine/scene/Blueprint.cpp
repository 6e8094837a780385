/*
 * Backs a parsed layout element with error messages that carry file and line, and with a raw
 * lookup that returns a view into the blueprint's own text.
 */
#include "engine/scene/Blueprint.h"

#include "engine/assets/Asset.h"
#include "engine/base/Format.h"

std::string SourceLine::ToString() const {
    return file.empty() ? "(made by code)" : Format("{}:{}", file, line);
}

void SourceLine::Fail(std::string_view problem) const {
    throw ContentError(Format("{}: {}", ToString(), problem));
}

std::string_view Blueprint::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found != attributes.end() ? found->value : std::string_view();
}
