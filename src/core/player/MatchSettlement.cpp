// The operations of UserData that book the start of a match and settle its end with every feature.

#include "core/Net.h"
#include "core/TitleData.h"
#include "core/UserData.h"
#include "core/definitions/ItemIds.h"
#include "engine/base/Math.h"
#include "match/GamePlay.h"
#include "match/record/Statistics.h"
#include "matchflow/events/Trials.h"
#include "progression/league/League.h"
#include "progression/road/Progress.h"
#include "progression/streak/RankStreak.h"
#include "seasonpass/HeroPass.h"
#include "seasonpass/notebook/Notebook.h"
#include "shop/Shop.h"
#include "shop/gifts/Giftbox.h"
#include "story/campaign/PvE.h"

namespace {

using Type = Currency::Type;

constexpr int PERSONAL_OFFER_MIN_CUPS = 600;
constexpr int STREAK_RESET_MATCHES = 5;

// The lookup is checked: an arena id outside the list throws.
const TitleData::Arena& ArenaRules() {
    return TitleData::Instance().Arenas().at(UserData::Instance().ArenaId());
}

bool IsDuel() {
    return GamePlay::Instance().Mode() == GamePlay::GameMode::DUEL;
}

}  // namespace

// Books the match before it is played. A duel is charged as a defeat at once, and that charge
// stands until OnGameEnd takes it back. Training changes nothing.
void UserData::OnGameStart() {
    if (GamePlay::Instance().IsTraining()) return;
    // Both values are kept before the charge, because UndoCharge restores them and derives the
    // charge from them.
    cupsBeforeGame = Cups();
    progressBeforeGame = Progress::Instance().Value();
    if (IsDuel()) ChargeDuelLoss();
    if (elevatedAccuracyCount > 0) --elevatedAccuracyCount;
    SaveCommon();
}

void UserData::ChargeDuelLoss() {
    const TitleData::Arena& rules = ArenaRules();
    // The length of the losing run if this match is lost too: a streak of -2 after a defeat gives
    // 3, and a preceding victory gives 0.
    const int losingRun = lastStreakChange < 0 ? std::abs(streak - 1) : 0;
    // The table's entry is added to the cups, and a run beyond the table's end costs none. The
    // total stops at 0, so the request below sends the real difference: with 10 cups and an entry
    // of -25, it is 10.
    SetCups(std::max(Cups() + (losingRun < Count(rules.loseCups) ? rules.loseCups[losingRun] : 0), 0));
    Progress::Instance().IncreaseValue(-rules.loseProgress);
    Net::Instance().RequestConsumeItem(ItemIds::CUPS, cupsBeforeGame - Cups());
    Net::Instance().RequestConsumeItem(ItemIds::PROGRESS, progressBeforeGame - Progress::Instance().Value());
}

// Settles the match in a fixed order: the charge is undone, streak and tasks move on, the reward
// is collected, and then it is applied and saved. Training and PvE leave early with their own
// saves.
GameReward UserData::OnGameEnd() {
    GamePlay& match = GamePlay::Instance();
    Statistics& statistics = Statistics::Instance();
    GameReward reward;
    if (match.IsTraining()) {
        statistics.OnTrainingEnd();
        statistics.Save();
        return reward;
    }

    // Comes first, so that the cups compared below are those from before the match.
    const Charge charge = UndoCharge();
    const bool isVictory = match.Player1().Score() > match.Player2().Score();
    if (!isVictory && Cups() >= PERSONAL_OFFER_MIN_CUPS) Shop::Instance().GetPersonalOffer().Restart();
    UpdateStreak(isVictory);
    reward.updatedGameTasks = HeroPass::Instance().UpdateTasks(isVictory);
    Notebook::Instance().UpdateTasks(isVictory);
    if (match.IsPvE()) {
        PvE::Instance().OnGameEnd(isVictory, reward);
        SaveCommon();  // The streak has moved on.
        return reward;
    }

    if (isVictory && !match.Trial()) reward.AddCurrency(Type::HERO_POINTS, ArenaRules().winHeroPoints);
    if (IsDuel()) SettleDuel(isVictory, charge, reward);
    if (match.Trial()) Trials::Instance().OnGameEnd(isVictory, reward);
    if (IsDuel() && isVictory) reward.gift = {Giftbox::GetRandomGift(), 1};
    ApplyReward(reward, charge);

    if (!match.Player1().UsedAutoplay()) statistics.OnGameEnd(isVictory);
    if (ArenaId() >= MaxArenaId()) {
        streak = 0;
        elevatedAccuracyCount += ELEVATED_MATCHES;
    }
    // Sent last, so that both records hold the streak, balances and statistics as changed above.
    Net::Instance().UpdateUserData(
        {{"common", CommonSaveData::Serialize()}, {"statistics", StatisticsSaveData::Serialize()}});
    return reward;
}

// Puts back the values from before the match and returns what was taken, as positive amounts: 100
// cups before and 80 now give a charge of 20. Without a charge it gives zeros.
UserData::Charge UserData::UndoCharge() {
    Progress& progress = Progress::Instance();
    const Charge charge{cupsBeforeGame - Cups(), progressBeforeGame - progress.Value()};
    SetCups(cupsBeforeGame);
    progress.SetValue(progressBeforeGame);
    return charge;
}

void UserData::SettleDuel(bool isVictory, Charge charge, GameReward& reward) {
    GamePlay& match = GamePlay::Instance();
    const TitleData::Arena& rules = ArenaRules();
    // A defeat takes the restored charge again: 100 cups go back to 80.
    const int cups = isVictory ? rules.winCups : -charge.cups;
    reward.AddCurrency(Type::CUPS, cups);
    AddBalance(Type::CUPS, cups);
    if (isVictory) Net::Instance().UpdateLeaderboard(cups);
    reward.AddCurrency(Type::CROWNS, League::Instance().OnGameEnd(match.Player1(), match.Player2()));
    // Progress is just noted here and added in ApplyReward. Cups were added above, which is why
    // ApplyReward leaves them out of its list; they would count twice otherwise.
    reward.AddCurrency(Type::PROGRESS_POINTS, isVictory ? rules.winProgress : -charge.progress);
    if (isVictory) rankStreak->OnGameEnd(match.Player1().Stats().Rank());
}

void UserData::ApplyReward(const GameReward& reward, Charge charge) {
    for (const Type type : {Type::GOLD, Type::CHIPS, Type::MEDALS, Type::HERO_POINTS, Type::CAKES, Type::NANOFIBER}) {
        Grant(type, reward.GetCurrency(type));
    }
    Progress::Instance().IncreaseValue(reward.GetCurrency(Type::PROGRESS_POINTS));
    // The backend still holds the charge: a victory repays it, and a defeat has nothing left to send.
    Net::Instance().RequestAddItem(ItemIds::CUPS, reward.GetCurrency(Type::CUPS) + charge.cups);
    // With 10 charged and 25 won, 35 are sent, whereas a defeat sends -10 + 10 = 0.
    Net::Instance().RequestAddItem(ItemIds::PROGRESS, reward.GetCurrency(Type::PROGRESS_POINTS) + charge.progress);
    AddHero(reward.hero, 0, reward.cardsCount, true);
    GrantKeys(reward.ckeys.first, reward.ckeys.second);
    if (reward.gift.first) GrantGift(*reward.gift.first, reward.gift.second);
}

// While a reset is running, results don't move the streak. Of five such matches, the first four
// leave it alone and the fifth sets it to 0.
void UserData::UpdateStreak(bool isVictory) {
    if (streakResetCount > 0) {
        if (--streakResetCount == 0) streak = 0;
    } else if (isVictory) {
        IncStreak();
    } else {
        DecStreak();
    }
}

void UserData::IncStreak() {
    // The first victory after a defeat merely ends the losing run, and the next one starts
    // counting: -2 becomes 0, then 1, then 2, up to the maximum.
    streak = streak < 0 ? 0 : std::min(streak + (lastStreakChange > 0), MAX_STREAK);
    lastStreakChange = 1;
}

void UserData::DecStreak() {
    // The mirror image: defeats take 3 to 0, then to -1 and -2.
    streak = streak > 0 ? 0 : std::max(streak - (lastStreakChange < 0), -MAX_STREAK);
    lastStreakChange = -1;
}

void UserData::ResetStreak() {
    streakResetCount = STREAK_RESET_MATCHES;
    streak = -MAX_STREAK;
}
