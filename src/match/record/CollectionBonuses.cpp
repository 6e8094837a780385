/*
 * Adds up hero collection bonuses by element. Each basic element is entered with 0 first, so one
 * without heroes still has an entry.
 */
#include "match/record/CollectionBonuses.h"

#include "core/GameData.h"
#include "core/UserData.h"

ElementBonuses SumCollectionBonuses(const std::vector<Hero*>& heroes) {
    ElementBonuses bonuses;
    for (const ElementData* element : GameData::Instance().elements) bonuses[element] = 0;
    for (const Hero* hero : heroes) bonuses[hero->Element()] += hero->CollectionBonus();
    return bonuses;
}

ElementBonuses SumOwnedCollectionBonuses() {
    return SumCollectionBonuses(UserData::Instance().AvailableHeroes());
}
