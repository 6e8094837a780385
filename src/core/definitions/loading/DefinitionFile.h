#pragma once

#include <functional>
#include <string>

#include "engine/base/Record.h"

/// Hands the text of content/definitions/<name>.json to `read`. A file that is missing, or for which `read` throws a
/// RecordError, is refused with a ContentError that names the file and the field.
void ReadDefinitionFile(const std::string& name, const std::function<void(const std::string& json)>& read);

/// The whole file as one record or list. A field that `T` does not list is refused.
template <class T>
T ReadDefinition(const std::string& name) {
    T value{};
    ReadDefinitionFile(name, [&](const std::string& json) { value = FromJson<T>(json, Record::UnknownKeys::REFUSE); });
    return value;
}
