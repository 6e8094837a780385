// The operations of UserData that find, add, upgrade and dress the player's heroes.

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/player/UpgradePlan.h"
#include "core/services/SfxPlayer.h"
#include "engine/base/Math.h"
#include "seasonpass/notebook/Notebook.h"
#include "shop/wheel/Reward28Days.h"

namespace {

/// So many upgrades within so many hours earn a few matches of elevated accuracy.
constexpr int UPGRADES_TO_ELEVATE = 10;
constexpr int UPGRADE_WINDOW_HOURS = 12;

}  // namespace

// Searches every hero in the list, available or not, and gives null for an unknown id.
Hero* UserData::FindHero(std::string_view id) const {
    const auto hero = std::ranges::find(heroes, id, &Hero::Id);
    return hero == heroes.end() ? nullptr : *hero;
}

// Filters a copy, so `heroes` keeps its members and order. The pointers still belong to
// `ownedHeroes`.
std::vector<Hero*> UserData::AvailableHeroes() const {
    std::vector<Hero*> owned = heroes;
    std::erase_if(owned, [](const Hero* hero) { return !hero->IsAvailable(); });
    return owned;
}

Hero* UserData::FindAvailableHero(std::string_view id) const {
    Hero* hero = FindHero(id);
    return hero && hero->IsAvailable() ? hero : nullptr;
}

Hero& UserData::AppendHero(std::unique_ptr<Hero> hero) {
    // The raw pointer is taken before the move on the next line empties `hero`. `heroes` serves
    // lookups and `ownedHeroes` keeps the object alive, so both must gain the hero together.
    heroes.push_back(hero.get());
    return *ownedHeroes.emplace_back(std::move(hero));
}

// `level` matters only for a hero who has to be created; one already in the list keeps the level
// it has.
Hero& UserData::FindOrAppendHero(const HeroData& heroData, int level) {
    Hero* hero = FindHero(heroData.Id());
    return hero ? *hero : AppendHero(std::make_unique<Hero>(heroData, level));
}

void UserData::ClearHeroes() {
    // The lists of plain pointers are emptied before the owners, so none of them is left pointing
    // at a destroyed hero.
    hands.clear();
    heroes.clear();
    ownedHeroes.clear();
}

void UserData::ReplaceHandCard(const Hero& handHero, Hero& newHero) {
    auto& hand = hands.at(handIdx);
    // The slot is found by address, not by id. If the hero is not in the current hand, the hand
    // stays as it is, but listeners are still told.
    if (const auto slot = std::ranges::find(hand, &handHero); slot != hand.end()) *slot = &newHero;
    onSquadChange();
}

void UserData::SetCurrentHandSet(int idx) {
    handIdx = idx;
    onSquadChange();
}

// Adds the element bonuses of the hand to the collection bonuses of all available heroes, then
// multiplies and rounds. An available hero in the hand therefore counts in both sums. With 200
// from the hand, 50 from the collection and a modifier of 1.5, the result is 375. Passing
// `levelledUp` previews the strength with that hero one level higher; null gives the present
// strength.
int UserData::SquadStrength(const Hero* levelledUp) const {
    const GameData& game = GameData::Instance();
    const auto isLevelledUp = [&](const Hero* hero) { return levelledUp && hero->Id() == levelledUp->Id(); };
    float sum = 0;
    float modifier = 1;
    for (const Hero* hero : Hand()) {
        sum += isLevelledUp(hero) ? hero->NextLevelElementBonus() : hero->ElementBonus();
        if (&hero->Data() == game.colorModifierBonusHero && hero->IsAvailable()) modifier = game.colorModifierBonus;
    }
    for (const Hero* hero : heroes) {
        if (hero->IsAvailable()) sum += isLevelledUp(hero) ? hero->NextLevelCollectionBonus() : hero->CollectionBonus();
    }
    return RoundToInt(sum * modifier);
}

// Adds cards to a hero, creating it first if needed. Null data is ignored, so a reward without a
// hero can be passed straight in.
void UserData::AddHero(const HeroData* heroData, int level, int count, bool sendToServer) {
    if (!heroData) return;
    // Must be asked before FindOrAppendHero, after which the hero is found in either case.
    const bool isNew = !FindHero(heroData->Id());
    Hero& hero = FindOrAppendHero(*heroData, level);
    hero.SetCardsCount(hero.CardsCount() + count);
    // A level is raised but not lowered: a hero at 7 who is granted level 0 stays at 7.
    hero.SetRealLevel(std::max(hero.RealLevel(), level));
    hero.CheckDialogs();
    if (!sendToServer) return;
    // A new hero is sent with the cards already on it, so the separate card request is for known
    // heroes.
    if (isNew) return Net::Instance().RequestAddHero(hero);
    Net::Instance().RequestAddHeroCards(hero, count);
    hero.Save({HeroRecord::DATA, HeroRecord::DIALOGS, HeroRecord::LEVEL, HeroRecord::SCENES});
}

void UserData::UpgradeHero(Hero& hero) {
    UpgradeCosts costs;
    if (hero.CanUpgradeLevel()) {
        costs = UpgradePlan::NextLevel(hero).costs;
        BuyLevels(hero, 1, costs);
    } else if (hero.CanUpgradeRank()) {
        // The rank is read before its offset moves on, so price and level come from the rank being
        // left. A rank step costs cards alone, without gold or chips.
        const TierData& oldRank = hero.Rank();
        costs.cards = oldRank.rankUpgradeCards;
        hero.SetRealLevel(oldRank.rankUpgradeLevel);
        hero.SetCardsCount(hero.CardsCount() - costs.cards);
        hero.SetRankOffset(hero.RankOffset() + 1);
    }
    Net::Instance().RequestUpgradeHero(hero, costs);
    UpdateHeroUpgradeCount();
    onSquadChange();
}

// Books the affordable levels as one purchase: one summed cost, one request and one sound, however
// many levels it covers.
void UserData::UpgradeHeroMax(Hero& hero) {
    const UpgradePlan plan = UpgradePlan::Affordable(hero);
    BuyLevels(hero, plan.levels, plan.costs);
    Net::Instance().RequestUpgradeHero(hero, plan.costs);
    onSquadChange();
}

// Checks no balance itself, so the caller must know that the costs can be met. Gold or chips at
// zero are skipped, as a step costs either chips or gold and cards.
void UserData::BuyLevels(Hero& hero, int levels, const UpgradeCosts& costs) {
    if (costs.gold > 0) AddBalance(Currency::Type::GOLD, -costs.gold);
    if (costs.chips > 0) AddBalance(Currency::Type::CHIPS, -costs.chips);
    hero.SetCardsCount(hero.CardsCount() - costs.cards);
    hero.SetRealLevel(hero.RealLevel() + levels);
    hero.AddDialogs();
    Notebook::Instance().UpdateLevelTask();
    SfxPlayer::Instance().PlayUpgradeHero();
}

void UserData::UpdateHeroUpgradeCount() {
    auto& counter = heroUpgradesToElevatedCounter;
    // A missing or finished counter is replaced before the update below, so the upgrade at hand
    // goes to the new one, whose window runs from now.
    if (!counter || counter->IsDone())
        counter = TimedCounter{UPGRADES_TO_ELEVATE, Time().AddHours(UPGRADE_WINDOW_HOURS)};
    counter->Update([this] { elevatedAccuracyCount += ELEVATED_MATCHES; });
}

void UserData::UpgradeHeroWithCKey(Hero& hero) {
    int& keys = ckeys[hero.Data().tier->rarity];
    if (keys == 0) return;
    --keys;
    hero.SetCardsCount(hero.CardsCount() + 1);
    // Costs are amounts taken away, so -1 card stands for the one card gained in exchange for the
    // key.
    Net::Instance().RequestUpgradeHero(hero, {.cards = -1, .ckeys = 1});
}

void UserData::AddFreeSkin(const SkinData& skinData) {
    // The skin is added once the backend has named the item instance; without an id nothing
    // changes. `skinData` is captured by reference and must outlive the request.
    Net::Instance().RequestAddItem(skinData.ItemId(), 1, [this, &skinData](const auto& itemInstanceId) {
        if (itemInstanceId) OnSkinAdd(skinData, *itemInstanceId);
    });
}

void UserData::OnSkinAdd(const SkinData& skinData, const std::string& itemInstanceId) {
    if (Hero* owner = FindHero(skinData.hero->Id())) return AddSkinToHero(*owner, skinData, itemInstanceId);
    Hero& hero = FindOrAppendHero(*skinData.hero, 0);
    // The skin waits until the backend has answered for its hero, since the item is then moved to
    // that hero. The id is copied because the parameter is gone by then, while the hero keeps its
    // address when `ownedHeroes` grows.
    Net::Instance().RequestAddHero(
        hero, [this, &hero, &skinData, itemInstanceId] { AddSkinToHero(hero, skinData, itemInstanceId); });
}

void UserData::AddSkinToHero(Hero& hero, const SkinData& skinData, const std::string& itemInstanceId) {
    hero.Skins().push_back(&skinData);
    hero.SetSkin(&skinData);
    Net::Instance().RequestMoveItemToHero(hero, itemInstanceId);
    // The id of the worn skin is part of the "data" record, so that part alone is saved.
    hero.Save({HeroRecord::DATA});
    SfxPlayer::Instance().PlayPurchase();
}

void UserData::Apply28DaysReward(const WheelReward& reward) {
    Grant(Currency::Type::GOLD, reward.gold);
    Grant(Currency::Type::CHIPS, reward.chips);
    Grant(Currency::Type::TICKETS_HEROPASS, reward.tickets);
    GrantKeys(TierData::Rarity::A, reward.ckeys_a);
    GrantKeys(TierData::Rarity::B, reward.ckeys_b);
    GrantKeys(TierData::Rarity::C, reward.ckeys_c);
    if (reward.skin) AddFreeSkin(*reward.skin);
}
