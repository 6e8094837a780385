#include "playtest/soak/Snapshot.h"

#include <nlohmann/json.hpp>

#include "core/UserData.h"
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
    {"statistics", StatisticsSaveData::Serialize},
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
};

/// Paths that any login may change.
constexpr std::string_view SET_BY_LOGIN[] = {"common/exitTime"};
/// Paths that a login may change on a later day.
constexpr std::string_view RENEWED_BY_TIME[] = {"nothing"};
/// Counts that grow by themselves.
constexpr std::string_view ACCRUING[] = {"owns/balances/replies", "energy"};

bool IsUnder(std::span<const std::string_view> prefixes, const std::string& path) {
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return path.starts_with(prefix); });
}

/// What the player owns, with the medals turned into chips as a login turns them.
std::string Holdings() {
    Json state = Json::parse(StateJson());
    Json& balances = state["balances"];
    balances["chips"] = balances["chips"].get<int>() + balances["medals"].get<int>() / MEDALS_PER_CHIP;
    balances.erase("medals");
    return state.dump();
}

}  // namespace

Snapshot::Snapshot() {
    Add("owns", Holdings());
    Add("roadPoints", ToJson(Progress::Instance().Value()));
    Add("energy/events", ToJson(Trials::Instance().Energy()));
    Add("energy/campaign", ToJson(PvE::Instance().Energy()));
    for (const auto& [key, serialize] : RECORDS) Add(key, serialize());
    for (const Hero* hero : UserData::Instance().AvailableHeroes()) {
        Add("scenes/" + hero->Id(), ToJson(HeroScenesSaveData(*hero)));
        Add("dialogs/" + hero->Id(), ToJson(HeroDialogsSaveData(*hero)));
    }
}

void Snapshot::Add(const std::string& name, const std::string& json) {
    const Json leaves = Json::parse(json).flatten();
    for (const auto& [path, value] : leaves.items()) {
        if (!value.is_null()) values[name + path] = value.dump();
    }
}

std::vector<std::string> Snapshot::LossesIn(const Snapshot& reloaded, bool hasTimePassed) const {
    std::map<std::string, std::pair<std::string, std::string>> compared;
    for (const auto& [path, value] : values) compared[path].first = value;
    for (const auto& [path, value] : reloaded.values) compared[path].second = value;

    std::vector<std::string> losses;
    for (const auto& [path, both] : compared) {
        const auto& [had, has] = both;
        if (had == has || IsUnder(SET_BY_LOGIN, path) || (hasTimePassed && IsUnder(RENEWED_BY_TIME, path))) continue;
        if (IsUnder(ACCRUING, path) && std::stoi(has) > std::stoi(had)) continue;
        losses.push_back(Format("{} was {} and is {}", path, had.empty() ? "absent" : had, has.empty() ? "absent" : has));
    }
    return losses;
}
