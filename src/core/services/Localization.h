#pragma once

#include <string>
#include <vector>

#include "engine/base/Service.h"

/// One language on offer.
struct LocalizationData {
    std::string langId;  ///< Shown in the language list and stored in the settings.
    std::string text;    ///< The address of its texts.
};

/// The languages of the game, and the switch that fills the text table with one of them.
class Localization : public Service<Localization> {
public:
    static constexpr const char* DEFAULT_LANGUAGE = "English";

    Localization();

    /// Returns with the texts in place. An unknown id keeps the current language.
    void SetLocalization(const std::string& langId);
    /// Empty for an unknown id.
    std::string GetTextAsset(const std::string& langId) const;

    const std::vector<LocalizationData> data{{DEFAULT_LANGUAGE, "text/en"}, {"Español", "text/es"}};
};
