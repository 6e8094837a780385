#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>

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
    /// What is read at once. The missions and the house opponents, which no login answers with, may wait until they
    /// are first asked for, and are then read once, whichever thread asks.
    enum class Reading { ALL_AT_ONCE, WHEN_ASKED };

    /// Throws `std::runtime_error` naming the file and the value at fault; so does each ask for what waited, every
    /// time, when its file was at fault.
    explicit Content(const std::filesystem::path& folder, Reading reading = Reading::ALL_AT_ONCE);

    /// Every title-data document by key, with the rotations laid over that date.
    std::map<std::string, std::string> TitleData(DateTime now) const;
    /// The same as one JSON object of texts, in the bytes that `Json(TitleData(now)).dump()` writes.
    std::string TitleDataText(DateTime now) const;

    /// The opponent of each campaign mission, by its id.
    const std::map<int, std::string>& MissionRecords() const { return missions.Get(); }
    const HouseOpponents& Opponents() const { return opponents.Get(); }

    Catalog catalog;
    Rotations rotations;
    NewAccount newAccount;
    Rivals rivals;
    std::vector<std::vector<int>> leagueRoundRewards;  ///< Chips by league and place; there is at least one league.
    LeagueCalendar leagueCalendar;

private:
    /// A part read once, when first asked for; a failure is kept and thrown again to each later ask.
    template <class T>
    class Part {
    public:
        explicit Part(std::function<T()> read) : read(std::move(read)) {}
        const T& Get() const {
            std::call_once(once, [this] {
                try {
                    value = read();
                } catch (...) {
                    failure = std::current_exception();
                }
            });
            if (failure) std::rethrow_exception(failure);
            return value;
        }

    private:
        std::function<T()> read;
        mutable std::once_flag once;
        mutable T value;
        mutable std::exception_ptr failure;
    };

    void ReadTitleDocument(const std::filesystem::path& file);
    /// The documents that the date changes, by key.
    std::map<std::string, std::string> DatedDocuments(DateTime now) const;

    std::map<std::string, std::string> titleDocuments;
    Json heroPass;
    Part<std::map<int, std::string>> missions;
    Part<HouseOpponents> opponents;
};

}  // namespace backend
