#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/definitions/Currency.h"
#include "engine/base/Lifetime.h"

struct HeroData;

/// Shows several prizes one after another: closing each screen opens the next.
class PrizeQueue : public Lifetime {
public:
    /// Only shows the amount; the caller grants it.
    void AddCurrency(Currency::Type type, int count);
    /// Rolls and grants the chest at once, and shows it in its turn. An unknown id is skipped.
    void AddChest(const std::string& chestId);
    /// Only shows the hero; the caller grants it.
    void AddNewHero(const HeroData& hero);

    /// Opens the first prize, if there is one.
    void DequeueReward();

private:
    std::deque<std::function<void(Action onClose)>> openers;
};
