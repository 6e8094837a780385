/*
 * Hands the answers of the login to the parts of the game that own them. Title data brings rules,
 * the catalog fills the shop and chests, the inventory sets balances, and user data restores saved
 * state. Most JSON records pass through a `TextReader` made by `RulesOf` or `StateOf`, which
 * differ only in the owner's method they call. A `RecordError` is left to the caller, which can
 * run the whole step again, so the readers have to accept being called more than once.
 */
#include "core/net/LoginData.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/TitleData.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "core/net/StoredText.h"
#include "core/player/Achievements.h"
#include "engine/base/Record.h"
#include "engine/run/Application.h"
#include "heroes/chests/Chests.h"
#include "heroes/freeagent/FreeAgent.h"
#include "heroes/personalization/Personalization.h"
#include "match/record/Statistics.h"
#include "matchflow/events/Trials.h"
#include "matchflow/tutorial/Tutorial.h"
#include "progression/afk/Afk.h"
#include "progression/boards/Leaderboard.h"
#include "progression/boards/PartyLeaderboard.h"
#include "progression/league/League.h"
#include "progression/road/Progress.h"
#include "progression/streak/RankStreak.h"
#include "progression/tower/Tower.h"
#include "seasonpass/HeroPass.h"
#include "seasonpass/notebook/Notebook.h"
#include "shop/Shop.h"
#include "shop/wheel/Reward28Days.h"
#include "story/campaign/PvE.h"

namespace {

using Type = Currency::Type;

constexpr int MEDALS_PER_CHIP = 10;

template <class Owner>
TextReader RulesOf(Owner& owner) {
    // Captures the owner by reference, so it must outlive the reader; the owners passed in this
    // code are reached through singletons.
    return [&owner](const std::string& json) { owner.InitTitleData(json); };
}

template <class Owner>
TextReader StateOf(Owner& owner) {
    return [&owner](const std::string& json) { owner.Init(json); };
}

// Works on its own copy, so the caller's list stays whole and can be filtered again by another
// tag. The remaining items keep their order.
std::vector<CatalogItem> Tagged(std::vector<CatalogItem> items, const std::string& tag) {
    std::erase_if(items, [&](const CatalogItem& item) { return !item.HasTag(tag); });
    return items;
}

/// Medals last only until the next login, which turns them into chips.
void ConvertMedals(int medals) {
    // Integer division drops the remainder: 37 medals give 3 chips, yet all 37 are subtracted
    // below, so the other 7 are not carried over.
    UserData::Instance().Grant(Type::CHIPS, medals / MEDALS_PER_CHIP);
    Net::Instance().RequestSubtractCurrency(Type::MEDALS, medals);
}

void GrantCurrency(const std::string& code, int balance) {
    UserData& user = UserData::Instance();
    const Type type = Currency::GetType(code);
    // Balances are set, not added, so reading the same inventory again does not count it twice.
    // Codes not handled here are passed over; medals are dealt with in `OnUserInventory`.
    if (type == Type::CHIPS || type == Type::GOLD) user.SetBalance(type, balance);
    if (type == Type::MOJO) user.SetMojo(balance);
}

void GrantItem(const ItemInstance& item) {
    UserData& user = UserData::Instance();
    const GameData& game = GameData::Instance();
    const std::string& id = item.itemId;
    // An item without a number of uses counts as 0. That does not matter for the entries that
    // ignore `count`, such as the one that opens all scenes.
    const int count = item.remainingUses.value_or(0);

    for (const Type type : {Type::CUPS, Type::CAKES, Type::HERO_POINTS, Type::TICKETS_HEROPASS, Type::TICKETS_ARENA,
                            Type::NANOFIBER, Type::REPLIES, Type::TRIAL_SPINS}) {
        if (id == Currency::GetItemId(type)) user.SetBalance(type, count);
    }
    // `keys` is a reference into the player's own map, so the assignment changes the stored count.
    // Only rarities already in that map can receive one.
    for (auto& [rarity, keys] : user.CKeys()) {
        if (id == game.Tier(rarity).ckeyItemId) keys = count;
    }
    // A gift not yet in the map is added by the index operator; an id that is no gift gives null
    // and is skipped.
    if (const GiftData* gift = game.FindGift(id)) user.Gifts()[gift] = count;
    if (id == ItemIds::PROGRESS) Progress::Instance().SetValue(count);
    if (id == ItemIds::FADS) user.SetFadsEndTime(item.expiration.value_or(DateTime()));
    if (id == ItemIds::ALL_SCENES) user.SetIsAllScenesOpen(true);
    if (id == ItemIds::TRIAL_ENERGY) Trials::Instance().SetEnergy(count);
    if (id == ItemIds::PVE_ENERGY) PvE::Instance().SetEnergy(count);
}

// Ties a key of the user data to its reader. `isRequired` chooses between `ReadRequired` and
// `ReadOptional`.
struct UserRecord {
    std::string key;
    TextReader reader;
    bool isRequired = false;
};

// The order of this list is the order of reading, so a record that relies on another belongs after
// it. A new saved record needs an entry here, both to be read at login and to be tracked in
// `unreadKeys`.
std::vector<UserRecord> UserRecords() {
    UserData& user = UserData::Instance();
    return {
        {"tutorial", StateOf(Tutorial::Instance())},
        {"trials", StateOf(Trials::Instance())},
        {.key = "common", .reader = StateOf(user), .isRequired = true},
        {"replies", [&user](const std::string& json) { user.InitReplies(json); }},
        {"rankStreak", StateOf(user.GetRankStreak())},
        {"shop", StateOf(Shop::Instance())},
        {.key = "statistics", .reader = StateOf(Statistics::Instance()), .isRequired = true},
        {.key = "settings", .reader = StateOf(user.settings), .isRequired = true},
        {"heroPass", StateOf(HeroPass::Instance())},
        {"pve", StateOf(PvE::Instance())},
        {"reward28days", StateOf(Reward28Days::Instance())},
        {"leaderboard", StateOf(Leaderboard::Instance())},
        {"partyLeaderboard", StateOf(PartyLeaderboard::Instance())},
        {"tower", StateOf(Tower::Instance())},
        {"notebook", StateOf(Notebook::Instance())},
        {"progress", StateOf(Progress::Instance())},
        {"afk", StateOf(Afk::Instance())},
        {"freeAgent", StateOf(FreeAgent::Instance())},
        {"personalization", StateOf(Personalization::Instance())},
        {"achievements", StateOf(Achievements::Instance())},
        {"league", StateOf(League::Instance())},
    };
}

}  // namespace

bool LoginData::IsVersionSupported(const BackendData& titleData) {
    TitleData::Config config;
    ReadRequired(titleData, "config", [&](const std::string& json) { config = FromJson<TitleData::Config>(json); });
    // The running version must equal one of the listed versions exactly; no ranges are compared,
    // and an empty list supports nothing.
    return std::ranges::count(config.versions, Application::Version()) > 0;
}

// A record that fails ends the run here: owners before it already have their new rules, those
// after it do not. A retry starts again from the first record.
void LoginData::OnTitleData(const BackendData& titleData) {
    ReadRequired(titleData, "rankStreak", RulesOf(UserData::Instance().GetRankStreak()));
    ReadRequired(titleData, "tower", RulesOf(Tower::Instance()));
    Trials::Instance().Init(titleData);
    ReadRequired(titleData, "heropass", RulesOf(HeroPass::Instance()));
    ReadRequired(titleData, "pve", RulesOf(PvE::Instance()));
    ReadRequired(titleData, "reward28", RulesOf(Reward28Days::Instance()));
    ReadRequired(titleData, "notebook", RulesOf(Notebook::Instance()));
    TitleData::Instance().Init(titleData);
    // `StateOf` only means that the offer is parsed by its `Init`; the record is still title data
    // and not the player's saved state.
    ReadRequired(titleData, "personalOffer", StateOf(Shop::Instance().GetPersonalOffer()));
    ReadRequired(titleData, "progress2", RulesOf(Progress::Instance()));
    ReadRequired(titleData, "afk", RulesOf(Afk::Instance()));
    ReadRequired(titleData, "personalization", RulesOf(Personalization::Instance()));
    ReadRequired(titleData, "leagues", RulesOf(League::Instance()));
    ReadRequired(titleData, "leagueCalendar", [](const std::string& json) { League::Instance().InitCalendar(json); });
}

void LoginData::OnCatalogItems(const std::vector<CatalogItem>& items) {
    // The shop gets the full catalog, before its chests are checked; the chests and the 28-day
    // reward each get only the items with their tag.
    Shop::Instance().InitItems(items);
    Shop::Instance().RequireKnownChests();
    Chests::Instance().Init(Tagged(items, "chest"));
    Reward28Days::Instance().InitItems(Tagged(items, "kenshi"));
}

void LoginData::OnUserInventory(const Inventory& inventory) {
    OnBalances(inventory);
    // After the chips balance, which would otherwise overwrite what the medals bring.
    const auto medals = inventory.virtualCurrency.find(Currency::GetCode(Type::MEDALS));
    if (medals != inventory.virtualCurrency.end()) ConvertMedals(medals->second);
}

// Kept apart from the medals so that balances can be read back after a failed change without
// another conversion.
void LoginData::OnBalances(const Inventory& inventory) {
    for (const auto& [code, balance] : inventory.virtualCurrency) GrantCurrency(code, balance);
    for (const ItemInstance& item : inventory.items) GrantItem(item);
}

void LoginData::OnUserData(const BackendData& userData, std::set<std::string>& unreadKeys) {
    const auto records = UserRecords();
    unreadKeys.clear();
    // All keys are entered before the first reader runs, so a reader that saves something finds
    // the later records already marked as unread.
    for (const UserRecord& record : records) unreadKeys.insert(record.key);
    for (const UserRecord& record : records) {
        // A reader may save its own record, once it has parsed it.
        unreadKeys.erase(record.key);
        try {
            (record.isRequired ? ReadRequired : ReadOptional)(userData, record.key, record.reader);
        } catch (const RecordError&) {
            // The key was taken out before reading, so a failure has to put it back. If `common`,
            // the third of 21, fails, `tutorial` and `trials` are out of the set and the other 19
            // keys remain.
            unreadKeys.insert(record.key);
            throw;
        }
    }
    // Reached only when no record has failed, so the dialogs are checked against fully restored
    // state. The heroes must already be loaded, or there is nothing to check.
    for (Hero* hero : UserData::Instance().Heroes()) hero->CheckDialogs();
}
