#include <set>

#include "Harness.h"

namespace {

Json Score(const TestBackend& backend, const std::string& name, int crowns) {
    return backend.Login(name).Call("UpdateLeague", {{"score", crowns}, {"name", name}});
}

Json RowOf(const Json& league, const std::string& name) {
    for (const Json& row : league["leaderboard"]) {
        if (row["name"] == name) return row;
    }
    throw std::runtime_error(name + " is not in the group");
}

Json OwnRow(const TestBackend& backend, const std::string& name, int crowns = 0) {
    return RowOf(Score(backend, name, crowns), name);
}

void NextRound(TestBackend& backend) {
    backend.clock.Advance(TimeSpan::FromDays(3));
}

TEST(League, ARoundEndsOnTheGamesScheduleAndItsPrizeIsOfferedOnce) {
    TestBackend backend;
    EXPECT_EQ(OwnRow(backend, "ann", -20)["score"], 0);
    EXPECT_EQ(OwnRow(backend, "ann", 170)["prevPlace"], -1);
    backend.clock.Advance(DateTime(2025, 3, 7) - START_TIME - TimeSpan(1));
    EXPECT_EQ(OwnRow(backend, "ann", -20)["score"], 150);

    backend.clock.Advance(TimeSpan(1));
    const Json promoted = OwnRow(backend, "ann");
    EXPECT_EQ(promoted["score"], 0);
    EXPECT_EQ(promoted["leagueId"], 1);
    EXPECT_EQ(promoted["prevLeagueId"], 0);
    EXPECT_EQ(promoted["prevPlace"], 0);
    EXPECT_EQ(promoted["hasReward"], true);
    EXPECT_EQ(RowOf(backend.Login("ann").Call("CollectLeagueReward"), "ann")["hasReward"], false);

    NextRound(backend);
    EXPECT_EQ(OwnRow(backend, "ann", 1)["leagueId"], 1) << "a round without a crown earns no promotion";
    for (int round = 0; round < 2; ++round) {
        NextRound(backend);
        EXPECT_EQ(OwnRow(backend, "ann", 1)["leagueId"], 2) << "the ladder has three leagues";
    }
}

TEST(League, GroupsHoldThirtyOfWhomThreeRiseAndThirteenFall) {
    constexpr int PLAYERS = 300;  // Ten groups, whose winners fill one group of the next league.
    TestBackend backend;
    const auto name = [](int player) { return "p" + std::to_string(player); };
    std::vector<std::string> winners;
    for (int player = 0; player < PLAYERS; ++player) {
        const Json league = Score(backend, name(player), 1000 - player);
        ASSERT_EQ(league["leaderboard"].size(), player % 30 + 1u);
        EXPECT_EQ(league["top"][0]["name"], "p0");
        if (player % 30 < 3) winners.push_back(name(player));
    }
    NextRound(backend);
    EXPECT_EQ(OwnRow(backend, "p3")["leagueId"], 0);
    EXPECT_EQ(OwnRow(backend, "p29")["leagueId"], 0);
    for (int place = 0; place < 30; ++place) OwnRow(backend, winners[place], 100 - place);

    NextRound(backend);
    for (const auto& [place, league] : {std::pair{2, 2}, {3, 1}, {16, 1}, {17, 0}}) {
        const Json row = OwnRow(backend, winners[place]);
        EXPECT_EQ(row["prevPlace"], place);
        EXPECT_EQ(row["leagueId"], league) << "from place " << place;
        EXPECT_EQ(row["hasReward"], false);
    }
}

TEST(League, RivalsGiveALonePlayerAContestThatSurvivesARestart) {
    TestBackend backend(Link::EMBEDDED, {.seed = 1, .hasRivals = true});
    const Json early = Score(backend, "ann", 300);
    std::set<std::string> names;
    for (const Json& row : early["leaderboard"]) names.insert(row["name"].get<std::string>());
    EXPECT_EQ(names.size(), 30u);
    EXPECT_EQ(early["top"].size(), 3u);
    EXPECT_EQ(Score(TestBackend(Link::EMBEDDED, {.seed = 2, .hasRivals = true}), "ann", 300), early);

    backend.clock.Advance(DateTime(2025, 3, 7) - START_TIME - TimeSpan(1));
    const Json late = Score(backend, "ann", 0);
    for (const std::string& name : names) EXPECT_GE(RowOf(late, name)["score"], RowOf(early, name)["score"]);

    backend.clock.Advance(TimeSpan(1));
    const int place = OwnRow(backend, "ann")["prevPlace"];
    EXPECT_GT(place, 3);
    EXPECT_EQ(late["leaderboard"][place]["name"], "ann");
    NextRound(backend);
    EXPECT_EQ(OwnRow(backend, "ann")["prevPlace"], 29) << "an idle round must not pay the old place again";
    EXPECT_EQ(backend.Login("ann").Call("GetPartyLeaderboard")["players"].size(), 30u);
}

}  // namespace
