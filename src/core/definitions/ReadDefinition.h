/*
 * Loads a definition file as a `T` in one call, refusing fields that `T` does not list and putting
 * the file's path before a parser's message.
 */
#pragma once

#include <string>

#include "engine/assets/Content.h"
#include "engine/base/Files.h"
#include "engine/base/Record.h"

/// Reads content/definitions/<name>.json. Throws RecordError, naming the file and the field.
template <class T>
T ReadDefinition(const std::string& name) {
    const std::string path = "definitions/" + name + ".json";
    const auto json = ReadFile(Content::Instance().DataFolder() / path);
    if (!json) throw RecordError(path + ": cannot be read");
    try {
        return FromJson<T>(*json, Record::UnknownKeys::REFUSE);
    } catch (const RecordError& error) {
        throw RecordError(path + ": " + error.what());
    }
}
