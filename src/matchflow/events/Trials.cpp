/*
 * Follows the season that covers the clock and keeps what hangs on it: energy, won prizes and
 * spins. Title data has to come first, since it fills the modes and the season list; the player's
 * record follows and sets isInitialized, which lets Update switch seasons and refill energy. Won
 * prizes are stored as positions in the current mode's wheel, so they mean nothing without that
 * wheel. Save builds its record from the live members, so change them before calling it.
 */
#include "matchflow/events/Trials.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "core/definitions/SkinData.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Record.h"
#include "match/GamePlay.h"
#include "seasonpass/HeroPass.h"

namespace {

/// The end of a season in which only the wheel and the shop are open.
constexpr TimeSpan CLOSING_TIME = TimeSpan::FromDays(2);

struct TrialsTitleData {
    std::vector<TrialSettings> trials;
    int continuePrice = 0;
    int maxEnergy = 0;
    int maxEnergyPremium = 0;

    void Fields(Record& r) {
        r("trials", trials)("continuePrice", continuePrice);
        r("maxEnergy", maxEnergy)("maxEnergyPremium", maxEnergyPremium);
    }
};

}  // namespace

std::string TrialsSaveData::Serialize() {
    const Trials& trials = Trials::Instance();
    // The values are matched by position and must keep the order of the struct's fields.
    return ToJson(TrialsSaveData{trials.SeasonEndTime(), trials.EnergyRefillTime(), trials.DoneSpinRewards()});
}

void TrialsSaveData::Fields(Record& r) {
    r("endTime", endTime)("energyRefillTime", energyRefillTime)("doneSpins", doneSpins);
}

void Trials::LimitedSkin::Fields(Record& r) {
    r("heroId", heroId)("skinId", skinId);
}

void Trials::SeasonTrial::Fields(Record& r) {
    r("start", start)("end", end)("id", id)("collections", collections)("limitedSkins", limitedSkins);
}

Trials::Trials(Modes modes) : trials(std::move(modes)) {}

void Trials::Start() {
    HeroPass::Instance().onPremiumChanged.Subscribe(*this, [this](bool isPremium) {
        // MaxEnergy depends on the premium state, so a new premium player is filled up to the
        // higher limit at once.
        if (isPremium) RefillEnergy();
    });
}

void Trials::Init(const std::map<std::string, std::string>& titleData) {
    // Both entries are required, as `at` throws on a missing key.
    InitTitleData(titleData.at("trials"));
    InitSeasonTrials(titleData.at("trialsList"));
    seasonTrial = FindCurrentSeason();
}

void Trials::InitTitleData(const std::string& json) {
    const auto data = FromJson<TrialsTitleData>(json);
    continuePrice = data.continuePrice;
    maxEnergy = data.maxEnergy;
    maxEnergyPremium = data.maxEnergyPremium;
    for (const TrialSettings& settings : data.trials) {
        // Settings for a mode that was not passed to the constructor are skipped.
        if (TrialData* mode = FindMode(settings.id)) mode->Init(settings);
    }
}

void Trials::InitSeasonTrials(const std::string& json) {
    seasonTrials = FromJson<std::vector<SeasonTrial>>(json);
}

void Trials::Init(const std::string& json) {
    if (json.empty()) {
        RefillEnergy();
        ResetSeasonTrial();
    } else {
        const auto stored = FromJson<TrialsSaveData>(json);
        energyRefillTime = stored.energyRefillTime;
        doneSpinRewards = stored.doneSpins;
        // A record from a season that is over must not mark prizes as won on the next wheel.
        if (stored.endTime < UserData::Time()) ResetSeasonTrial();
    }
    isInitialized = true;
}

void Trials::Update() {
    // Until the record is applied the refill time is the zero date, which would look overdue and
    // cause a refill.
    if (!isInitialized) return;
    const DateTime now = UserData::Time();
    // With a season, wait for its end; without one, look for a season that has begun.
    const bool isSwitchDue = HasSeason() ? seasonTrial.end < now : !FindCurrentSeason().end.IsZero();
    if (isSwitchDue) ResetSeasonTrial();
    // Comes after the switch, so a season that has just begun gets its energy in the same frame.
    // Without a season RefillEnergy does nothing and the time stays overdue.
    if (energyRefillTime < now) RefillEnergy();
}

void Trials::ReplaceSpinRewards() {
    for (const auto& mode : trials) {
        for (SpinReward& prize : mode->SpinRewards()) prize.ReplaceIfOwned();
    }
}

TrialData* Trials::FindMode(std::string_view id) const {
    const auto mode = std::ranges::find(trials, id, &TrialData::id);
    return mode == trials.end() ? nullptr : mode->get();
}

DateTime Trials::EndTime() const {
    // A season ending on the 20th at noon takes matches until the 18th at noon. Without a season
    // the result is the zero date, which makes TimeLeft negative.
    return HasSeason() ? seasonTrial.end - CLOSING_TIME : DateTime();
}

TimeSpan Trials::TimeLeft() const {
    return EndTime() - UserData::Time();
}

Trials::SeasonTrial Trials::FindCurrentSeason() const {
    const DateTime now = UserData::Time();
    // The start is included and the end is not, so of two seasons that meet, only the later one
    // covers the shared moment. If seasons overlap, the first in the list wins.
    const auto season = std::ranges::find_if(
        seasonTrials, [now](const SeasonTrial& entry) { return entry.start <= now && now < entry.end; });
    return season == seasonTrials.end() ? SeasonTrial() : *season;
}

void Trials::ResetSeasonTrial() {
    seasonTrial = FindCurrentSeason();
    doneSpinRewards.clear();
    if (HasSeason()) {
        Save();
        UserData& user = UserData::Instance();
        // The count must be read before it is set to zero below, or nothing would be consumed on
        // the server.
        Net::Instance().RequestConsumeItem(ItemIds::TRIAL_SPIN, user.TrialSpins());
        user.SetTrialSpins(0);
    }
    onRefresh();
}

int Trials::MaxEnergy() const {
    return HeroPass::Instance().IsPremium() ? maxEnergyPremium : maxEnergy;
}

void Trials::RefillEnergy() {
    if (!HasSeason()) return;
    // Only the difference is requested: with 3 of 10 left, 7 are added. This has to precede the
    // assignment below.
    Net::Instance().RequestAddItem(ItemIds::TRIAL_ENERGY, MaxEnergy() - energy);
    energy = MaxEnergy();
    // The next midnight of the game clock: a refill at 18:30 on the 4th is due again at 00:00 on
    // the 5th.
    energyRefillTime = UserData::Time().Date().AddDays(1);
    Save();
    onEnergyChange();
}

float Trials::SkinsBonus() const {
    const auto isDressedUp = [this](const Hero* hero) {
        const CollectionData* collection = hero->Skin()->collection;
        return collection && std::ranges::count(Collections(), collection->id) > 0;
    };
    // With one matching hero this is 2, and TrialData::OnGameEnd adds that many times the medals
    // on top: 20 become 60.
    return 1 + static_cast<float>(std::ranges::count_if(UserData::Instance().Hand(), isDressedUp));
}

void Trials::OnGameEnd(bool isVictory, GameReward& reward) {
    // The match keeps its own rules, also when the season has changed meanwhile.
    GamePlay::Instance().Trial()->OnGameEnd(isVictory, reward);
    // The mode must have filled in the reward by now, since the leaderboard gets the medals with
    // the bonus.
    Net::Instance().UpdatePartyLeaderboard(reward.GetCurrency(Currency::Type::MEDALS));
    if (isVictory) UserData::Instance().Grant(Currency::Type::TRIAL_SPINS, 1);
}

std::vector<int> Trials::OpenSpinPositions() const {
    std::vector<int> positions;
    // Without a mode the list stays empty, which spares the callers that loop over it a null
    // check.
    const int count = Trial() ? Count(Trial()->SpinRewards()) : 0;
    for (int position = 0; position < count; ++position) {
        if (std::ranges::count(doneSpinRewards, position) == 0) positions.push_back(position);
    }
    return positions;
}

bool Trials::IsSpinDone(const SpinReward& prize) const {
    if (!Trial()) return false;
    const std::vector<SpinReward>& wheel = Trial()->SpinRewards();
    return std::ranges::any_of(doneSpinRewards, [&](int position) {
        // Stored positions may lie outside the present wheel, hence the range check. Prizes are
        // compared by address, so an equal prize elsewhere on the wheel does not count.
        return position >= 0 && position < Count(wheel) && &wheel[position] == &prize;
    });
}

float Trials::GetTotalSpinsRate() const {
    float total = 0;
    for (const int position : OpenSpinPositions()) total += Trial()->SpinRewards()[position].rate;
    return total;
}

const SpinReward* Trials::StartSpin() {
    const float drawn = Random::Range(0.0f, GetTotalSpinsRate());
    float sum = 0;
    for (const int position : OpenSpinPositions()) {
        const SpinReward& prize = Trial()->SpinRewards()[position];
        sum += prize.rate;
        // Each open prize covers a stretch as long as its rate. With rates 1, 3 and 6, a draw of
        // 3.5 passes the first sum, 1, and stops at the second, 4.
        if (sum < drawn) continue;
        doneSpinRewards.push_back(position);
        Save();
        // Points into the mode's own wheel, which is what lets IsSpinDone recognise the prize.
        return &prize;
    }
    return nullptr;
}

void Trials::Save() const {
    Net::Instance().UpdateUserData({{"trials", TrialsSaveData::Serialize()}});
}
