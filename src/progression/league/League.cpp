/*
 * Runs the player's league on the client: standings, crowns, the ends of rounds and seasons, and
 * their prizes. `Update` moves the end times on, marks the popups as due and asks the backend for
 * the new group after a delay. `Refresh` takes the answer and clears `pendingResponse`, which has
 * held `ShowPopups` back until then. `InitTitleData` and `InitCalendar` must come before `Init`
 * and the first update, which rely on the calendar's periods.
 */
#include "progression/league/League.h"

#include <array>

#include "core/Net.h"
#include "core/UserData.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Record.h"
#include "match/players/Player.h"
#include "shell/UI.h"

namespace {

constexpr int MAX_ROUND_DAYS = 366;
constexpr int MAX_SEASON_ROUNDS = 1000;
/// Gives the backend time to close the round before the new group is asked for.
constexpr float NEW_ROUND_DELAY = 10;

constexpr std::array LEAGUE_KEYS{"League.Silver", "League.Gold", "League.Platinum", "League.Diamond", "League.Heroic"};
constexpr std::array DIVISION_NAMES{"III", "II", "I"};

struct Packet {
    std::vector<League::PlayerData> leaderboard;
    std::vector<League::PlayerData> top;

    void Fields(Record& r) { r("leaderboard", leaderboard)("top", top); }
};

/// Moves `end` on by whole periods until it is not past. True when it moved.
bool CatchUp(DateTime& end, TimeSpan period) {
    const TimeSpan overdue = UserData::Time() - end;
    if (overdue <= TimeSpan()) return false;
    // Rounds the overdue time up to whole periods. With 7-day periods, an end 15 days ago moves by
    // 3 periods to 6 days ahead. Taking off one tick matters at an exact multiple: 14 days overdue
    // moves by 2 periods, to this very moment, and not by 3.
    end += period * ((overdue.Ticks() - 1) / period.Ticks() + 1);
    return true;
}

}  // namespace

std::string LeagueSaveData::Serialize() {
    // Stamps a copy with the current version, so a record once saved is not reset again by `Init`.
    LeagueSaveData record = League::Instance().record;
    record.version = VERSION;
    return ToJson(record);
}

void LeagueSaveData::Fields(Record& r) {
    r("version", version)("seasonEndTime", seasonEndTime)("roundEndTime", roundEndTime);
    r("showSeasonPopup", showSeasonPopup)("showRoundPopup", showRoundPopup);
}

void League::PlayerData::Fields(Record& r) {
    r("id", id)("score", score)("leagueId", leagueId)("prevLeagueId", prevLeagueId)("prevPlace", prevPlace);
    r("hasReward", hasReward)("name", name)("avatar", avatar)("frame", frame)("flag", flag)("isPremium", isPremium);
}

void League::Calendar::Fields(Record& r) {
    r("start", start)("roundDays", roundDays)("seasonRounds", seasonRounds)("promoted", promoted)("relegated",
                                                                                                  relegated);
    // The lower bounds also keep the periods above zero, since `CatchUp` divides by their ticks.
    if (roundDays < 1 || roundDays > MAX_ROUND_DAYS) r.Fail("a round lasts from one day to a year");
    if (seasonRounds < 1 || seasonRounds > MAX_SEASON_ROUNDS) r.Fail("a season is from one to a thousand rounds");
    if (promoted < 0 || relegated < 0) r.Fail("cannot move fewer than none");
}

void League::LeagueData::Fields(Record& r) {
    r("roundRewards", roundRewards)("seasonRewards", seasonRewards);
}

void League::LeagueData::SeasonReward::Fields(Record& r) {
    r("chips", chips)("chests", chests);
}

int League::GetLeagueGroup(int leagueId) {
    // Ids count divisions from the lowest league up. With three divisions to a league, id 7 falls
    // in group 2, Platinum, and 7 % 3 = 1 names its division "II". Ids beyond the last league stay
    // in the top one.
    return std::clamp(leagueId / DIVISIONS_COUNT, 0, Count(LEAGUE_KEYS) - 1);
}

std::string League::GetLeagueName(int leagueId) {
    return Tr(LEAGUE_KEYS[GetLeagueGroup(leagueId)]);
}

std::string League::GetDivisionName(int leagueId) {
    return DIVISION_NAMES[std::max(leagueId, 0) % DIVISIONS_COUNT];
}

// Equal strengths and a score of 300 to 200 give (0.5 + 1.5) * 100 = 200 crowns, and 100 to 300
// gives about -17, so a clear loss costs crowns. A draw takes the -0.5 branch and brings 50
// between equals. Strength works the other way round: a stronger enemy raises the result.
int League::GetCrowns(int score, int enemyScore, float strength, float enemyStrength) {
    const float outcome = score > enemyScore ? 0.5f : -0.5f;
    const float merit = (enemyStrength / strength) * (static_cast<float>(score) / static_cast<float>(enemyScore));
    const float crowns = (outcome + merit) * 100;
    // A zero score or strength on the dividing side gives infinity or NaN, which cannot be turned
    // into an int.
    return std::isfinite(crowns) ? RoundToInt(crowns) : 0;
}

void League::InitTitleData(const std::string& json) {
    leagues = FromJson<std::vector<LeagueData>>(json);
}

void League::InitCalendar(const std::string& json) {
    calendar = FromJson<Calendar>(json);
}

void League::Init(const std::string& json) {
    if (!json.empty()) record = FromJson<LeagueSaveData>(json);
    if (record.version < LeagueSaveData::VERSION) ResetTimers();
    isInitialized = true;
}

void League::ResetTimers() {
    // Counts from the calendar's start and not from now, so the ends fall on the calendar's own
    // steps whenever the player first came.
    record.seasonEndTime = calendar.start + calendar.SeasonLength();
    record.roundEndTime = calendar.start + calendar.RoundLength();
    CatchUp(record.seasonEndTime, calendar.SeasonLength());
    CatchUp(record.roundEndTime, calendar.RoundLength());
    Save();
}

void League::Update() {
    if (!isInitialized) return;
    // Two separate calls, because joining them with `||` would skip the round's timer whenever a
    // season ends.
    const bool hasSeasonEnded = CatchUp(record.seasonEndTime, calendar.SeasonLength());
    const bool hasRoundEnded = CatchUp(record.roundEndTime, calendar.RoundLength());
    if (!hasSeasonEnded && !hasRoundEnded) return;
    // `|=` keeps a popup due that an earlier end left unseen.
    record.showSeasonPopup |= hasSeasonEnded;
    record.showRoundPopup |= hasRoundEnded;
    Save();
    pendingResponse = true;
    StartRoutine(RequestUpdate());
}

Routine League::RequestUpdate() {
    co_await Seconds(NEW_ROUND_DELAY);
    // Sends no crowns; the call is made for the new standings.
    Net::Instance().UpdateLeague(0);
}

void League::Refresh(const FunctionResult& result) {
    auto packet = FromJson<Packet>(result.Text().value_or("{}"));
    const auto row = std::ranges::find(packet.leaderboard, Net::Instance().PlayFabId(), &PlayerData::id);
    // The old standings stay as they were, and so does `pendingResponse`, so a popup that waits
    // for fresh data goes on waiting.
    if (row == packet.leaderboard.end()) return Log::Warn("The league's answer lacks the player's own row");

    ownRow = *row;
    players = std::move(packet.leaderboard);
    topPlayers = std::move(packet.top);
    SetScore(ownRow.score);
    pendingResponse = false;
    onChange();
}

void League::SetScore(int value) {
    score = value;
    UserData::Instance().onCurrencyChange(Currency::Type::CROWNS);
}

int League::GetPlace(const PlayerData& player) const {
    // A player outside the group gets the size of the list, one past the last place.
    return static_cast<int>(std::ranges::find(players, player.id, &PlayerData::id) - players.begin());
}

const League::LeagueData& League::GetLeague(int leagueId) const {
    // `min` and `max` stand in for `std::clamp`, whose bounds would be crossed with an empty list.
    // In that case the index is 0 and `at` throws.
    return leagues.at(std::max(std::min(leagueId, Count(leagues) - 1), 0));
}

int League::OnGameEnd(const Player& player1, const Player& player2) {
    const int crowns = GetCrowns(player1.Score(), player2.Score(), player1.Strength(), player2.Strength());
    Net::Instance().UpdateLeague(crowns);
    // Shows the new score at once; the next `Refresh` replaces it with the backend's.
    SetScore(score + crowns);
    return crowns;
}

Action League::TakeDuePopup() {
    // Both flags are cleared together. When a season and a round end at the same time, the
    // season's popup stands for both, and `CollectSeasonReward` pays the round's chips too.
    const bool isSeasonDue = std::exchange(record.showSeasonPopup, false);
    const bool isRoundDue = std::exchange(record.showRoundPopup, false);
    Save();
    if (isSeasonDue) return [] { UI::Instance().ShowLeagueSeasonPopup(); };
    if (isRoundDue) return [] { UI::Instance().ShowLeagueRoundPopup(); };
    return {};
}

void League::EnqueuePopups() {
    if (Action opener = TakeDuePopup()) UI::Instance().EnqueuePopup(std::move(opener));
}

void League::ShowPopups() {
    if (!record.showSeasonPopup && !record.showRoundPopup) return;
    // The league's prizes use the same screens as any other chain of prizes, and would cut that one short.
    if (pendingResponse || UI::Instance().IsShowingPrize()) return;
    Run(TakeDuePopup());
}

int League::ChipsForPlace(int leagueId, int place) const {
    const std::vector<int>& chips = GetLeague(leagueId).roundRewards;
    // A place below 0 or past the listed rewards brings nothing.
    return place >= 0 && place < Count(chips) ? chips[place] : 0;
}

int League::GetRoundReward(const PlayerData& player) const {
    return ChipsForPlace(player.leagueId, GetPlace(player));
}

int League::GetPrevRoundReward() const {
    // The blank row's place of 0 is not a first place.
    return ownRow.id.empty() ? 0 : ChipsForPlace(ownRow.prevLeagueId, ownRow.prevPlace);
}

void League::CollectRoundReward() {
    if (const int chips = GetPrevRoundReward(); chips > 0) {
        UI::Instance().ShowRewardPopup(Currency::Type::CHIPS, chips);
        UserData::Instance().Grant(Currency::Type::CHIPS, chips);
    }
    Net::Instance().CollectLeagueReward();
}

void League::CollectSeasonReward() {
    const LeagueData::SeasonReward& prize = GetLeague(ownRow.prevLeagueId).seasonRewards;
    // With 50 chips for the round and 200 for the season, a single screen shows 250.
    const int chips = GetPrevRoundReward() + prize.chips;
    UserData::Instance().Grant(Currency::Type::CHIPS, chips);
    Net::Instance().CollectLeagueReward();

    // The queue only shows the chips, which were granted above, whereas `AddChest` grants its
    // chest itself.
    rewardsQueue.AddCurrency(Currency::Type::CHIPS, chips);
    for (const std::string& chestId : prize.chests) rewardsQueue.AddChest(chestId);
    rewardsQueue.DequeueReward();
}

void League::Save() const {
    Net::Instance().UpdateUserData({{"league", LeagueSaveData::Serialize()}});
}
