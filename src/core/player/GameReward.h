#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/definitions/Currency.h"
#include "core/definitions/TierData.h"

struct ChestData;
struct GiftData;
struct HeroPassTask;

/// What one match earned.
struct GameReward {
    std::map<Currency::Type, int> currencies;  ///< Cups, crowns and progress are negative after a defeat.
    const HeroData* hero = nullptr;
    int cardsCount = 0;
    const ChestData* chest = nullptr;  ///< Granted by the result screen, and shown after it.
    std::pair<TierData::Rarity, int> ckeys{};
    std::pair<const GiftData*, int> gift{};
    std::vector<std::shared_ptr<HeroPassTask>> updatedGameTasks;

    void AddCurrency(Currency::Type type, int value) { currencies[type] += value; }

    int GetCurrency(Currency::Type type) const {
        const auto entry = currencies.find(type);
        return entry == currencies.end() ? 0 : entry->second;
    }
};
