#pragma once

#include <filesystem>

#include "backend/content/Catalog.h"
#include "backend/content/HouseOpponents.h"
#include "backend/content/Rivals.h"
#include "backend/content/Rotations.h"

namespace backend {

/// What a new account starts with.
struct NewAccount {
    std::vector<std::string> heroes;
    Amounts heroCurrencies;  ///< Of each hero: its cards.
    Amounts currencies;
    int folderBoostDays = 0;
    std::string statistics;
    std::string settings;
};

/// The authored data that the service serves and rules by. See docs/backend.md for the files.
struct Content {
    /// Throws `std::runtime_error` naming the file and the value at fault.
    explicit Content(const std::filesystem::path& folder);

    /// Every title-data document by key, with the rotations laid over that date.
    std::map<std::string, std::string> TitleData(DateTime now) const;

    Catalog catalog;
    Rotations rotations;
    NewAccount newAccount;
    HouseOpponents houseOpponents;
    Rivals rivals;
    std::map<int, std::string> missionRecords;
    std::vector<std::vector<int>> leagueRoundRewards;  ///< Chips by league and place; there is at least one league.

private:
    void ReadTitleDocument(const std::filesystem::path& file);

    std::map<std::string, std::string> titleDocuments;
    Json heroPass;
};

}  // namespace backend
