/*
 * Plain data between the running shop and its JSON form: Serialize fills one from Shop, and Fields
 * lists its members for a Record.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

class Record;

/// The "shop" record.
struct ShopSaveData {
    struct PersonalOffer {
        DateTime endTime;
        std::optional<std::string> chestId;
        std::optional<std::string> heroId;
        int count = 0;

        void Fields(Record& r);
    };

    DateTime purgeTime;
    DateTime boostEnd;
    DateTime topFolderStart;
    DateTime topFolderEnd;
    std::vector<std::string> heroes;
    std::vector<std::string> discardHeroes;
    std::vector<int> dataLeaksCollected;
    // Optional, so that missing counters can be told from counters that all stand at zero.
    std::optional<std::vector<int>> limitedChestsCount;
    std::optional<std::vector<int>> doubleChestsCount;
    std::optional<std::string> saleSkinId;
    std::optional<PersonalOffer> personalOffer;

    static std::string Serialize();
    void Fields(Record& r);
};
