/*
 * Turns an item into the reward behind one card, and adds such rewards up. The constructor puts
 * the amount into the field that matches the type and picks the icon; hero and key types go
 * through SetHeroCards and SetKeys. Append merges a card into a sum, which has no item of its own,
 * so Count() stays 0 there.
 */
#include "progression/tower/TowerReward.h"

#include <array>

#include "core/GameData.h"
#include "core/services/Extensions.h"
#include "engine/base/Record.h"

namespace {

using Rarity = TierData::Rarity;

/// The title data's names of the types, in their order. The ticket and the robot come only from the floor's rules.
constexpr std::array TYPE_NAMES{
    "gold", "chips", "fiber", "heroCommon", "heroRare", "heroLegendary", "cKeyCommon", "cKeyRare", "cKeyLegendary",
};

}  // namespace

void TowerReward::Item::Fields(Record& r) {
    std::string typeName;
    r("type", typeName)("count", count);
    const auto name = std::ranges::find(TYPE_NAMES, typeName);
    // The position in TYPE_NAMES is the enum value, so both must keep the same order: "heroRare"
    // is at 4, which is HERO_RARE. An unknown name becomes gold and keeps its count.
    type = name == TYPE_NAMES.end() ? Type::GOLD : static_cast<Type>(name - TYPE_NAMES.begin());
}

// rewardsItem is set before the body runs, because SetHeroCards and SetKeys read the amount
// through Count().
TowerReward::TowerReward(Item item) : rewardsItem(item) {
    switch (item.type) {
        case Type::GOLD:
            gold = item.count;
            icon = "icons/gold";
            break;
        case Type::CHIPS:
            chips = item.count;
            icon = "icons/chips";
            break;
        case Type::FIBER:
            fiber = item.count;
            icon = "icons/nanofiber";
            break;
        case Type::HERO_COMMON: SetHeroCards(Rarity::C); break;
        case Type::HERO_RARE: SetHeroCards(Rarity::B); break;
        case Type::HERO_LEGENDARY: SetHeroCards(Rarity::A); break;
        case Type::CKEY_COMMON: SetKeys(Rarity::C); break;
        case Type::CKEY_RARE: SetKeys(Rarity::B); break;
        case Type::CKEY_LEGENDARY: SetKeys(Rarity::A); break;
        case Type::TICKET:
            // Replaces the amount the floor had worked out: a ticket card always holds one.
            tickets = rewardsItem->count = 1;
            icon = "icons/ticketsHeroPass";
            break;
        case Type::MONSTER:
            rewardsItem->count = 0;
            icon = "heroes/Sentry/base/icon";
            break;
    }
}

void TowerReward::SetHeroCards(Rarity rarity) {
    std::vector<const HeroData*> candidates = GameData::Instance().heroes;
    std::erase_if(candidates, [=](const HeroData* hero) { return hero->tier->rarity != rarity; });
    // Without a hero of this rarity the card stays empty and has no icon.
    if (candidates.empty()) return;
    const HeroData* hero = Random::Pick(candidates);
    // The whole amount goes to the one hero drawn, not spread over several.
    heroes[hero] = Count();
    icon = hero->cardIcon;
}

void TowerReward::SetKeys(Rarity rarity) {
    cKeys[rarity] = Count();
    icon = GameData::Instance().Tier(rarity).towerCardIcon;
}

// Adds up across heroes: 3 cards of one and 2 of another in the same tier give 5.
int TowerReward::CardsOf(Rarity rarity) const {
    int total = 0;
    for (const auto& [hero, count] : heroes) {
        if (hero->tier->rarity == rarity) total += count;
    }
    return total;
}

// The item and the icon of the other reward are left out, so a sum never passes for a chips or
// robot card.
void TowerReward::Append(const TowerReward& other) {
    gold += other.gold;
    chips += other.chips;
    fiber += other.fiber;
    tickets += other.tickets;
    Extensions::Append(heroes, other.heroes);
    Extensions::Append(cKeys, other.cKeys);
}
