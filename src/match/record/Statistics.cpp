/*
 * Folds each finished match into the career's counters and running averages, and turns the career
 * to and from JSON. The match is read from the first player of the GamePlay singleton, so that
 * must still hold it when OnGameEnd or OnTrainingEnd runs. Both change only memory until Save
 * sends the whole record.
 */
#include "match/record/Statistics.h"

#include <algorithm>

#include "core/Net.h"
#include "engine/base/Format.h"
#include "engine/base/Record.h"
#include "match/GamePlay.h"

namespace {

constexpr size_t MAX_TRAININGS = 10;

/// The whole history and the newest match weigh the same.
void Blend(float& average, float latest) {
    // From 0.8, a match at 0.4 gives 0.6 and another gives 0.5: the weight of any one match halves
    // with each that follows.
    average = (average + latest) * 0.5f;
}

}  // namespace

std::string GameStats::Code() const {
    return Format("{}-{:02}-{:02} {:02}:{:02}", time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute());
}

void GameStats::Fields(Record& r) {
    r("time", time)("accuracy", accuracy)("heroes", heroes)("snapshots", *snapshots);
}

void GameStats::Hero::Fields(Record& r) {
    r("id", id)("level", level)("rankOffset", rankOffset);
}

std::string StatisticsSaveData::Serialize() {
    // Static: it writes the singleton's data, not the object it might be called on.
    return ToJson(Statistics::Instance().data);
}

void StatisticsSaveData::Fields(Record& r) {
    r("gamesPlayed", gamesPlayed)("gamesWon", gamesWon);
    r("minActionDelay", minActionDelay)("maxActionDelay", maxActionDelay)("avgActionDelay", avgActionDelay);
    r("prevAvgActionDelay", prevAvgActionDelay)("accuracy", accuracy)("avgGroup", avgGroup);
    r("heroes", heroes)("trainings", trainings);
}

void StatisticsSaveData::Hero::Fields(Record& r) {
    r("id", id)("gamesPlayed", gamesPlayed)("gamesWon", gamesWon)("bonusRate", bonusRate)("bonusCount", bonusCount);
}

void Statistics::Init(const std::string& json) {
    data = json.empty() ? StatisticsSaveData() : FromJson<StatisticsSaveData>(json);
}

void Statistics::Save() const {
    Net::Instance().UpdateUserData({{"statistics", StatisticsSaveData::Serialize()}});
}

Statistics::Hero& Statistics::GetHero(const std::string& id) {
    const auto hero = std::ranges::find(data.heroes, id, &Hero::id);
    // Adding a hero can move the vector's storage, so a reference from an earlier call must not be
    // used after this one.
    return hero != data.heroes.end() ? *hero : data.heroes.emplace_back(Hero{id});
}

void Statistics::OnGameEnd(bool isVictory) {
    const GameStatistics& match = GamePlay::Instance().Player1().Stats();
    ++data.gamesPlayed;
    data.gamesWon += isVictory;
    // A match that the player barely touched says nothing of how they play. Taken in, it would teach autoplay and the
    // training bot to wait seconds between taps, and make the next match seem many times faster than usual.
    const GameLog::ActionDelay delay = match.ActionDelay();
    const bool isMeasured = delay.IsPace();
    // The counters above grow with each match, but the averages move only for a measured one.
    if (isMeasured) {
        Blend(data.minActionDelay, delay.min);
        Blend(data.maxActionDelay, delay.max);
        Blend(data.avgActionDelay, delay.avg);
        Blend(data.accuracy, match.Accuracy());
        Blend(data.avgGroup, match.AvgGroup());
    }

    for (const GameStatistics::Hero& played : match.heroes) {
        Hero& hero = GetHero(played.id);
        ++hero.gamesPlayed;
        hero.gamesWon += isVictory;
        if (isMeasured) Blend(hero.bonusRate, played.BonusRate());
        hero.bonusCount += played.skillCount;
    }
}

void Statistics::OnTrainingEnd() {
    auto& trainings = data.trainings;
    trainings.push_back(GamePlay::Instance().Player1().Stats().CreateStats());
    // Drops from the front, where the oldest are. With 13 entries the first three go, so a longer
    // loaded list is also cut to ten.
    if (trainings.size() > MAX_TRAININGS) trainings.erase(trainings.begin(), trainings.end() - MAX_TRAININGS);
}
