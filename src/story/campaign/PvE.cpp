/*
 * Runs the campaign: the player's place in the mission list, the energy that a start costs, and
 * the rewards. The constructor reads the missions, the title data brings their objectives and
 * prizes, and the mission id joins the two. InitTitleData must come before Init, which edits those
 * prizes and leaves `current` pointing into their list. From then on Update refills energy,
 * OnGameStart spends it and arms the objective, and OnGameEnd pays and advances.
 */
#include "story/campaign/PvE.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "core/definitions/loading/DefinitionFile.h"
#include "engine/base/Clock.h"
#include "engine/base/Math.h"
#include "match/GamePlay.h"

namespace {

constexpr int BASE_MAX_ENERGY = 6;
constexpr TimeSpan REFILL_INTERVAL = TimeSpan::FromMinutes(60);

/// An entry of content/definitions/missions.json.
struct MissionPlace {
    PveData mission;

    // Needs the arenas of GameData to be loaded. The arena is checked before it serves as an
    // index, and the district is checked against that arena's own list.
    void Fields(Record& r) {
        int arena = 0;
        r.Required("id", mission.id).Required("arena", arena).Required("district", mission.districtIdx);
        const auto& arenas = GameData::Instance().arenas;
        if (arena < 0 || arena >= Count(arenas)) r.Fail("no such arena");
        mission.arenaData = arenas[arena];
        if (mission.districtIdx < 0 || mission.districtIdx >= Count(arenas[arena]->districts))
            r.Fail("no such district");
    }
};

struct CampaignTitleData {
    std::string replaceItemId;
    std::vector<MissionData> missions;

    void Fields(Record& r) { r("replaceItemId", replaceItemId)("missions", missions); }
};

void GrantCurrency(Currency::Type type, int count, GameReward& reward) {
    UserData::Instance().Grant(type, count);
    reward.AddCurrency(type, count);
}

/// A chest is only listed: the result screen opens it.
void GrantPrize(const MissionData::Reward& prize, GameReward& reward) {
    const GameData& game = GameData::Instance();
    if (prize.IsGold()) {
        GrantCurrency(Currency::Type::GOLD, prize.value, reward);
    } else if (prize.IsChips()) {
        GrantCurrency(Currency::Type::CHIPS, prize.value, reward);
    } else if (prize.IsNanofiber()) {
        GrantCurrency(Currency::Type::NANOFIBER, prize.value, reward);
    } else if (prize.IsChest()) {
        // The id is looked up but nothing is added to the user's data here.
        reward.chest = game.FindChest(prize.id);
    } else if (const GiftData* gift = game.FindGift(prize.id)) {
        // Gifts and heroes are told apart by lookup, gifts first. An id that matches neither
        // grants nothing.
        reward.gift = {gift, prize.value};
        UserData::Instance().GrantGift(*gift, prize.value);
    } else if (const HeroData* hero = game.FindHero(prize.id)) {
        reward.hero = hero;
        reward.cardsCount = 0;
        // For a hero, the prize's value is the level and not a count.
        UserData::Instance().AddHero(hero, prize.value, 0, true);
    }
}

}  // namespace

// Takes the values from the live PvE object, not from this one. The energy count is not among
// them; its changes go out as item requests.
std::string PvESaveData::Serialize() {
    const PvE& campaign = PvE::Instance();
    return ToJson(PvESaveData{VERSION, campaign.NextMissionIdx(), campaign.EnergyRefillTime()});
}

void PvESaveData::Fields(Record& r) {
    r("version", version)("nextMissionIdx", nextMissionIdx)("energyRefillTime", energyRefillTime);
}

PvE::PvE() {
    for (const auto& place : ReadDefinition<std::vector<MissionPlace>>("missions")) missions.push_back(place.mission);
}

void PvE::InitTitleData(const std::string& json) {
    auto data = FromJson<CampaignTitleData>(json);
    missionsData = std::move(data.missions);
    replaceItemId = std::move(data.replaceItemId);
}

void PvE::Init(const std::string& json) {
    InitReplaceReward();
    if (json.empty()) {
        RestartCampaign();
    } else {
        const auto stored = FromJson<PvESaveData>(json);
        nextMissionIdx = std::max(stored.nextMissionIdx, 0);
        energyRefillTime = stored.energyRefillTime;
        // An older save loses its progress and starts over with full energy, so InitEnergy then
        // finds nothing to refill.
        if (stored.version < PvESaveData::VERSION) RestartCampaign();
        InitEnergy();
    }
    current.Init(NextMission());
    isInitialized = true;
}

void PvE::InitReplaceReward() {
    for (MissionData& mission : missionsData) {
        for (MissionData::Reward& prize : mission.rewards) {
            // The id is changed in place, so GrantPrize later sees the replacement item instead of
            // the hero.
            if (prize.IsHero() && UserData::Instance().FindAvailableHero(prize.id)) prize.id = replaceItemId;
        }
    }
}

void PvE::RestartCampaign() {
    nextMissionIdx = 0;
    energy = MaxEnergy();
    Net::Instance().RequestAddItem(ItemIds::PVE_ENERGY, energy);
    Save();
}

void PvE::InitEnergy() {
    const int energyBefore = energy;
    // Pays for the time away, one energy per interval. At 2 of 6 with the refill 150 minutes
    // overdue, three steps give 5 and leave the next one 30 minutes ahead. Adding to the old time,
    // not to the present, keeps that remainder.
    for (; IsRefillDue(); ++energy) energyRefillTime += REFILL_INTERVAL;
    Net::Instance().RequestAddItem(ItemIds::PVE_ENERGY, energy - energyBefore);
    Save();
}

void PvE::Update() {
    // Before Init the stored refill time is not loaded, so a refill could be granted wrongly.
    if (!isInitialized) return;
    current.Update(Clock::Delta());
    if (!IsRefillDue()) return;
    Net::Instance().RequestAddItem(ItemIds::PVE_ENERGY, 1);
    // On reaching the maximum the timer stays in the past, which tells OnGameStart to start a new
    // interval.
    if (++energy < MaxEnergy()) RestartRefillTimer();
}

int PvE::MaxEnergy() const {
    // The cap grows with the arena: an ArenaId of 2 gives 8.
    return BASE_MAX_ENERGY + UserData::Instance().ArenaId();
}

bool PvE::IsRefillDue() const {
    return energy < MaxEnergy() && energyRefillTime < UserData::Time();
}

void PvE::RestartRefillTimer() {
    energyRefillTime = UserData::Time() + REFILL_INTERVAL;
    Save();
}

const PveData& PvE::NextMission() const {
    // Once all missions are done the index equals the count, so it is held at the last mission.
    // With 10 missions, index 10 gives the one at 9.
    return missions.at(std::min(nextMissionIdx, Count(missions) - 1));
}

int PvE::GetMissionIdx(int id) const {
    const PveData* mission = GetMissionById(id);
    // The pointer leads into `missions`, so the subtraction yields its index.
    return mission ? static_cast<int>(mission - missions.data()) : -1;
}

const PveData* PvE::GetMissionById(int id) const {
    const auto mission = std::ranges::find(missions, id, &PveData::id);
    return mission == missions.end() ? nullptr : &*mission;
}

std::vector<const PveData*> PvE::GetMissionsByDistrict(const ArenaData& arenaData, int districtId) const {
    std::vector<const PveData*> found;
    for (const PveData& mission : missions) {
        // Arenas are matched by address, so the caller must pass the object that GameData holds.
        if (mission.arenaData == &arenaData && mission.districtIdx == districtId) found.push_back(&mission);
    }
    return found;
}

const MissionData* PvE::GetMissionData(const PveData& pveData) const {
    const auto data = std::ranges::find(missionsData, pveData.id, &MissionData::id);
    return data == missionsData.end() ? nullptr : &*data;
}

bool PvE::IsAllMissionsDone() const {
    return nextMissionIdx >= Count(missions);
}

// Takes one energy without checking that any is left, so that is up to the caller.
void PvE::OnGameStart(const PveData& pveData) {
    current.Init(pveData);
    --energy;
    Net::Instance().RequestConsumeItem(ItemIds::PVE_ENERGY, 1);
    // Energy that was full left an expired timer; without a restart the next Update would refill
    // at once. A timer still running is kept.
    if (energyRefillTime < UserData::Time()) RestartRefillTimer();
    // Comes after current.Init, which ends all subscriptions.
    current.Arm(GamePlay::Instance().Player1());
}

void PvE::OnGameEnd(bool isVictory, GameReward& reward) {
    if (!isVictory) return;
    current.OnVictory(GamePlay::Instance().Player1());
    // Judging leaves isComplete false when the mission has no data, so `data` can be read below.
    if (!current.isComplete) return;

    // Asked before the index moves, or a first clear could be taken for a replay.
    const bool isReplay = IsMissionComplete(current.pveData->id);
    GrantPrize(current.data->RewardFor(isReplay), reward);
    if (isReplay) return;
    ++nextMissionIdx;
    // Comes after the prize, since it replaces the mission whose reward was just read.
    current.Init(NextMission());
    Save();
}

void PvE::Save() const {
    Net::Instance().UpdateUserData({{"pve", PvESaveData::Serialize()}});
}
