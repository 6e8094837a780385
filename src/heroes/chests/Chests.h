#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "platform/BackendTypes.h"

struct ChestData;
class Record;

/// The roll tables of the chests: one catalog item for each kind of chest in each arena.
class Chests : public Service<Chests> {
public:
    /// Every range includes both of its ends.
    struct OpenData {
        int goldMin = 0;
        int goldMax = 0;
        int chipsMin = 0;
        int chipsMax = 0;
        int cardsCount = 0;           ///< All cards, the certain ones included.
        int rareCardsCount = 0;       ///< Cards that are certain to be of tier B.
        int legendaryCardsCount = 0;  ///< Cards that are certain to be of tier A.
        int uniqueCardsMin = 0;       ///< Different heroes in the whole reward.
        int uniqueCardsMax = 0;
        int uniqueRareCardsMin = 0;  ///< Different heroes among the tier B cards.
        int uniqueRareCardsMax = 0;

        void Fields(Record& r);
    };

    /// Takes the catalog items that are tagged "chest". Throws RecordError on a table that cannot be read.
    void Init(const std::vector<CatalogItem>& chestItems);
    /// The table for the player's arena. A missing one is logged as an error and reads as an empty chest.
    OpenData GetData(const ChestData& chestData) const;

private:
    std::map<std::string, OpenData> tables;
};
