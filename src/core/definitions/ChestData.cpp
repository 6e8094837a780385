/*
 * Rolls the contents of a chest and ties chests to their catalog item ids. `Open` reads the
 * chest's table, splits its cards into tallies per base tier, moves a tally that no owned hero can
 * take to the commons, and deals each tally to heroes from that tier's pool. The results gather in
 * one ChestReward, whose hero map adds up repeats; the player's data is only read.
 */
#include "core/definitions/ChestData.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "core/GameData.h"
#include "core/UserData.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "heroes/chests/Chests.h"

namespace {

using Pool = std::vector<const HeroData*>;
using Rarity = TierData::Rarity;

// An extra card is legendary below the first bound, rare below the second and otherwise common.
constexpr float LEGENDARY_BOUND = 0.005f;
constexpr float RARE_BOUND = 0.105f;

struct Tallies {
    int common = 0;
    int rare = 0;
    int legendary = 0;
};

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

int DrawBetween(int min, int max) {
    return Random::Range(min, max + 1);
}

// The table's rare and legendary counts are guaranteed, and only the rest is rolled. With 10
// cards, 2 rare and no legendary, 8 are rolled: 0.003 makes a legendary, 0.05 a rare and 0.5 a
// common.
Tallies DrawTallies(const Chests::OpenData& table) {
    Tallies cards{0, table.rareCardsCount, table.legendaryCardsCount};
    for (int extra = table.cardsCount - table.legendaryCardsCount - table.rareCardsCount; extra > 0; --extra) {
        const float value = Random::Value();
        ++(value < LEGENDARY_BOUND ? cards.legendary : value < RARE_BOUND ? cards.rare : cards.common);
    }
    return cards;
}

/// The owned heroes of a base tier that can still rank up; all of that tier when none can.
Pool PoolOf(Rarity tier) {
    Pool owned;
    Pool growing;
    for (const Hero* hero : UserData::Instance().AvailableHeroes()) {
        if (hero->Data().tier->rarity != tier) continue;
        owned.push_back(&hero->Data());
        if (hero->Rank().rarity != Rarity::S_PLUS) growing.push_back(&hero->Data());
    }
    return growing.empty() ? owned : growing;
}

/// Shares `cards` among up to `heroesCount` different heroes of the pool, each of whom gets at least one.
void Deal(ChestReward& reward, int cards, int heroesCount, Pool pool) {
    // An empty pool would also give std::clamp an upper bound below its lower one, which is
    // undefined.
    if (pool.empty()) return;
    std::vector<int> portions(std::clamp(heroesCount, 1, Count(pool)), 1);
    // Each portion already holds 1, so the count of portions is also the cards dealt so far. For
    // 10 cards and 3 heroes, 7 are left to scatter.
    for (int left = cards - Count(portions); left > 0; --left) ++Random::Pick(portions);
    for (const int portion : portions) reward.heroes[Random::Take(pool)] += portion;
}

}  // namespace

std::vector<const HeroData*> ChestReward::ListHeroes() const {
    std::vector<const HeroData*> list;
    for (const auto& [hero, cards] : heroes) list.push_back(hero);
    std::ranges::stable_sort(list, std::greater(), [](const HeroData* hero) { return hero->tier->rarity; });
    return list;
}

const ChestData* ChestData::FromItemId(std::string_view itemId) {
    // Without a "_", find returns npos and substr keeps the whole id. Only the chest's id is
    // lowered, so `itemId` must already be in lower case.
    const std::string_view stem = itemId.substr(0, itemId.find('_'));
    for (const ChestData* chest : GameData::Instance().chests) {
        if (Lower(chest->id) == stem) return chest;
    }
    return nullptr;
}

std::string ChestData::GetName() const {
    return Tr("ChestData." + id);
}

std::string ChestData::ItemStem() const {
    return Lower(id);
}

ChestReward ChestData::Open() const {
    const Chests::OpenData table = Chests::Instance().GetData(*this);
    Reward reward;
    reward.gold = DrawBetween(table.goldMin, table.goldMax);
    reward.chips = DrawBetween(table.chipsMin, table.chipsMax);

    Tallies cards = DrawTallies(table);
    const Pool rarePool = PoolOf(Rarity::B);
    const Pool legendaryPool = PoolOf(Rarity::A);
    // std::exchange empties the tally as it moves it, so the total holds: 5 common and 2 rare
    // become 7 and 0. For legendaries this also keeps Random::Pick below from an empty pool.
    if (rarePool.empty()) cards.common += std::exchange(cards.rare, 0);
    if (legendaryPool.empty()) cards.common += std::exchange(cards.legendary, 0);

    for (int i = 0; i < cards.legendary; ++i) ++reward.heroes[Random::Pick(legendaryPool)];
    if (cards.rare > 0) {
        Deal(reward, cards.rare, DrawBetween(table.uniqueRareCardsMin, table.uniqueRareCardsMax), rarePool);
    }
    if (cards.common > 0) {
        // Heroes already in the reward count towards the unique total: if 5 is drawn and 2 are
        // present, 3 commons share the cards. Deal raises a result below 1 to 1.
        const int heroesLeft = DrawBetween(table.uniqueCardsMin, table.uniqueCardsMax) - Count(reward.heroes);
        Deal(reward, cards.common, heroesLeft, PoolOf(Rarity::C));
    }
    return reward;
}

void ChestData::Fields(Record& r) {
    r.Required("id", id)("name", name)("icon", icon);
    r("openAnimId", openAnimId)("openSound", openSound)("isHidden", isHidden);
}
