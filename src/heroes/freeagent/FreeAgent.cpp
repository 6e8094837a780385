/*
 * Counts the cards turned in a series, remembers when the last one was turned, and saves both
 * after each pickup or reset. The hero comes from a definition, and is granted by a separate step
 * once the count reaches four. The stored record has to be loaded before the regular update may
 * act, or a reset could overwrite it.
 */
#include "heroes/freeagent/FreeAgent.h"

#include "core/GameData.h"
#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/loading/DefinitionFile.h"

namespace {

/// How long a series waits for its next card.
constexpr TimeSpan SERIES_PATIENCE = TimeSpan::FromDays(2);

struct Definition {
    const HeroData* hero = nullptr;

    void Fields(Record& r) {
        std::string heroId;
        r.Required("hero", heroId);
        hero = GameData::Instance().FindHero(heroId);
        if (!hero) r.Fail("unknown hero " + heroId);
    }
};

}  // namespace

std::string FreeAgentSaveData::Serialize() {
    const FreeAgent& agent = FreeAgent::Instance();
    return ToJson(FreeAgentSaveData{agent.PickupTime(), agent.Count()});
}

void FreeAgentSaveData::Fields(Record& r) {
    r("pickupTime", pickupTime)("count", count);
}

FreeAgent::FreeAgent() : hero(ReadDefinition<Definition>("freeAgent").hero) {}

void FreeAgent::Init(const std::string& json) {
    if (!json.empty()) {
        const auto stored = FromJson<FreeAgentSaveData>(json);
        pickupTime = stored.pickupTime;
        count = stored.count;
    }
    GrantHeroIfDue();
    isInitialized = true;
}

bool FreeAgent::IsActive() const {
    return !UserData::Instance().FindAvailableHero(hero->Id());
}

bool FreeAgent::CanPickup() const {
    // The comparison is strict: exactly one day after the last card is still too early.
    return IsActive() && UserData::Time() > NextPickupTime();
}

void FreeAgent::Pickup() {
    ++count;
    pickupTime = UserData::Time();
    Save();
}

bool FreeAgent::GrantHeroIfDue() {
    if (count < CARDS_COUNT || !IsActive()) return false;
    UserData::Instance().AddHero(hero, 0, 1, true);
    return true;
}

void FreeAgent::Update() {
    if (!isInitialized || UserData::Time() - pickupTime <= SERIES_PATIENCE || !IsActive()) return;
    count = 0;
    // Dating the last card one day back makes the next one due at once. It also leaves one more
    // day until the two days run out and this reset repeats.
    pickupTime = UserData::Time().AddDays(-1);
    Save();
}

void FreeAgent::Save() const {
    Net::Instance().UpdateUserData({{"freeAgent", FreeAgentSaveData::Serialize()}});
}
