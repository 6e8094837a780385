/*
 * Runs a caller's reader on one text of the backend data and puts the key in front of any
 * RecordError it throws.
 */
#include "core/net/StoredText.h"

#include "engine/base/Format.h"
#include "engine/base/Record.h"

void ReadOptional(const BackendData& data, const std::string& key, const TextReader& reader) {
    const auto entry = data.find(key);
    try {
        reader(entry == data.end() ? std::string() : entry->second);
    } catch (const RecordError& error) {
        throw RecordError(Format("\"{}\": {}", key, error.what()));
    }
}

void ReadRequired(const BackendData& data, const std::string& key, const TextReader& reader) {
    ReadOptional(data, key, [&](const std::string& json) {
        // Thrown inside ReadOptional's try block, which adds the key.
        if (json.empty()) throw RecordError("missing");
        reader(json);
    });
}
