/*
 * Runs the progress road, from title data to paid prizes. InitTitleData builds the steps and must
 * come before Init, which applies the saved record and swaps out heroes already owned. Readiness
 * follows the highest points ever held, and payment is remembered by step id. CollectRewards
 * grants what is due, saves, and then starts the display of the prizes.
 */
#include "progression/road/Progress.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"

namespace {

struct RoadTitleData {
    std::vector<Progress::Reward> steps;
    std::vector<Progress::Reward> loop;
    int loopDelta = 0;
    int loopCount = 0;
    std::string replaceChestId;

    void Fields(Record& r) {
        r("steps", steps)("loop", loop)("loopDelta", loopDelta)("loopCount", loopCount);
        r("replaceChestId", replaceChestId);
    }
};

// HasRewards and CollectRewards share this test, so they agree on what is due.
bool IsPayable(const Progress::Step& step) {
    return step.IsReady() && !step.IsCollected();
}

}  // namespace

std::string ProgressSaveData::Serialize() {
    const Progress& road = Progress::Instance();
    return ToJson(ProgressSaveData{VERSION, road.CollectedSteps(), road.MaxValue()});
}

void ProgressSaveData::Fields(Record& r) {
    r("version", version)("collectedSteps", collectedSteps)("maxValue", maxValue);
}

void Progress::Reward::Fields(Record& r) {
    r("value", value)("strength", strength)("heroId", heroId)("heroLevel", heroLevel)("chestId", chestId);
    r("arenaId", arenaId)("chips", chips)("gold", gold)("keyB", keyB)("keyC", keyC);
}

bool Progress::Step::IsReady() const {
    return Progress::Instance().MaxValue() >= value;
}

bool Progress::Step::IsCollected() const {
    return std::ranges::count(Progress::Instance().CollectedSteps(), id) > 0;
}

void Progress::InitTitleData(const std::string& json) {
    const auto data = FromJson<RoadTitleData>(json);
    replaceChestId = data.replaceChestId;
    steps.clear();
    for (const Reward& entry : data.steps) AddStep(entry, entry.value, entry.strength);
    listedCount = Count(steps);
    for (int round = 0; round < data.loopCount; ++round) {
        // Each pass raises the thresholds by loopDelta: an entry at 100 with a delta of 500 and
        // three passes gives steps at 100, 600 and 1100.
        for (const Reward& entry : data.loop) AddStep(entry, entry.value + round * data.loopDelta, 0);
    }
}

void Progress::AddStep(const Reward& reward, int threshold, int strength) {
    // The id is the count before the push, hence the step's index. Saved records refer to it, so
    // an entry inserted into the title data shifts the ids after it, and those of the loop too.
    steps.push_back({Count(steps), reward, threshold, strength});
}

void Progress::Init(const std::string& json) {
    if (!json.empty()) {
        const auto stored = FromJson<ProgressSaveData>(json);
        // The inventory may hold more points than the record has seen: 300 stored and 350 held
        // give 350.
        maxValue = std::max(stored.maxValue, value);
        collectedSteps = stored.collectedSteps;
        if (stored.version < ProgressSaveData::VERSION) UpgradeV1();
    }
    ReplaceOwnedHeroes();
}

void Progress::ReplaceOwnedHeroes() {
    for (int id = 0; id < listedCount; ++id) {
        Reward& reward = steps[id].reward;
        // Collected steps keep their hero. The swap changes only the steps in memory, so it is
        // made again after each load.
        if (!UserData::Instance().FindAvailableHero(reward.heroId) || steps[id].IsCollected()) continue;
        reward.heroId.clear();
        reward.chestId = replaceChestId;
    }
}

void Progress::UpgradeV1() {
    Net::Instance().RequestConsumeItem(ItemIds::PROGRESS, value);
    // The order matters: the request above still needs the old value, and SetValue would keep the
    // old maximum if it were not cleared first.
    maxValue = 0;
    SetValue(0);
    collectedSteps.clear();
    // Writes the current VERSION, so the next load does not reset the road again.
    Save();
}

void Progress::SetValue(int points) {
    value = points;
    maxValue = std::max(maxValue, value);
    UserData::Instance().onCurrencyChange(Currency::Type::PROGRESS_POINTS);
}

void Progress::IncreaseValue(int delta) {
    // A loss of 30 from 20 points leaves 0, while maxValue and the steps it reached stay.
    SetValue(std::max(0, value + delta));
    Save();
}

bool Progress::HasRewards() const {
    return std::ranges::any_of(steps, IsPayable);
}

void Progress::CollectRewards() {
    // The player may have found one of the road's heroes elsewhere since the login.
    ReplaceOwnedHeroes();
    for (const Step& step : steps) {
        if (!IsPayable(step)) continue;
        EnqueueReward(step.reward);
        // From here on IsPayable rejects the step, so a second call does not pay it again.
        collectedSteps.push_back(step.id);
    }
    // One save covers all the steps paid above, before the first prize is shown.
    Save();
    rewardsQueue.DequeueReward();
}

// Currencies, keys and heroes go two ways: into the queue to be shown and to UserData to be owned.
// Counts of 0 or less are skipped, so an entry need only fill in the prizes it carries.
void Progress::EnqueueReward(const Reward& reward) {
    UserData& user = UserData::Instance();
    const auto payKeys = [&](TierData::Rarity rarity, Currency::Type type, int count) {
        if (count <= 0) return;
        rewardsQueue.AddCurrency(type, count);
        user.GrantKeys(rarity, count);
    };
    const auto pay = [&](Currency::Type type, int count) {
        if (count <= 0) return;
        rewardsQueue.AddCurrency(type, count);
        user.Grant(type, count);
    };

    payKeys(TierData::Rarity::C, Currency::Type::KEYS_C, reward.keyC);
    payKeys(TierData::Rarity::B, Currency::Type::KEYS_B, reward.keyB);
    pay(Currency::Type::GOLD, reward.gold);
    pay(Currency::Type::CHIPS, reward.chips);
    rewardsQueue.AddChest(reward.chestId);
    if (const Hero* hero = user.FindHero(reward.heroId)) {
        rewardsQueue.AddNewHero(hero->Data());
        user.AddHero(&hero->Data(), reward.heroLevel, 0, true);
    }
}

void Progress::Save() const {
    Net::Instance().UpdateUserData({{"progress", ProgressSaveData::Serialize()}});
}
