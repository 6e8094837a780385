/*
 * Each row reads its own number from the hero and shows the gain of the next level beside it; the
 * page merely passes the hero on to the rows found below it.
 */
#include "heroes/profile/ui/UIProfileStat.h"

#include "core/player/Hero.h"

REGISTER_NODE(UIProfileStat);
REGISTER_NODE(UIProfileStatsPage);

void UIProfileStat::Configure(Attributes& attributes) {
    Node::Configure(attributes);
    // The names follow the order of the values in Stat; keep both lists in step.
    attributes("stat", stat, {"ccm", "scm", "epm", "eps", "cost", "speed"});
}

float UIProfileStat::GetValue(const Hero& hero) const {
    switch (stat) {
        case Stat::CCM: return hero.CollectionBonus();
        case Stat::SCM: return hero.ElementBonus();
        case Stat::EPM: return hero.EnergyPerMatch();
        case Stat::EPS: return hero.EnergyPerSecond();
        case Stat::COST: return hero.MaxEnergy();
        // Speed has no number here and is shown through SpeedText.
        case Stat::SPEED: break;
    }
    return 0;
}

float UIProfileStat::GetUpgradeValue(const Hero& hero) const {
    if (stat == Stat::CCM) return hero.NextLevelCollectionBonus();
    // Only CCM and SCM have a next-level value; the rest return the present one, and so show a
    // gain of +0.
    return stat == Stat::SCM ? hero.NextLevelElementBonus() : GetValue(hero);
}

void UIProfileStat::Refresh(const Hero& hero) {
    const int now = RoundToInt(GetValue(hero));
    value.SetText(stat == Stat::SPEED ? hero.SpeedText() : std::to_string(now));
    upgradeValue.SetActive(stat != Stat::SPEED && hero.IsAvailable() && !hero.IsMaxLevel());
    // Both values are rounded before the subtraction, so the gain fits the number shown: 10.4 to
    // 11.6 reads as 10 and +2.
    upgradeValue.SetText(Format("{:+}", RoundToInt(GetUpgradeValue(hero)) - now));
}

void UIProfileStatsPage::Refresh(const Hero& hero) {
    for (UIProfileStat* row : FindAll<UIProfileStat>()) row->Refresh(hero);
}
