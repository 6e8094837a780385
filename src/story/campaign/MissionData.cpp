/*
 * Reads missions and their rewards from a record, insisting on two rewards so that both indices of
 * RewardFor exist.
 */
#include "story/campaign/MissionData.h"

#include "engine/base/Record.h"

void MissionData::Reward::Fields(Record& r) {
    r("id", id)("value", value);
}

void MissionData::Fields(Record& r) {
    r("id", id)("type", type)("value", value)("hero", hero)("strength", strength)("rewards", rewards);
    if (rewards.size() != 2) r.Fail("a mission has a first-clear reward and a replay reward");
}
