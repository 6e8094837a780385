#include "engine/assets/TextTable.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Content.h"
#include "engine/base/Log.h"

void TextTable::SetLanguage(const std::string& langId, const std::string& address) {
    const auto json = Content::Instance().ReadBytes(address);
    if (!json) return;
    try {
        texts = nlohmann::json::parse(*json).get<decltype(texts)>();
    } catch (const nlohmann::json::exception& error) {
        return Log::Error("{}: {}", address, error.what());
    }
    language = langId;
    onLanguageChange();
}

std::string TextTable::Get(const std::string& key) const {
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    Log::Error("no text for the key \"{}\" in {}", key, language);
    return key;
}
