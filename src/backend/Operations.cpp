/*
 * Maps the names that clients send to the functions that serve them, through three tables fixed at
 * compile time: client operations, constants and cloud functions. A lookup scans one table and
 * hands back a function pointer or a table entry, or null for an unknown name, and leaves the call
 * to whoever asked. The tables are separate name spaces, so a cloud function's name is not found
 * as a client operation. The list of all names is built from the same tables, so a new entry
 * appears there without further work.
 */
#include "backend/Operations.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "backend/contest/Boards.h"
#include "backend/contest/Ghosts.h"
#include "backend/contest/Jackpot.h"
#include "backend/contest/Leagues.h"
#include "backend/player/Account.h"
#include "backend/player/Economy.h"
#include "backend/player/Heroes.h"

namespace backend {
namespace {

struct Entry {
    std::string_view name;
    Operation operation;
};

constexpr Entry CLIENT_OPERATIONS[] = {
    {"GetTime", GetTime},
    {"GetAccountInfo", GetAccountInfo},
    {"UpdateUserTitleDisplayName", UpdateUserTitleDisplayName},
    {"GetUserData", GetUserData},
    {"UpdateUserData", UpdateUserData},
    {"GetUserInventory", GetUserInventory},
    {"PurchaseItem", PurchaseItem},
    {"UnlockContainerInstance", UnlockContainerInstance},
    {"GetAllUsersCharacters", GetAllUsersCharacters},
    {"GetCharacterData", GetCharacterData},
    {"UpdateCharacterData", UpdateCharacterData},
    {"GetCharacterInventory", GetCharacterInventory},
};

struct ConstantEntry {
    std::string_view name;
    Constant constant;
};

// A null check means that any parameters are accepted, so it has to be tested before it is called.
constexpr ConstantEntry CLIENT_CONSTANTS[] = {
    {"GetTitleData", {nullptr, GetTitleData}},
    {"GetCatalogItems", {RequireOurCatalog, GetCatalogItems}},
};

// Names are matched exactly, case included, so `setTag` is found and `SetTag` is not. A name need
// not equal its function's: `InitLeague` and `UpdateLeague` run the same one. `OnlyReads` judges
// by the prefixes Get, Request and Is, so a function that writes must not be given a name that
// starts with one of them.
constexpr Entry CLOUD_FUNCTIONS[] = {
    {"MigrateUserData", MigrateUserData},
    {"IsPrereg", IsPrereg},
    {"setTag", SetTag},
    {"AddItem", AddItem},
    {"ConsumeItem", ConsumeItem},
    {"UpdateItemData", UpdateItemData},
    {"AddUserCurrency", AddUserCurrency},
    {"SubtractUserCurrency", SubtractUserCurrency},
    {"AddHero", AddHero},
    {"UpgradeHero", UpgradeHero},
    {"AddHeroCards", AddHeroCards},
    {"MoveItemToHero", MoveItemToHero},
    {"RequestLog2", RequestLog},
    {"RequestEasyLog", RequestEasyLog},
    {"RequestPvELog", RequestPvELog},
    {"SendLog", SendLog},
    {"UploadLogs", UploadLogs},
    {"GetLeaderboard", GetLeaderboard},
    {"UpdateLeaderboard", UpdateLeaderboard},
    {"GetPartyLeaderboard", GetPartyLeaderboard},
    {"UpdatePartyLeaderboard", UpdatePartyLeaderboard},
    {"InitLeague", UpdateLeague},
    {"UpdateLeague", UpdateLeague},
    {"CollectLeagueReward", CollectLeagueReward},
    {"GetTowerJackpot", GetTowerJackpot},
    {"AddTowerJackpot", AddTowerJackpot},
    {"TryTowerJackpot", TryTowerJackpot},
};

Operation Find(std::span<const Entry> table, std::string_view name) {
    const auto entry = std::ranges::find(table, name, &Entry::name);
    return entry == table.end() ? nullptr : entry->operation;
}

}  // namespace

Operation FindClientOperation(std::string_view name) {
    return Find(CLIENT_OPERATIONS, name);
}

// The pointer leads into the static table, so it stays valid while the program runs and the caller
// does not free it.
const Constant* FindClientConstant(std::string_view name) {
    const auto entry = std::ranges::find(CLIENT_CONSTANTS, name, &ConstantEntry::name);
    return entry == std::end(CLIENT_CONSTANTS) ? nullptr : &entry->constant;
}

Operation FindCloudFunction(std::string_view name) {
    return Find(CLOUD_FUNCTIONS, name);
}

// The views point at string literals and so outlive the vector. They come in table order, not
// sorted.
std::vector<std::string_view> OperationNames() {
    std::vector<std::string_view> names;
    std::ranges::transform(CLIENT_OPERATIONS, std::back_inserter(names), &Entry::name);
    std::ranges::transform(CLIENT_CONSTANTS, std::back_inserter(names), &ConstantEntry::name);
    std::ranges::transform(CLOUD_FUNCTIONS, std::back_inserter(names), &Entry::name);
    return names;
}

}  // namespace backend
