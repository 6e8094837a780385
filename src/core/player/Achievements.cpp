/*
 * Keeps the player's lifetime counters in one record and sends the whole record to the backend
 * whenever an update runs. Init settles the run of login days and takes the current balances as
 * the baseline; from then on the currency event measures gains against it.
 */
#include "core/player/Achievements.h"

#include "core/Net.h"
#include "core/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"

namespace {

// Only rises are earned, but a fall moves the baseline too: 100 to 70 to 90 earns 20.
void CountRise(int balance, int& lastBalance, int& earned) {
    earned += std::max(balance - lastBalance, 0);
    lastBalance = balance;
}

}  // namespace

std::string AchievementsSaveData::Serialize() {
    return ToJson(Achievements::Instance().record);
}

void AchievementsSaveData::Fields(Record& r) {
    r("daysInRow", daysInRow)("goldEarned", goldEarned)("medalsEarned", medalsEarned);
    r("repliesConsumed", repliesConsumed)("giftsConsumed", giftsConsumed)("lastLoginTime", lastLoginTime);
}

void Achievements::Init(const std::string& json) {
    UserData& user = UserData::Instance();
    record = json.empty() ? AchievementsSaveData{.lastLoginTime = user.LastLoginTime()}
                          : FromJson<AchievementsSaveData>(json);
    record.daysInRow = std::max(record.daysInRow, 1);
    UpdateDaysInRow();
    Log::Info("in a row: {}", record.daysInRow);
    Save();

    // Only from here: the balances that the login sets are not earnings.
    lastGoldValue = user.Gold();
    lastMedalsValue = user.Medals();
    user.onCurrencyChange.Resubscribe(*this, [this](Currency::Type type) { UpdateCurrencyStats(type); });
}

void Achievements::UpdateDaysInRow() {
    const DateTime now = UserData::Time();
    // Short of two days, a changed Day() is enough: logins at 23:00 and 01:00 add one to the run,
    // and two on the same day leave it alone.
    if ((now - record.lastLoginTime).TotalDays() >= 2) {
        record.daysInRow = 1;
    } else if (now.Day() != record.lastLoginTime.Day()) {
        ++record.daysInRow;
    }
    // Replaced last, because the comparison above needs the stored login.
    record.lastLoginTime = UserData::Instance().LastLoginTime();
}

void Achievements::UpdateCurrencyStats(Currency::Type type) {
    const UserData& user = UserData::Instance();
    if (type == Currency::Type::GOLD) CountRise(user.Gold(), lastGoldValue, record.goldEarned);
    if (type == Currency::Type::MEDALS) CountRise(user.Medals(), lastMedalsValue, record.medalsEarned);
    Save();
}

void Achievements::UpdateRepliesConsumedStat() {
    ++record.repliesConsumed;
    Save();
}

void Achievements::UpdateGiftsConsumedStat(int count) {
    record.giftsConsumed += count;
    Save();
}

void Achievements::Save() const {
    Net::Instance().UpdateUserData({{"achievements", AchievementsSaveData::Serialize()}});
}
