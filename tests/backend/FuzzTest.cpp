/*
 * Sends thousands of damaged requests to an embedded service and requires that none of them causes
 * a server error or an answer that is not JSON. Each round copies a valid example, swaps some of
 * its values, may overwrite single bytes of the finished request, and sends it as the same
 * logged-in player. State builds up from round to round, so later requests meet whatever earlier
 * ones left behind. The dice have a fixed seed, which makes a failing run repeatable.
 */
#include <climits>

#include "Harness.h"
#include "backend/base/Dice.h"

namespace {

using Example = std::pair<std::string, Json>;

/// GHOSTGRID_FUZZ_ROUNDS asks for a longer run.
int Rounds() {
    const char* rounds = std::getenv("GHOSTGRID_FUZZ_ROUNDS");
    // Text that does not start with a number makes stoi throw, which fails the test instead of
    // quietly running the default.
    return rounds ? std::stoi(rounds) : 5000;
}

/// A valid call for every operation that takes parameters. Ids count from 1, so the first ones exist.
std::vector<Example> Examples() {
    const std::string first = "0000000000000001";
    // One object serves both AddHero and UpgradeHero and holds the fields of both. Its cardsSpent
    // of -1 gives a card instead of taking one, so the upgrade does not depend on cards in hand.
    Json hero = HeroRecords(2);
    hero.update({{"dataId", "Ember"},
                 {"cardsCount", 1},
                 {"skins", {"alt"}},
                 {"charId", first},
                 {"ckeyId", "ckey_b"},
                 {"goldSpent", 1},
                 {"chipsSpent", 0},
                 {"cardsSpent", -1},
                 {"ckeysSpent", 0},
                 {"progressEarned", 1}});
    // The shared objects from here on hold more fields than any single operation needs.
    const Json item = {
        {"itemId", "cups"}, {"count", 2}, {"data", {{"a", "b"}}}, {"charId", first}, {"itemInstanceId", first}};
    const Json money = {{"currencyId", "CH"}, {"count", 50}};
    const Json score = {{"name", "A"}, {"playerName", "A"}, {"avatar", "a"}, {"isPremium", true},
                        {"score", 5},  {"cups", 5},         {"medals", 5}};
    const Json search = {{"version", 9}, {"minStrength", 1}, {"maxStrength", 90}, {"strength", 50}, {"rating", 7}};
    const Json records = {{"CharacterId", first}, {"Data", {{"key", "text"}}}};
    return {{backend::LOGIN_PATH, {{"CustomId", "bob"}, {"CreateAccount", true}}},
            {backend::SCRIPT_PATH, {{"FunctionName", "setTag"}, {"FunctionParameter", {{"tag", "t"}}}}},
            {"/Client/UpdateUserTitleDisplayName", {{"DisplayName", "A"}}},
            {"/Client/GetCatalogItems", {{"CatalogVersion", "Items 2"}}},
            {"/Client/PurchaseItem", {{"ItemId", "gold1"}, {"VirtualCurrency", "CH"}, {"Price", 60}}},
            {"/Client/UnlockContainerInstance", {{"ContainerItemInstanceId", first}}},
            {"/Client/UpdateUserData", records},
            {"/Client/UpdateCharacterData", records},
            {"/Client/GetCharacterData", records},
            {"/Client/GetCharacterInventory", records},
            {"AddHero", hero},
            {"UpgradeHero", hero},
            {"AddHeroCards", item},
            {"MoveItemToHero", item},
            {"AddItem", item},
            {"ConsumeItem", item},
            {"UpdateItemData", item},
            {"AddUserCurrency", money},
            {"SubtractUserCurrency", money},
            {"UpdateLeaderboard", score},
            {"UpdatePartyLeaderboard", score},
            {"UpdateLeague", score},
            {"RequestLog2", search},
            {"RequestEasyLog", search},
            {"RequestPvELog", search},
            {"SendLog", Upload(MatchRecord("A"), 50)},
            {"UploadLogs", Json::array({Upload(MatchRecord("A"), 50)})},
            {"AddTowerJackpot", 5},
            {"TryTowerJackpot", first},
            {"CollectLeagueReward", nullptr}};
}

/// Swaps one value, at any depth and also inside an embedded match record, for an awkward one.
void Mutate(Json& json, backend::Dice& dice) {
    // Holds limits of the integer types, fractions, real item ids that may land in the wrong
    // field, quoting, overlong text and empty containers. The explicit length 3 keeps the zero
    // byte, at which a plain literal would end.
    static const std::vector<Json> AWKWARD = {nullptr,
                                              true,
                                              0,
                                              -1,
                                              1,
                                              INT_MAX,
                                              INT_MIN,
                                              INT64_MIN,
                                              UINT64_MAX,
                                              0.5,
                                              1e300,
                                              "",
                                              "fads",
                                              "gold1",
                                              "chest1_0",
                                              "'; DROP TABLE players; --",
                                              std::string("a\0b", 3),
                                              std::string(5000, 'x'),
                                              "-000000000000001",
                                              Json::array(),
                                              Json::object(),
                                              Json::array({nullptr})};
    // Goes one level down nine times in ten and otherwise replaces the whole container, so a value
    // two levels deep is reached with a chance of at most 0.9 * 0.9 = 0.81. An empty container has
    // no child to pick and is replaced.
    if (json.is_structured() && !json.empty() && dice.Chance(0.9)) {
        Mutate(*std::next(json.begin(), static_cast<int>(dice.Below(json.size()))), dice);
    } else if (json.is_string() && json.get<std::string>().starts_with('{') && dice.Chance(0.9)) {
        // The parse does not throw: the only example text that begins with "{" is a dumped match
        // record, and no awkward string begins that way.
        Json embedded = Json::parse(json.get<std::string>());
        Mutate(embedded, dice);
        json = embedded.dump();
    } else {
        json = dice.Pick(AWKWARD);
    }
}

TEST(Fuzz, NoRequestBreaksTheService) {
    TestBackend backend(Link::EMBEDDED, {.hasRivals = true});
    TestPlayer player = backend.NewPlayer("ann");
    player.Call("AddItem", {{"itemId", "chest1_0"}, {"count", 1}});
    const std::vector<Example> examples = Examples();
    backend::Dice dice(2025);
    int accepted = 0;
    for (int round = 1; round <= Rounds(); ++round) {
        // The structured binding makes a copy, so the changes of one round do not leak into the
        // examples. The loop stops with a chance of 0.4 at each step, which leaves 40% of the
        // calls unchanged and gives 1.5 swaps on average.
        auto [name, params] = dice.Pick(examples);
        while (dice.Chance(0.6)) Mutate(params, dice);
        backend::Request request = player.RequestFor(name, params);
        // A fresh id each round matters, because a repeated id would get the stored answer without
        // running the operation.
        request.requestId = std::to_string(round);
        // The tokens are left alone, so that requests get past the login check. None of the three
        // texts is empty, which the random index relies on.
        for (std::string* text : {&request.body, &request.path, &request.requestId}) {
            while (dice.Chance(0.05)) (*text)[dice.Below(text->size())] = static_cast<char>(dice.Next());
        }
        const backend::Answer answer = Exchange(*backend.transport, request);
        ASSERT_TRUE(answer.status < 500 && Json::accept(answer.body)) << request.body << "\n" << answer.body;
        accepted += answer.status == 200;

        // Two days end the session, hence the new login. The jump also lets timed items and daily
        // boards run out, and Snapshot throws unless the stored data can still be read.
        if (round % 500 == 0) {
            backend.clock.Advance(TimeSpan::FromDays(2));
            player = backend.Login("ann");
            player.Snapshot();
        }
    }
    // About 0.4 * 0.95^3 = 34% of the requests go out untouched, so a quarter accepted, 1250 of
    // 5000, is within reach unless the examples themselves have stopped being valid.
    EXPECT_GT(accepted, Rounds() / 4) << "too few requests got past the checks to exercise the rules";
}

}  // namespace
