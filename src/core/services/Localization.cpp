/*
 * Finds a language in a fixed table and hands its text address to the text table.
 */
#include "core/services/Localization.h"

#include <algorithm>

#include "engine/assets/TextTable.h"
#include "engine/base/Log.h"

Localization::Localization() {
    // Gives the game texts before any settings are read. `data` is already filled, as members are
    // initialised before the constructor's body.
    SetLocalization(DEFAULT_LANGUAGE);
}

void Localization::SetLocalization(const std::string& langId) {
    const std::string address = GetTextAsset(langId);
    if (address.empty()) return Log::Warn("unknown language \"{}\"", langId);
    TextTable::Instance().SetLanguage(langId, address);
}

std::string Localization::GetTextAsset(const std::string& langId) const {
    const auto language = std::ranges::find(data, langId, &LocalizationData::langId);
    return language == data.end() ? std::string() : language->text;
}
