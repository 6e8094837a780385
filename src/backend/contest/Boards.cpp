/*
 * Runs two daily boards with the same code; a Board constant supplies what differs between them.
 * An update saves the player's look, adds the score to today's row and answers just as a plain
 * read does. A ranking is read from the database and, where rivals are on, filled up with them.
 */
#include "backend/contest/Boards.h"

#include <limits>

#include "backend/content/Content.h"
#include "backend/contest/Standings.h"

namespace backend {
namespace {

/// A player further down has no place, which keeps a call's cost independent of the number of players.
constexpr int LISTED_PLAYERS = 50;
constexpr int SEATS_WITH_RIVALS = 30;

// The number is part of the stored key and of the rivals' contest number, so it must not change.
// The key names the score in both the request and the answer.
struct Board {
    int number;
    const char* scoreKey;
    int (Rivals::*bestRivalScore)() const;
};

constexpr Board CUPS{0, "cups", &Rivals::BestDailyCups};
constexpr Board MEDALS{1, "medals", &Rivals::BestDailyMedals};

// Stored scores and rivals depend on the day's number, so another origin would detach them from
// their days.
Cycle Days() {
    return {DateTime(), TimeSpan::FromDays(1)};
}

std::vector<Standing> Ranking(Call& call, const Board& board, std::int64_t day) {
    std::vector<Standing> ranking;
    // The left join keeps players who have a score but no saved look. On equal scores, whoever
    // reached it first leads.
    Rows rows = call.db.Query(
        "SELECT player, score, name, avatar, frame, flag, is_premium "
        "FROM board_scores LEFT JOIN looks USING (player) WHERE board = ? AND day = ? "
        "ORDER BY score DESC, reached, player LIMIT ?",
        board.number, day, LISTED_PLAYERS);
    while (rows.Next()) {
        ranking.push_back(ReadStanding(rows));
    }
    if (call.hasRivals) {
        const Rivals& rivals = call.content.rivals;
        // Day 100 gives contests 200 and 201. A third board with number 2 would share 202 with the
        // cups of day 101, so it would need a larger factor.
        rivals.Fill(ranking, SEATS_WITH_RIVALS, day * 2 + board.number, (rivals.*board.bestRivalScore)(),
                    Days().Progress(day, call.now));
    }
    return ranking;
}

Json Get(Call& call, const Board& board) {
    const std::int64_t today = Days().PeriodAt(call.now);
    Json answer;
    answer["prevPlace"] = OwnPlace(call, Ranking(call, board, today - 1));
    // The game pays a prize while it was last taken before this time, so it must never lie ahead.
    answer["resetTime"] = Days().StartOf(today).Ticks();
    Json& players = answer["players"] = Json::array();
    for (const Standing& standing : Ranking(call, board, today)) {
        players.push_back(Publish(standing, board.scoreKey));
    }
    return answer;
}

Json Update(Call& call, const Board& board, const Value& params) {
    SaveLook(call, params, "playerName");
    const std::int64_t today = Days().PeriodAt(call.now);
    const std::int64_t held = call.db
                                  .Number("SELECT score FROM board_scores WHERE board = ? AND day = ? AND player = ?",
                                          board.number, today, call.player)
                                  .value_or(0);
    // The limit keeps the new total within an int: with 2,000,000,000 held, at most 147,483,647
    // can be added.
    const int won = params[board.scoreKey].Int(0, std::numeric_limits<int>::max() - static_cast<int>(held));
    // A gain of 0 must not write, as it would renew the time that decides ties.
    if (won > 0) {
        call.db.Run("INSERT OR REPLACE INTO board_scores VALUES (?, ?, ?, ?, ?)", board.number, today, call.player,
                    held + won, call.now.Ticks());
    }
    return Get(call, board);
}

}  // namespace

Json GetLeaderboard(Call& call, const Value&) {
    return Get(call, CUPS);
}

Json UpdateLeaderboard(Call& call, const Value& params) {
    return Update(call, CUPS, params);
}

Json GetPartyLeaderboard(Call& call, const Value&) {
    return Get(call, MEDALS);
}

Json UpdatePartyLeaderboard(Call& call, const Value& params) {
    return Update(call, MEDALS, params);
}

}  // namespace backend
