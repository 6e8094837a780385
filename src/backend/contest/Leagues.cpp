/*
 * Gives each player a seat per round and ranks the seats of a group by score. Both public calls
 * begin with CurrentSeat, which returns the seat of the running round, or settles the player's
 * latest seat and inserts a new one. A round is therefore settled when its player next calls, not
 * by a timer. The change is then written to that seat before PublishLeague reads the group back,
 * so the answer already shows it.
 */
#include "backend/contest/Leagues.h"

#include <algorithm>
#include <limits>

#include "backend/content/Content.h"
#include "backend/contest/Standings.h"

namespace backend {
namespace {

constexpr int TOP_PLAYERS = 3;
constexpr int MAX_SCORE = std::numeric_limits<int>::max();

/// A season is a number of whole rounds; its end changes nothing here, as the game pays its prize by the last round's
/// league.
const Cycle& Rounds(const Call& call) {
    return call.content.leagueCalendar.rounds;
}

// Seats that agree in all three values compete with one another.
struct Group {
    std::int64_t round = 0;
    int league = 0;
    int number = 0;
};

/// A player's part in one round, and how the round before went.
struct Seat {
    Group group;
    int score = 0;
    int prevLeague = 0;
    // Stays -1 for a player who has no earlier round to settle.
    int prevPlace = -1;
    bool hasReward = false;
};

int TopLeague(const Call& call) {
    return static_cast<int>(call.content.leagueRoundRewards.size()) - 1;
}

std::optional<Seat> LatestSeat(Call& call, Id player) {
    Rows row = call.db.Query(
        "SELECT round, league, group_number, score, prev_league, prev_place, has_reward "
        "FROM league_seats WHERE player = ? ORDER BY round DESC LIMIT 1",
        player);
    if (!row.Next()) {
        return std::nullopt;
    }
    return Seat{{row.Int64(0), row.Int(1), row.Int(2)}, row.Int(3), row.Int(4), row.Int(5), row.Int(6) != 0};
}

// In the query, equal scores go to whoever reached them first and then to the lower player id, so
// tied players keep a fixed order between calls.
std::vector<Standing> Ranking(Call& call, const Group& group) {
    std::vector<Standing> ranking;
    Rows rows = call.db.Query(
        "SELECT player, score, name, avatar, frame, flag, is_premium "
        "FROM league_seats INDEXED BY league_groups LEFT JOIN looks USING (player) "
        "WHERE round = ? AND league = ? AND group_number = ? ORDER BY score DESC, reached, player",
        group.round, group.league, group.number);
    while (rows.Next()) {
        ranking.push_back(ReadStanding(rows));
    }
    if (call.hasRivals) {
        const Rivals& rivals = call.content.rivals;
        const int groupSize = call.content.leagueCalendar.groupSize;
        // Worked out from the round, league, group number and group size; neither the caller nor
        // the clock goes into it.
        const std::uint64_t contest = (Dice(group.round).Next() + group.league) * groupSize + group.number;
        rivals.Fill(ranking, groupSize, contest, rivals.BestRoundCrowns(group.league),
                    Rounds(call).Progress(group.round, call.now));
    }
    return ranking;
}

/// The seat that a finished round earns. Rounds spent away from the game cost nothing.
Seat Settle(Call& call, const Seat& finished) {
    const std::vector<Standing> ranking = Ranking(call, finished.group);
    const int place = OwnPlace(call, ranking);
    const LeagueCalendar& calendar = call.content.leagueCalendar;
    // A score of 0 never promotes, so merely joining a nearly empty group does not lift a player.
    const bool isPromoted = place < calendar.promoted && finished.score > 0;
    // Places that promote are never relegated. With 3 players ranked and 5 places set for each
    // direction, the limit is max(3 - 5, 5) = 5, so nobody drops.
    const bool isRelegated =
        place >= std::max(static_cast<int>(ranking.size()) - calendar.relegated, calendar.promoted);

    Seat next;
    // A stored league can lie above the top one if the reward list has become shorter since.
    // Without the cap, the lookup of rewards below would run past the end.
    next.prevLeague = std::min(finished.group.league, TopLeague(call));
    next.prevPlace = place;
    // At most one of the two flags is set, so the league moves by one step or stays; the clamp
    // stops it at both ends.
    next.group.league = std::clamp(next.prevLeague + isPromoted - isRelegated, 0, TopLeague(call));
    const std::vector<int>& rewards = call.content.leagueRoundRewards[next.prevLeague];
    // The list may cover fewer places than the group has. A place beyond it, or one listed with 0,
    // leaves nothing to collect.
    next.hasReward = place < std::ssize(rewards) && rewards[place] > 0;
    return next;
}

/// Groups fill one after the other.
int OpenGroupNumber(Call& call, const Group& group) {
    // Only the highest group number can have room. With a group size of 30 and last at 4, 29 seats
    // taken give group 4 again, while 30 open group 5.
    const auto last = call.db
                          .Number("SELECT max(group_number) FROM league_seats WHERE round = ? AND league = ?",
                                  group.round, group.league)
                          .value_or(0);
    const auto taken =
        call.db.Number("SELECT count(*) FROM league_seats WHERE round = ? AND league = ? AND group_number = ?",
                       group.round, group.league, last);
    return static_cast<int>(taken < call.content.leagueCalendar.groupSize ? last : last + 1);
}

Seat CurrentSeat(Call& call) {
    const std::int64_t round = Rounds(call).PeriodAt(call.now);
    const std::optional<Seat> latest = LatestSeat(call, call.player);
    if (latest && latest->group.round >= round) {  // Later, too, should the clock have been set back.
        return *latest;
    }
    Seat seat = latest ? Settle(call, *latest) : Seat{};
    // OpenGroupNumber looks up seats by round and league, so both must be set before it is called.
    seat.group.round = round;
    seat.group.number = OpenGroupNumber(call, seat.group);
    call.db.Run("INSERT INTO league_seats VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?)", call.player, round, seat.group.league,
                seat.group.number, call.now.Ticks(), seat.prevLeague, seat.prevPlace, seat.hasReward);
    return seat;
}

Json PublishRow(Call& call, const Standing& standing, int league) {
    // A rival has no seat stored, so it is shown as having been in the same league before, with no
    // place and no reward.
    const Seat seat = LatestSeat(call, ParsePublicId(standing.id)).value_or(Seat{.prevLeague = league});
    Json row = Publish(standing, "score");
    row["leagueId"] = std::min(league, TopLeague(call));
    row["prevLeagueId"] = std::min(seat.prevLeague, TopLeague(call));
    row["prevPlace"] = seat.prevPlace;
    row["hasReward"] = seat.hasReward;
    return row;
}

/// The best of the highest leagues. Where rivals play, they always have a group in the top league.
Json TopPlayers(Call& call, std::int64_t round) {
    Json top = Json::array();
    if (call.hasRivals) {
        // Rivals have no rows in league_seats, so the query further down would miss them.
        const std::vector<Standing> ranking = Ranking(call, {round, TopLeague(call), 0});
        for (int place = 0; place < TOP_PLAYERS && place < std::ssize(ranking); ++place) {
            top.push_back(PublishRow(call, ranking[place], TopLeague(call)));
        }
        return top;
    }
    // The league comes after the seven columns that ReadStanding expects, hence index 7 below.
    Rows rows = call.db.Query(
        "SELECT player, score, name, avatar, frame, flag, is_premium, league "
        "FROM league_seats INDEXED BY league_ranking LEFT JOIN looks USING (player) "
        "WHERE round = ? ORDER BY league DESC, score DESC, reached, player LIMIT ?",
        round, TOP_PLAYERS);
    while (rows.Next()) {
        top.push_back(PublishRow(call, ReadStanding(rows), rows.Int(7)));
    }
    return top;
}

Json PublishLeague(Call& call, const Group& group) {
    Json answer;
    answer["top"] = TopPlayers(call, group.round);
    Json& rows = answer["leaderboard"];
    for (const Standing& standing : Ranking(call, group)) {
        rows.push_back(PublishRow(call, standing, group.league));
    }
    return answer;
}

}  // namespace

Json UpdateLeague(Call& call, const Value& params) {
    SaveLook(call, params, "name");
    const Seat seat = CurrentSeat(call);
    // The upper bound leaves just the room above the present score, so the sum cannot overflow. A
    // delta of 0 skips the update and keeps the old `reached`, which decides ties.
    if (const int crowns = params["score"].Int(-MAX_SCORE, MAX_SCORE - seat.score); crowns != 0) {
        call.db.Run("UPDATE league_seats SET score = ?, reached = ? WHERE player = ? AND round = ?",
                    std::max(seat.score + crowns, 0), call.now.Ticks(), call.player, seat.group.round);
    }
    return PublishLeague(call, seat.group);
}

Json CollectLeagueReward(Call& call, const Value&) {
    const Seat seat = CurrentSeat(call);
    // This only clears the flag and credits nothing. Repeating the call changes nothing more.
    call.db.Run("UPDATE league_seats SET has_reward = 0 WHERE player = ? AND round = ?", call.player, seat.group.round);
    return PublishLeague(call, seat.group);
}

}  // namespace backend
