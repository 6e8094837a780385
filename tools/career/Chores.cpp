/*
 * Does what a player does outside matches by calling the game's rules directly, with
 * `ReturnToMenu` between steps to close the windows they open. `Collect` and `Improve` serve the
 * diligent player, `CollectFree` and `ImproveMarked` the newcomer. What is gathered and spent
 * lives in the game's singletons, so the order of steps decides what the later ones can afford.
 */
#include "career/Chores.h"

#include <algorithm>

#include "career/Bouts.h"
#include "core/UserData.h"
#include "core/player/UpgradePlan.h"
#include "engine/base/Math.h"
#include "heroes/freeagent/FreeAgent.h"
#include "playtest/Playtest.h"
#include "progression/afk/Afk.h"
#include "progression/road/Progress.h"
#include "progression/streak/RankStreak.h"
#include "progression/tower/Tower.h"
#include "seasonpass/HeroPass.h"
#include "seasonpass/notebook/Notebook.h"
#include "shop/Shop.h"
#include "shop/wheel/Reward28Days.h"
#include "story/dialogs/Dialog.h"
#include "story/dialogs/Replies.h"

namespace {

constexpr int LAST_FLOOR_DARED = Tower::SAFE_FLOOR_STEP;
constexpr int CHIPS_KEPT = 150;
constexpr const char* CHEST_BOUGHT = "chest3";

// A hero who cannot gain a level is judged by rank alone. A level that evolves the hero needs the
// evolution to be open and its chips at hand; an ordinary one needs gold.
bool CanPayNextStep(const Hero& hero) {
    if (!hero.CanUpgradeLevel()) return hero.CanUpgradeRank();
    return hero.WillEvolve() ? hero.CanEvolve() && hero.HasEvolveChips() : hero.HasUpgradeGold();
}

/// Strength gained for each piece of gold.
float ValueOfNextStep(const Hero* hero) {
    const UserData& user = UserData::Instance();
    // The added 1 keeps a free step from dividing by zero: 30 strength for 299 gold is worth 0.1,
    // for nothing 30.
    return static_cast<float>(user.NextLevelStrength(*hero) - user.Strength()) /
           static_cast<float>(UpgradePlan::NextLevel(*hero).costs.gold + 1);
}

// Gives the first response whose gifts can be paid. False means that nothing more can be said to
// this hero now, which is what ends the loop in `Chat`.
bool AnswerOnce(Hero& hero) {
    Dialog* dialog = Dialog::GetLastDialog(hero);
    if (!dialog || !dialog->CurrentRequest() || UserData::Instance().Replies() == 0) return false;
    for (const DialogData::Response& response : dialog->CurrentRequest()->responses) {
        if (!Replies::CanPayGifts(*dialog, response)) continue;
        Replies::Answer(hero, *dialog, response);
        return true;
    }
    return false;
}

/// Replies are scarce, so the heroes who wait for a chat to evolve come first.
void Chat() {
    std::vector<Hero*> heroes = UserData::Instance().AvailableHeroes();
    // Stable, so that within both groups the heroes keep the collection's order.
    std::stable_partition(heroes.begin(), heroes.end(),
                          [](const Hero* hero) { return hero->WillEvolve() && !hero->CanEvolve(); });
    for (Hero* hero : heroes) {
        while (AnswerOnce(*hero)) continue;
    }
}

void SpendKeys() {
    UserData& user = UserData::Instance();
    for (Hero* hero : user.AvailableHeroes()) {
        const int& keys = user.CKeys()[hero->Data().tier->rarity];
        const int missing = hero->Stage().GetCardsPrice(hero->RealLevel()) - hero->CardsCount();
        // All or nothing: a hero who lacks 6 cards is passed over with 5 keys and takes 6 keys
        // when they are there. With enough cards `missing` is zero or less, and the loop below
        // does nothing.
        if (missing > keys) continue;
        for (int i = 0; i < missing; ++i) UserData::Instance().UpgradeHeroWithCKey(*hero);
    }
}

/// What its card lights up for.
bool IsMarked(const Hero& hero) {
    return hero.CanUpgradeLevel() || hero.CanUpgradeRank();
}

int BuyMarkedLevels() {
    for (int bought = 0;; ++bought) {
        // The search starts over after each purchase, because it changes the gold. An early hero
        // therefore goes on buying until he is no longer marked or cannot pay.
        const std::vector<Hero*> heroes = UserData::Instance().AvailableHeroes();
        const auto ready =
            std::ranges::find_if(heroes, [](const Hero* hero) { return IsMarked(*hero) && CanPayNextStep(*hero); });
        if (ready == heroes.end()) return bought;
        UserData::Instance().UpgradeHero(**ready);
    }
}

int BuyLevels() {
    for (int bought = 0;; ++bought) {
        // Rebuilt for each purchase, since both the gold and the value of the next steps have
        // changed.
        std::vector<Hero*> ready = UserData::Instance().AvailableHeroes();
        std::erase_if(ready, [](const Hero* hero) { return !CanPayNextStep(*hero); });
        if (ready.empty()) return bought;
        UserData::Instance().UpgradeHero(*std::ranges::max(ready, {}, ValueOfNextStep));
    }
}

}  // namespace

void Chores::Collect() {
    // The chests come last, so that chips from the other chores count towards them. Tasks come
    // before the pass, so a step they make ready is taken in the same round.
    for (const auto chore : {&Chores::TakeDailyPrizes, &Chores::ClimbTower, &Chores::TakeTasks,
                             &Chores::TakePassRewards, &Chores::TakeDailyCards, &Chores::BuyChests}) {
        (this->*chore)();
        ReturnToMenu(test);
    }
}

int Chores::Improve() {
    int bought = BuyLevels();
    Chat();
    SpendKeys();
    // Chats can open an evolution and keys can fill up the cards, so there may be new levels to
    // buy with the gold left over.
    bought += BuyLevels();
    ReturnToMenu(test);
    return bought;
}

void Chores::CollectFree() {
    for (const auto chore : {&Chores::TakeDailyPrizes, &Chores::TakeTasks, &Chores::TakePassRewards}) {
        (this->*chore)();
        ReturnToMenu(test);
    }
}

int Chores::ImproveMarked() {
    Chat();
    const int bought = BuyMarkedLevels();
    ReturnToMenu(test);
    return bought;
}

void Chores::TakeDailyPrizes() {
    if (Afk& afk = Afk::Instance(); afk.CanPickup()) afk.Pickup();
    if (FreeAgent& agent = FreeAgent::Instance(); agent.IsActive() && agent.CanPickup()) {
        agent.Pickup();
        agent.GrantHeroIfDue();
    }
    if (Reward28Days& wheel = Reward28Days::Instance(); wheel.IsSpinAvailable() && !wheel.IsOver()) wheel.Spin();
    if (RankStreak& streak = UserData::Instance().GetRankStreak(); streak.CanCollectReward()) streak.GiveReward(1);
    Progress::Instance().CollectRewards();
}

void Chores::TakeDailyCards() {
    for (int slot = 0; slot < DataLeak::FREE_SLOTS + DataLeak::HERO_SLOTS; ++slot) {
        const std::optional<DataLeak> leak = DataLeak::InSlot(slot);
        // Cards are no use without the gold to spend them.
        if (leak && UserData::Instance().HasGold(2 * leak->price)) Shop::Instance().Purchases().TakeDataLeak(*leak);
    }
}

void Chores::TakeTasks() {
    Notebook& notebook = Notebook::Instance();
    // The temporary pointer shares ownership of the task until the call returns, even if taking it
    // removes it from the list.
    if (notebook.HasReward()) notebook.TakeTask(*std::shared_ptr(notebook.Tasks().front()));
    for (const auto& task : HeroPass::Instance().AllTasks()) {
        if (task->CanCollectReward()) HeroPass::Instance().TakeTask(*task);
    }
}

void Chores::TakePassRewards() {
    HeroPass& pass = HeroPass::Instance();
    // Activated before the walk over the steps, so that their premium rewards are collected in
    // this same visit.
    if (!pass.IsPremium() && UserData::Instance().HeroPassTickets() > 0) {
        pass.Activate();
        ReturnToMenu(test);
    }
    for (const HeroPassStep& step : pass.Data().steps) {
        for (const bool isPremium : {false, true}) {
            if (!step.IsReady() || step.IsCollected(isPremium) || (isPremium && !pass.IsPremium())) continue;
            pass.CollectStepReward(step, isPremium);
            ReturnToMenu(test);
        }
    }
    if (pass.HasReward()) pass.CollectLastReward();
}

void Chores::ClimbTower() {
    Tower& tower = Tower::Instance();
    if (!tower.HasFreeStart()) return;
    tower.TakeFreeStart();
    tower.Restart();
    for (int floor = 1; floor <= LAST_FLOOR_DARED; ++floor) {
        const TowerReward card = tower.GetRewards(floor).at(random.Range(0, Tower::CARDS_COUNT));
        // One monster loses everything gathered on the way up, and the climb ends there without a
        // grant.
        if (card.IsMonster()) return tower.ForfeitTotalReward();
        tower.TotalReward().Append(card);
    }
    tower.GrantTotalReward();
}

void Chores::BuyChests() {
    const ShopData::Chest& offer = *Shop::Instance().FindChest(CHEST_BOUGHT);
    // With 150 chips kept, a chest for 300 is bought from 450 on. A refused purchase must end the
    // loop too, as the chips would stay the same and it would never stop.
    while (UserData::Instance().HasChips(offer.PriceChips() + CHIPS_KEPT) &&
           Shop::Instance().Purchases().BuyChest(offer, Currency::Type::CHIPS, false, {})) {
        ReturnToMenu(test);
    }
}
