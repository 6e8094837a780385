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

/// How the leagues' rounds run and their groups are formed: the game reads the same document for its timers and arrows.
struct LeagueCalendar {
    Cycle rounds;
    int groupSize = 0;
    int promoted = 0;   ///< The first of a group who rise at the round's end, if they scored.
    int relegated = 0;  ///< The last of a group who fall.
};

/// The authored data that the service serves and rules by. See docs/backend.md for the files.
struct Content {
    /// Throws `std::runtime_error` naming the file and the value at fault.
    explicit Content(const std::filesystem::path& folder);

    /// Every title-data document by key, with the rotations laid over that date.
    std::map<std::string, std::string> TitleData(DateTime now) const;
    /// The same as one JSON object of texts, in the bytes that `Json(TitleData(now)).dump()` writes.
    std::string TitleDataText(DateTime now) const;

    Catalog catalog;
    Rotations rotations;
    NewAccount newAccount;
    HouseOpponents houseOpponents;
    Rivals rivals;
    std::map<int, std::string> missionRecords;
    std::vector<std::vector<int>> leagueRoundRewards;  ///< Chips by league and place; there is at least one league.
    LeagueCalendar leagueCalendar;

private:
    void ReadTitleDocument(const std::filesystem::path& file);
    /// The documents that the date changes, by key.
    std::map<std::string, std::string> DatedDocuments(DateTime now) const;

    std::map<std::string, std::string> titleDocuments;
    Json heroPass;
};

}  // namespace backend
