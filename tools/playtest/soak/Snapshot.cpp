/*
 * Records the player's state as flat pairs of path and JSON text, so that a snapshot can be
 * compared value by value with one taken after a reload. The constructor gathers the state through
 * `Add`, and `LossesIn` lists the differences that a reload does not explain. The names given to
 * `Add` begin the paths, and the lists of exceptions match against them, so both must change
 * together.
 */
#include "playtest/soak/Snapshot.h"

#include <nlohmann/json.hpp>

#include "core/UserData.h"
#include "core/player/Achievements.h"
#include "core/player/HeroSaveData.h"
#include "engine/base/Format.h"
#include "engine/base/Record.h"
#include "heroes/freeagent/FreeAgent.h"
#include "heroes/personalization/Personalization.h"
#include "match/record/Statistics.h"
#include "matchflow/events/Trials.h"
#include "matchflow/tutorial/Tutorial.h"
#include "playtest/Inspect.h"
#include "progression/afk/Afk.h"
#include "progression/boards/Leaderboard.h"
#include "progression/boards/PartyLeaderboard.h"
#include "progression/league/League.h"
#include "progression/road/Progress.h"
#include "progression/streak/RankStreak.h"
#include "progression/tower/Tower.h"
#include "seasonpass/HeroPassSaveData.h"
#include "seasonpass/notebook/Notebook.h"
#include "shop/ShopSaveData.h"
#include "shop/wheel/Reward28Days.h"
#include "story/campaign/PvE.h"
#include "story/dialogs/Dialog.h"

namespace {

using Json = nlohmann::json;

constexpr int MEDALS_PER_CHIP = 10;

constexpr std::pair<const char*, std::string (*)()> RECORDS[] = {
    {"common", CommonSaveData::Serialize},
    {"tutorial", TutorialSaveData::Serialize},
    {"trials", TrialsSaveData::Serialize},
    {"rankStreak", RankStreakSaveData::Serialize},
    {"shop", ShopSaveData::Serialize},
    {"heroPass", HeroPassSaveData::Serialize},
    {"pve", PvESaveData::Serialize},
    {"reward28days", Reward28DaysSaveData::Serialize},
    {"tower", TowerSaveData::Serialize},
    {"notebook", NotebookSaveData::Serialize},
    {"progress", ProgressSaveData::Serialize},
    {"afk", AfkSaveData::Serialize},
    {"freeAgent", FreeAgentSaveData::Serialize},
    {"personalization", PersonalizationSaveData::Serialize},
    {"league", LeagueSaveData::Serialize},
    {"achievements", AchievementsSaveData::Serialize},
    {"settings", [] { return UserData::Instance().settings.Serialize(); }},
};

/// Parts of the paths that a login sets.
constexpr std::string_view SET_BY_LOGIN[] = {"common/exitTime", "common/chipsDicount", "afk/checkTime",
                                             "achievements/lastLoginTime", "achievements/daysInRow"};
/// Bookkeeping that is worth no request of its own, and is stored with the next change of its record.
constexpr std::string_view SAVED_LAZILY[] = {"common/gameMode", "common/elevatedCounter", "prevAvgActionDelay",
                                             "/views", "/viewTime"};
/// Stored, but read back as nothing.
constexpr std::string_view FORGOTTEN_AT_LOGIN[] = {"/prevCount"};
/// Counts that grow by themselves.
constexpr std::string_view ACCRUING[] = {"owns/balances/replies", "energy/"};

// A part matches anywhere in the path, so `/views` covers such a field in any record and at any
// depth. Too short a part would excuse unrelated values.
bool IsListed(std::span<const std::string_view> parts, const std::string& path) {
    return std::ranges::any_of(parts, [&](std::string_view part) { return path.find(part) != std::string::npos; });
}

/// Without the blank entries that merely looking a hero up leaves behind.
std::string PlayedStatistics() {
    auto record = FromJson<StatisticsSaveData>(StatisticsSaveData::Serialize());
    std::erase_if(record.heroes, [](const auto& hero) { return hero.gamesPlayed == 0; });
    // Paths contain list positions, so without a fixed order the same heroes listed differently
    // would look like losses.
    std::ranges::sort(record.heroes, {}, &StatisticsSaveData::Hero::id);
    return ToJson(record);
}

/// What the player owns, with the medals turned into chips as a login turns them.
std::string Holdings() {
    Json state = Json::parse(StateJson());
    Json& balances = state["balances"];
    // With 100 chips and 57 medals this gives 105 chips. The 7 medals left over are dropped, so a
    // snapshot after the login, with the medals already exchanged, comes to the same 105.
    balances["chips"] = balances["chips"].get<int>() + balances["medals"].get<int>() / MEDALS_PER_CHIP;
    balances.erase("medals");
    return state.dump();
}

}  // namespace

// Copies the live state as text, so later play does not change a snapshot. Scenes and dialogs are
// recorded for the available heroes only.
Snapshot::Snapshot() {
    Add("owns", Holdings());
    Add("statistics", PlayedStatistics());
    Add("roadPoints", ToJson(Progress::Instance().Value()));
    Add("energy/events", ToJson(Trials::Instance().Energy()));
    Add("energy/campaign", ToJson(PvE::Instance().Energy()));
    for (const auto& [key, serialize] : RECORDS) Add(key, serialize());
    Add("leaderboard/rewardTakenTime", ToJson(Leaderboard::Instance().RewardTakenTime()));
    Add("partyLeaderboard/rewardTakenTime", ToJson(PartyLeaderboard::Instance().RewardTakenTime()));
    for (const Hero* hero : UserData::Instance().AvailableHeroes()) {
        Add("scenes/" + hero->Id(), ToJson(HeroScenesSaveData(*hero)));
        Add("dialogs/" + hero->Id(), ToJson(HeroDialogsSaveData(*hero)));
    }
}

void Snapshot::Add(const std::string& name, const std::string& json) {
    // Flattening `{"level":3,"list":[]}` under `tower` gives `tower/level` = `3` and a null for
    // the empty list. A bare number has an empty path and is kept under the name alone.
    const Json leaves = Json::parse(json).flatten();
    for (const auto& [path, value] : leaves.items()) {
        // Nulls are left out, so null, an empty container and an absent field compare as equal.
        if (!value.is_null()) values[name + path] = value.dump();
    }
}

std::vector<std::string> Snapshot::LossesIn(const Snapshot& reloaded, std::span<const std::string_view> mayLose) const {
    // Both sides are merged by path, so a value that only the reload has is listed too. An empty
    // text stands for absent, which is unambiguous, as an empty string is dumped with its quotes.
    std::map<std::string, std::pair<std::string, std::string>> compared;
    for (const auto& [path, value] : values) compared[path].first = value;
    for (const auto& [path, value] : reloaded.values) compared[path].second = value;

    // Every login draws the notebook anew until its lesson is over.
    const bool isNotebookRedrawn = compared["notebook/Tasks/0/isTutorial"].first == "true";
    std::vector<std::string> losses;
    for (const auto& [path, both] : compared) {
        const auto& [had, has] = both;
        if (had == has || IsListed(SET_BY_LOGIN, path) || IsListed(SAVED_LAZILY, path) ||
            IsListed(FORGOTTEN_AT_LOGIN, path) || IsListed(mayLose, path)) {
            continue;
        }
        // The flag comes from the earlier snapshot, so a notebook that was past its lesson by then
        // is compared in full.
        if (isNotebookRedrawn && path.starts_with("notebook/")) continue;
        // Only growth is excused, and it is judged by number: 9 to 10 passes although it sorts
        // lower as text, while 10 to 9 is a loss.
        if (IsListed(ACCRUING, path) && std::stoi(has) > std::stoi(had)) continue;
        losses.push_back(
            Format("{} was {} and is {}", path, had.empty() ? "absent" : had, has.empty() ? "absent" : has));
    }
    return losses;
}
