#include "matchflow/events/TrialData.h"

#include "core/player/GameReward.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"
#include "match/board/Field.h"
#include "matchflow/events/Trials.h"

void TrialSettings::Fields(Record& r) {
    r("id", id)("enemyScoreModifier", enemyScoreModifier)("spins", spins);
}

void TrialData::Fields(Record& r) {
    r.Required("id", id)("arena", arena)("arenaMusic", arenaMusic)("arenaShadow", arenaShadow)("banner", banner);
}

void TrialData::Init(const TrialSettings& settings) {
    enemyScoreModifier = settings.enemyScoreModifier;
    spinRewards = settings.spins;
}

void TrialData::Init(Field& field) {
    medalsCount = 0;
    OnFieldInit(field);
    // The mode's pieces may have taken the place of the only groups dealt.
    field.RemoveDeadlock();
}

void TrialData::OnGameEnd(bool isVictory, GameReward& reward) {
    AddReward(reward);
    if (isVictory) {
        OnWin(reward);
    } else {
        OnLose(reward);
    }
    // The bonus comes on top of the medals, so they are doubled even without a collection skin.
    const auto medals = static_cast<float>(reward.GetCurrency(Currency::Type::MEDALS));
    reward.AddCurrency(Currency::Type::MEDALS, RoundToInt(Trials::Instance().SkinsBonus() * medals));
}
