#pragma once

#include <functional>
#include <string>

#include "platform/BackendTypes.h"

using TextReader = std::function<void(const std::string& json)>;

/// Hands the text under `key` to `reader`, or an empty text when there is none. A RecordError comes out naming the key.
void ReadOptional(const BackendData& data, const std::string& key, const TextReader& reader);
/// The same, but a missing or empty text is a RecordError too.
void ReadRequired(const BackendData& data, const std::string& key, const TextReader& reader);
