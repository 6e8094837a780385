#include "engine/assets/TextTable.h"

#include <simdjson.h>

#include "engine/assets/Content.h"
#include "engine/base/Log.h"

namespace {

/// One text for each key. Throws ContentError.
std::unordered_map<std::string, std::string> ReadTexts(const std::string& json) {
    simdjson::dom::parser parser;
    simdjson::dom::object keys;
    if (const auto error = parser.parse(json).get_object().get(keys)) {
        throw ContentError(simdjson::error_message(error));
    }
    std::unordered_map<std::string, std::string> texts;
    texts.reserve(keys.size());
    for (const auto [key, value] : keys) {
        std::string_view text;
        if (value.get_string().get(text)) throw ContentError(Format("\"{}\" is not a text", key));
        texts.insert_or_assign(std::string(key), std::string(text));
    }
    return texts;
}

}  // namespace

void TextTable::SetLanguage(const std::string& langId, const std::string& address) {
    auto json = Content::Instance().ReadBytes(address);
    if (!json) return;
    // The same text again fills the table as it is already, which the settings do for the language in use.
    if (*json != source) {
        try {
            texts = ReadTexts(*json);
        } catch (const ContentError& error) {
            return Log::Error("{}: {}", address, error.what());
        }
        source = *std::move(json);
    }
    language = langId;
    onLanguageChange();
}

std::string TextTable::Get(const std::string& key) const {
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    Log::Error("no text for the key \"{}\" in {}", key, language);
    return key;
}
