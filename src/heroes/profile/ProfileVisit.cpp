#include "heroes/profile/ProfileVisit.h"

#include "core/UserData.h"

namespace {

UpgradeCosts Holdings(const Hero& hero) {
    UserData& user = UserData::Instance();
    return {user.Gold(), user.Chips(), hero.CardsCount(), user.CKeys()[hero.Data().tier->rarity]};
}

}  // namespace

void ProfileVisit::Upgrade(Hero& hero) {
    Pay(hero, [&] { UserData::Instance().UpgradeHero(hero); });
}

void ProfileVisit::TurnKeyIntoCard(Hero& hero) {
    Pay(hero, [&] { UserData::Instance().UpgradeHeroWithCKey(hero); });
}

// Each step is measured by itself, because purchases made between the steps are reported by whoever made them.
void ProfileVisit::Pay(Hero& hero, const Action& step) {
    const UpgradeCosts before = Holdings(hero);
    step();
    const UpgradeCosts after = Holdings(hero);
    spent.gold += before.gold - after.gold;
    spent.chips += before.chips - after.chips;
    spent.cards += before.cards - after.cards;
    spent.ckeys += before.ckeys - after.ckeys;
    needHeroUpgrade = true;
}

void ProfileVisit::Report(const Hero& hero) {
    // The upgrade request carries the "data" record, and with it the skin.
    if (needHeroUpgrade) {
        Net::Instance().RequestUpgradeHero(hero, spent);
    } else if (needHeroUpdate) {
        hero.Save({HeroRecord::DATA});
    }
    *this = {};
}
