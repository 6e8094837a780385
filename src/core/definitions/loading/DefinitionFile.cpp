/*
 * Loads a definition's text and runs the caller's `read` inside the `try`, so a RecordError from
 * parsing or from later checks leaves as a ContentError with the file's path.
 */
#include "core/definitions/loading/DefinitionFile.h"

#include "engine/assets/Content.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"

void ReadDefinitionFile(const std::string& name, const std::function<void(const std::string& json)>& read) {
    const std::string file = "definitions/" + name + ".json";
    const auto json = ReadFile(Content::Instance().DataFolder() / file);
    if (!json) throw ContentError(file + ": cannot be read");
    try {
        read(*json);
    } catch (const RecordError& error) {
        throw ContentError(Format("{}: {}", file, error.what()));
    }
}
