/*
 * Keeps uploaded match records as ghosts and finds opponents among them. A request becomes a
 * window of strengths, and a search picks another player's ghost from it, by strength alone or by
 * rating first. If there is none, a house opponent is drawn to match the caller's own habits.
 * SendLog stores only records that passed CheckedMatchRecord, and the reading side relies on that.
 * Mission opponents come from the content instead.
 */
#include "backend/contest/Ghosts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/base/Refusal.h"
#include "backend/content/Content.h"
#include "backend/content/MatchRecord.h"

namespace backend {
namespace {

constexpr int MAX_STRENGTH = 10'000'000;
constexpr int MAX_RATING = 10'000'000;
constexpr int GHOSTS_PER_PLAYER = 5;
constexpr std::size_t MAX_LOG_BYTES = 16'000;
constexpr std::size_t MAX_LOGS_AT_ONCE = 200;
// Keeps a shuffle number within an int, to which it is cast.
constexpr std::size_t SHUFFLE_RANGE = 1 << 30;
constexpr double STRENGTH_SPREAD = 0.1;
constexpr double RATING_SPREAD = 0.15;
constexpr double EASY_MIN_SHARE = 0.6;
constexpr double EASY_MAX_SHARE = 0.9;
constexpr double MAX_TAP_DELAY = 60;
constexpr double MAX_GROUP_SIZE = 42;
constexpr double MAX_SKILL_RATE = 10;

// Both ends belong to the window. The minimum must not exceed the maximum, since std::clamp
// requires that order.
struct Window {
    int min = 0;
    int max = 0;
};

struct Candidate {
    Id id = 0;
    int strength = 0;
};

void RequireOurVersion(const Value& params) {
    params["version"].Int(MATCH_RECORD_VERSION, MATCH_RECORD_VERSION);
}

int ReadStrength(const Value& strength) {
    return static_cast<int>(std::lround(strength.Number(0, MAX_STRENGTH)));
}

int Varied(Call& call, std::int64_t value, double spread) {
    const double varied = static_cast<double>(value) * call.dice.Between(1 - spread, 1 + spread);
    // The cap is applied before rounding so that the result fits an int. It holds for ratings as
    // well, which also pass through here.
    return static_cast<int>(std::lround(std::min<double>(varied, MAX_STRENGTH)));
}

/// Near the strength of the player's own last upload, as far as the window allows.
int WantedStrength(Call& call, Window window) {
    const auto own =
        call.db.Number("SELECT strength FROM ghosts WHERE player = ? ORDER BY id DESC LIMIT 1", call.player);
    // Without an upload the centre is the window's minimum. For a window of 500 to 800 and an own
    // strength of 1000, the centre is 800, which varies between 720 and 880 and is then cut back
    // to 800 at most.
    const std::int64_t centre = std::clamp<std::int64_t>(own.value_or(0), window.min, window.max);
    return std::clamp(Varied(call, centre, STRENGTH_SPREAD), window.min, window.max);
}

std::optional<Candidate> FirstOf(Rows rows) {
    return rows.Next() ? std::optional(Candidate{rows.Int64(0), rows.Int(1)}) : std::nullopt;
}

/// Two index seeks from a random point among the ghosts of the wanted strength, however many there are.
std::optional<Candidate> NearestGhost(Call& call, Window window, int strength) {
    // Ghosts are ordered by strength and then by their stored shuffle number. Starting at a random
    // shuffle number lets different ghosts of the same strength come up. Those of the wanted
    // strength that lie before the starting point are found by the second query.
    const auto shuffle = static_cast<int>(call.dice.Below(SHUFFLE_RANGE));
    const auto above =
        FirstOf(call.db.Query("SELECT id, strength FROM ghosts WHERE (strength, shuffle) >= (?, ?) "
                              "AND player != ? ORDER BY strength, shuffle LIMIT 1",
                              strength, shuffle, call.player));
    const auto below =
        FirstOf(call.db.Query("SELECT id, strength FROM ghosts WHERE (strength, shuffle) < (?, ?) "
                              "AND player != ? ORDER BY strength DESC, shuffle DESC LIMIT 1",
                              strength, shuffle, call.player));
    // The wanted strength lies within the window, so each side can only miss the edge it faces. If
    // the nearest ghost on a side is outside, so are all those beyond it.
    const bool aboveFits = above && above->strength <= window.max;
    const bool belowFits = below && below->strength >= window.min;
    if (aboveFits && belowFits) {
        // At equal distance the stronger one wins: for 700, a ghost of 720 goes before one of 680.
        return above->strength - strength <= strength - below->strength ? above : below;
    }
    return aboveFits ? above : belowFits ? below : std::nullopt;
}

// The rating is read from the player's cups item; without that row it is 0.
std::int64_t OwnRating(Call& call) {
    return call.db.Number("SELECT uses FROM items WHERE player = ? AND character = 0 AND item_id = 'cups'", call.player)
        .value_or(0);
}

/// The mean of what the player's kept uploads say of their play, the newest five duels that passed the game's checks.
std::optional<Habits> UploadedHabits(Call& call) {
    Habits sum;
    int count = 0;
    int heroes = 0;
    Rows rows = call.db.Query("SELECT log FROM ghosts WHERE player = ?", call.player);
    while (rows.Next()) {
        const Json log = Json::parse(rows.Text(0));  // Checked when it was stored.
        sum.tapDelay += log.value("actionDelay", Json::object()).value("avg", 0.0);
        sum.accuracy += log.value("accuracy", 0.0);
        sum.groupSize += log.value("avgGroup", 0.0);
        for (const Json& hero : log.value("heroes", Json::array())) {
            sum.skillRate += hero.value("bonusRate", 0.0);
            ++heroes;
        }
        ++count;
    }
    // Without uploads there is nothing to average, and the division below would be by zero.
    if (count == 0) return std::nullopt;
    // Skill rates are averaged over heroes rather than records, so five uploads of three heroes
    // divide by 15.
    return Habits{sum.tapDelay / count, sum.accuracy / count, sum.groupSize / count,
                  heroes == 0 ? 0 : sum.skillRate / heroes};
}

/// The moving averages that the game keeps of the player's every counted duel, those too slow or too wild to be kept
/// as a ghost among them; none before the first duel, or when the game wrote what this cannot read.
std::optional<Habits> CareerHabits(Call& call, std::optional<double> uploadedSkillRate) {
    Rows row = call.db.Query("SELECT value FROM records WHERE player = ? AND character = 0 AND key = 'statistics'",
                             call.player);
    if (!row.Next()) return std::nullopt;
    // One unreadable member discards the whole statistics, and OwnHabits then falls back on the
    // uploads.
    try {
        const Json json = ParseUntrusted(row.Text(0), "The career statistics");
        const Value statistics(json, "statistics");
        if (statistics["gamesPlayed"].Int(0, std::numeric_limits<int>::max()) == 0) return std::nullopt;
        Habits habits{.tapDelay = statistics["avgActionDelay"].Number(0, MAX_TAP_DELAY),
                      .accuracy = statistics["accuracy"].Number(0, 1),
                      .groupSize = statistics["avgGroup"].Number(0, MAX_GROUP_SIZE)};
        if (uploadedSkillRate) {
            habits.skillRate = *uploadedSkillRate;
            return habits;
        }
        // The heroes played most are those of the hand.
        double rates = 0;
        double games = 0;
        for (const Value& hero : statistics["heroes"].Items()) {
            const int played = hero["gamesPlayed"].Int(0, std::numeric_limits<int>::max());
            // Weighs each rate by games played: 30 games at 0.8 and 10 at 0.4 give 28 / 40, or
            // 0.7. The sums are doubles, so large counts cannot overflow an int.
            rates += played * hero["bonusRate"].Number(0, MAX_SKILL_RATE);
            games += played;
        }
        // Single rates may be as high as 10, but a habit ends at 1.
        habits.skillRate = games == 0 ? 0 : std::min(rates / games, 1.0);
        return habits;
    } catch (const Refusal&) {
        return std::nullopt;
    }
}

/// The career statistics, which count every duel, with the skills that the uploads show of the hands played; either
/// alone when there is only one.
std::optional<Habits> OwnHabits(Call& call) {
    // The uploads come first because their skill rate, if there is one, replaces the one computed
    // from the career.
    const std::optional<Habits> uploaded = UploadedHabits(call);
    const std::optional<Habits> career =
        CareerHabits(call, uploaded ? std::optional(uploaded->skillRate) : std::nullopt);
    return career ? career : uploaded;
}

// The strength arrives already varied, so only the rating is varied here: 1000 becomes 850 to
// 1150. The result is text, like a stored log, so callers can return either.
std::string HouseOpponent(Call& call, int strength, std::int64_t rating) {
    const Look look = call.content.rivals.AnyLook(call.dice);
    const int varied = Varied(call, rating, RATING_SPREAD);
    return call.content.Opponents().Draw(strength, varied, OwnHabits(call), look, call.dice).dump();
}

// The id must belong to a stored ghost, as the row is read without asking whether there is one.
// Both callers have just selected it.
std::string GhostLog(Call& call, Id id) {
    Rows row = call.db.Query("SELECT log FROM ghosts WHERE id = ?", id);
    row.Next();
    return row.Text(0);
}

std::string FindOpponent(Call& call, Window window) {
    const int strength = WantedStrength(call, window);
    const std::optional<Candidate> ghost = NearestGhost(call, window, strength);
    return ghost ? GhostLog(call, ghost->id) : HouseOpponent(call, strength, OwnRating(call));
}

/// Another player's ghost within the window whose rating is nearest to the given one, and of those the nearest to the
/// strength; failing that, a house opponent of that strength and rating.
std::string FindOpponentNear(Call& call, Window window, int rating, int strength) {
    const int wanted = std::clamp(Varied(call, strength, STRENGTH_SPREAD), window.min, window.max);
    // The rating sits inside the log, so every ghost in the window has to be compared, unlike in
    // NearestGhost. A log without a rating counts as 0, and the stored shuffle number settles full
    // ties.
    const auto id = call.db.Number(
        "SELECT id FROM ghosts WHERE strength BETWEEN ? AND ? AND player != ? "
        "ORDER BY abs(coalesce(json_extract(log, '$.rating'), 0) - ?), abs(strength - ?), shuffle LIMIT 1",
        window.min, window.max, call.player, rating, wanted);
    return id ? GhostLog(call, *id) : HouseOpponent(call, wanted, rating);
}

}  // namespace

Json RequestLog(Call& call, const Value& params) {
    RequireOurVersion(params);
    const int min = params["minStrength"].Int(0, MAX_STRENGTH);
    const int max = params["maxStrength"].Int(0, MAX_STRENGTH);
    // A maximum of 0 means no upper limit, and one below the minimum is raised to it, which keeps
    // the window in order. The record goes out as a JSON string holding its text, not as a nested
    // object.
    return FindOpponent(call, {min, max == 0 ? MAX_STRENGTH : std::max(min, max)});
}

Json RequestEasyLog(Call& call, const Value& params) {
    RequireOurVersion(params);
    const int rating = params["rating"].Int(-MAX_RATING, MAX_RATING);
    const int strength = ReadStrength(params["strength"]);
    // Strength 1000 gives a window of 600 to 900 and a midpoint of 750, which is then varied by up
    // to a tenth.
    const Window window{static_cast<int>(strength * EASY_MIN_SHARE), static_cast<int>(strength * EASY_MAX_SHARE)};
    return FindOpponentNear(call, window, rating, (window.min + window.max) / 2);
}

Json RequestPvELog(Call& call, const Value& params) {
    RequireOurVersion(params);
    // For missions the rating member carries the mission's number. An unknown mission is answered
    // with null.
    const int mission = params["rating"].Amount();
    const auto& records = call.content.MissionRecords();
    const auto record = records.find(mission);
    return record == records.end() ? Json() : Json(record->second);
}

Json SendLog(Call& call, const Value& params) {
    RequireOurVersion(params);
    const Json log = ParseUntrusted(params["log"].Text(MAX_LOG_BYTES), "The match record");
    // The check runs while the arguments are built, so a refused record leaves no row. The
    // strength is the upload's own figure, not one worked out from the record. The shuffle number
    // is drawn once and stays with the ghost.
    call.db.Run("INSERT INTO ghosts (player, strength, shuffle, log) VALUES (?, ?, ?, ?)", call.player,
                ReadStrength(params["strength"]), static_cast<int>(call.dice.Below(SHUFFLE_RANGE)),
                CheckedMatchRecord(Value(log, "log")).dump());
    // Runs after the insert so that the new ghost counts among the five kept. SQLite allows OFFSET
    // only after LIMIT, and -1 there means no limit.
    call.db.Run(
        "DELETE FROM ghosts WHERE id IN (SELECT id FROM ghosts WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        call.player, GHOSTS_PER_PLAYER);
    return nullptr;
}

Json UploadLogs(Call& call, const Value& params) {
    const std::vector<Value> uploads = params.Items();
    if (uploads.size() > MAX_LOGS_AT_ONCE) {
        params.Refuse("holds too many match records");
    }
    // Later entries count as newer, so of eight uploads in one call the last five remain.
    for (const Value& upload : uploads) {
        SendLog(call, upload);
    }
    return nullptr;
}

}  // namespace backend
