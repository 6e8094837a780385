#include "engine/assets/TextTable.h"

#include <algorithm>
#include <memory_resource>

#include <simdjson.h>

#include "engine/assets/Content.h"
#include "engine/base/Log.h"

/// One text for each key, kept with the table that finds them in a few large blocks, so that a language of some two
/// thousand texts makes no allocation of its own for each. Unescaped, the texts take no more than the file does, and
/// the table about as much again.
class TextTable::Texts {
public:
    /// Throws ContentError.
    explicit Texts(const std::string& json) : memory(std::max<size_t>(2 * json.size(), 64)) {
        simdjson::dom::parser parser;
        simdjson::dom::object keys;
        if (const auto error = parser.parse(json).get_object().get(keys)) {
            throw ContentError(simdjson::error_message(error));
        }
        byKey.reserve(keys.size());
        for (const auto [key, value] : keys) {
            std::string_view text;
            if (value.get_string().get(text)) throw ContentError(Format("\"{}\" is not a text", key));
            // The last of a key written twice holds, as a file read in order gives it.
            byKey.insert_or_assign(Keep(key), Keep(text));
        }
    }

    const std::string_view* Find(std::string_view key) const {
        const auto found = byKey.find(key);
        return found == byKey.end() ? nullptr : &found->second;
    }

private:
    std::string_view Keep(std::string_view text) {
        char* const kept = static_cast<char*>(memory.allocate(text.size(), 1));
        std::ranges::copy(text, kept);
        return {kept, text.size()};
    }

    std::pmr::monotonic_buffer_resource memory;
    std::pmr::unordered_map<std::string_view, std::string_view> byKey{&memory};
};

TextTable::TextTable() = default;
TextTable::~TextTable() = default;

void TextTable::SetLanguage(const std::string& langId, const std::string& address) {
    auto json = Content::Instance().ReadBytes(address);
    if (!json) return;
    // The same text again fills the table as it is already, which the settings do for the language in use.
    if (*json != source) {
        try {
            texts = std::make_unique<const Texts>(*json);
        } catch (const ContentError& error) {
            return Log::Error("{}: {}", address, error.what());
        }
        source = *std::move(json);
    }
    language = langId;
    onLanguageChange();
}

bool TextTable::Has(const std::string& key) const {
    return texts && texts->Find(key);
}

std::string TextTable::Get(const std::string& key) const {
    if (const std::string_view* found = texts ? texts->Find(key) : nullptr) return std::string(*found);
    Log::Error("no text for the key \"{}\" in {}", key, language);
    return key;
}
