/*
 * Writes the season pass state to JSON and maps its fields for both directions.
 */
#include "seasonpass/HeroPassSaveData.h"

#include "engine/base/Record.h"
#include "seasonpass/HeroPass.h"

std::string HeroPassSaveData::Serialize() {
    // Works on a copy, so stamping the version and dropping the old daily list leave the live
    // state alone. The copied lists still point at the same tasks.
    HeroPassSaveData record = HeroPass::Instance().state;
    record.version = VERSION;
    record.dailyTasks.reset();
    return ToJson(record);
}

void HeroPassSaveData::Fields(Record& r) {
    r("version", version)("isPremium", isPremium);
    r("dailyTasks", dailyTasks)("dayTasks", dayTasks)("weekTasks", weekTasks)("monthTasks", monthTasks);
    r("dayTime", dayTime)("weekTime", weekTime)("monthTime", monthTime)("season", season);
    r("collectedSteps", collectedSteps)("premiumCollectedSteps", premiumCollectedSteps);
    r("collectedLastRewards", collectedLastRewards)("isFirstTicket", isFirstTicket)("isV2FixApplied", isV2FixApplied);
}
