// What the game relies on, checked both embedded in memory and over HTTP on disk.

#include <climits>
#include <cmath>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "Harness.h"
#include "engine/base/Files.h"

namespace {

// The count is raw Json rather than an int, so that a test can also send a string, a fraction or a
// number too big for 64-bit signed integers.
Json Units(const std::string& itemId, const Json& count) {
    return {{"itemId", itemId}, {"count", count}};
}

// The price is what the client claims to pay. The service compares it with the catalog: gold1 at
// 60 CH goes through, while gold1 at 1 CH or for GL is refused.
Json Purchase(const std::string& itemId, const std::string& currency, int price) {
    return {{"ItemId", itemId}, {"CatalogVersion", "Items 2"}, {"VirtualCurrency", currency}, {"Price", price}};
}

// Positive amounts are taken from the player and a negative one is given back, so cards = -3
// raises the hero's card balance by 3. The hero records in the same call always say level 2,
// whatever is spent.
Json Upgrade(const Json& charId, int gold, int cards, int keys) {
    Json upgrade = HeroRecords(2);
    upgrade.update({{"charId", charId},
                    {"ckeyId", "ckey_b"},
                    {"goldSpent", gold},
                    {"chipsSpent", 0},
                    {"cardsSpent", cards},
                    {"ckeysSpent", keys},
                    {"progressEarned", 0}});
    return upgrade;
}

// Both ends are inclusive, and a max of 0 means no upper limit: (100, 0) finds a ghost of strength
// 200, (100, 199) does not.
Json Window(int min, int max) {
    return {{"version", 9}, {"minStrength", min}, {"maxStrength", max}};
}

// Stored records and ghosts travel as JSON text inside a JSON string, so they need this second
// parse. It throws if the value is not a string.
Json Parsed(const Json& text) {
    return Json::parse(text.get<std::string>());
}

// Needs a migrated account, since migration is what creates the first hero. Indexing a mutable
// Json fills gaps with null, so a player without heroes yields null here instead of an exception.
Json FirstCharacterId(TestPlayer& player) {
    return player.Call("/Client/GetAllUsersCharacters")["Characters"][0]["CharacterId"];
}

// Runs each test once per link, on a new service and a new account. The order of the members
// matters: the data directory must exist before the backend opens it and must outlive it, the
// backend must be up before ann can log in, and violet is looked up through ann.
class Contract : public testing::TestWithParam<Link> {
protected:
    Json HeroInventory(const Json& id) { return ann.Call("/Client/GetCharacterInventory", {{"CharacterId", id}}); }
    Json HeroData(const Json& id) { return ann.Call("/Client/GetCharacterData", {{"CharacterId", id}})["Data"]; }

    // Time moves only when a test calls this. A session does not survive a whole day, so ann is
    // replaced by a fresh login to the same account; a copy of ann taken earlier keeps the old
    // tokens.
    void Skip(double days) {
        backend.clock.Advance(TimeSpan::FromDays(days));
        ann = backend.Login("ann");
    }

    /// A server keeps its file on disk, where reads have connections of their own; embedded, it is in memory.
    TempDir data;
    TestBackend backend{GetParam(), {.dataDir = GetParam() == Link::HTTP ? data.path : std::filesystem::path()}};
    TestPlayer ann = backend.NewPlayer("ann");
    const Json violet = FirstCharacterId(ann);
};

// The generator lambda turns the link into the suffix of the test name, so a failure shows which
// way of reaching the service broke.
INSTANTIATE_TEST_SUITE_P(, Contract, testing::Values(Link::EMBEDDED, Link::HTTP),
                         [](const auto& info) { return info.param == Link::HTTP ? "Http" : "Embedded"; });

TEST_P(Contract, MigrationMakesAPlayableAccountOnceAndOverwritesNothing) {
    const Json data = ann.Call("/Client/GetUserData")["Data"];
    EXPECT_EQ(data.size(), 3u);
    const Json common = Parsed(data.at("common")["Value"]);
    EXPECT_EQ(common["version"], 3);
    EXPECT_EQ(common["gameMode"], 2);
    EXPECT_EQ(common["hands"], Json(3, {"Violet", "Lollipop", "Smoothie"}));
    // The dates follow from the clock's start at noon on 4 March: the exit is now, the purge comes
    // at the next midnight, and the folder boost ends 7 days later at the same hour.
    EXPECT_EQ(common["exitTime"], "2025-03-04T12:00:00Z");
    EXPECT_EQ(common["nextPurgeTime"], "2025-03-05T00:00:00Z");
    EXPECT_EQ(common["folderBoostEndTime"], "2025-03-11T12:00:00Z");
    EXPECT_EQ(Parsed(data.at("statistics")["Value"])["avgActionDelay"], 0.8);
    EXPECT_EQ(Parsed(HeroData(violet)["level"]["Value"])["level"], 1);
    EXPECT_GT(ann.Balance("CH"), 0);
    EXPECT_TRUE(ann.Call("/Client/GetUserInventory")["Inventory"].empty());

    // The account was already migrated by NewPlayer, so this second migration must leave the whole
    // snapshot as it was.
    const Json before = ann.Snapshot();
    ann.Call("MigrateUserData");
    EXPECT_EQ(ann.Snapshot(), before);

    // Login, unlike NewPlayer, does not migrate. That lets bob store a value of his own first and
    // shows that migration fills only what is absent.
    TestPlayer bob = backend.Login("bob");
    bob.Call("/Client/UpdateUserData", {{"Data", {{"settings", "mine"}}}});
    bob.Call("MigrateUserData");
    EXPECT_EQ(bob.Call("/Client/GetUserData")["Data"]["settings"]["Value"], "mine");
}

TEST_P(Contract, SessionsExpireAndEachTokenOpensOnlyItsOwnDoor) {
    // Without CreateAccount an unknown id is an error, not a new account.
    EXPECT_EQ(ann.Try(backend::LOGIN_PATH, {{"CustomId", "nobody"}}).status, 400);
    TestPlayer swapped = ann;
    // Client paths check the ticket and cloud functions check the entity token. With the two
    // exchanged, both kinds of call present a token of the wrong sort and must get 401.
    std::swap(swapped.ticket, swapped.entityToken);
    EXPECT_EQ(swapped.Try("/Client/GetUserData").status, 401);
    EXPECT_EQ(swapped.Try("GetTowerJackpot").status, 401);

    // A copy keeps the tokens of the first session, because Skip replaces only ann's.
    TestPlayer yesterday = ann;
    Skip(1);
    EXPECT_EQ(yesterday.Try("/Client/GetUserData").status, 401);
    EXPECT_EQ(ann.id, yesterday.id);
    const Json info = ann.Call("/Client/GetAccountInfo")["AccountInfo"]["TitleInfo"];
    EXPECT_EQ(info["FirstLogin"], "2025-03-04T12:00:00Z");
    EXPECT_EQ(info["LastLogin"], "2025-03-05T12:00:00Z");
}

TEST_P(Contract, CountersStackAndNeverGoBelowZero) {
    // Traces one counter: 3 + 4 = 7 in the same instance, taking 8 is refused and takes nothing,
    // taking 5 leaves 2, and taking the last 2 removes the instance instead of leaving it at 0.
    for (const char* item : {"cups", "gift_1"}) {
        const Json instance = ann.Call("AddItem", Units(item, 3));
        EXPECT_EQ(ann.Call("AddItem", Units(item, 4)), instance);
        EXPECT_EQ(ann.Call("ConsumeItem", Units(item, 8)), false);
        EXPECT_EQ(ann.Call("ConsumeItem", Units(item, 5)), true);
        EXPECT_EQ(ann.Item(item)["RemainingUses"], 2);
        EXPECT_EQ(ann.Call("ConsumeItem", Units(item, 2)), true);
        EXPECT_TRUE(ann.Item(item).is_null());
    }
    // Currencies follow the same rule at the edge: one more than the balance is refused with
    // false, not with an error, and the exact balance can be spent down to 0.
    const int chips = ann.Balance("CH");
    EXPECT_EQ(ann.Call("SubtractUserCurrency", {{"currencyId", "CH"}, {"count", chips + 1}}), false);
    EXPECT_EQ(ann.Call("SubtractUserCurrency", {{"currencyId", "CH"}, {"count", chips}}), true);
    EXPECT_EQ(ann.Balance("CH"), 0);
}

TEST_P(Contract, FadsExtendFromTheLaterOfNowAndTheirEnd) {
    ann.Call("AddItem", Units("fads", 1));
    ann.Call("AddItem", Units("fads", 2));
    // One unit lasts 7 days and the second call extends the first: 7 + 14 = 21 days from the
    // start.
    EXPECT_EQ(ann.Item("fads")["Expiration"], START_TIME.AddDays(21).ToString());
    Skip(30);
    EXPECT_TRUE(ann.Item("fads").is_null());
    ann.Call("AddItem", Units("fads", 1));
    // The old end, day 21, has passed by day 30, so the new week counts from now: 30 + 7 = 37, not
    // 21 + 7 = 28.
    EXPECT_EQ(ann.Item("fads")["Expiration"], START_TIME.AddDays(37).ToString());
}

TEST_P(Contract, PurchasesCreditBundlesAndChestsOpenOnceForNothing) {
    // Exactly what the two purchases in CH cost, 60 + 80, so the test does not depend on how many
    // chips a new account starts with.
    ann.Give("CH", 140);
    const int chips = ann.Balance("CH");
    const int gold = ann.Balance("GL");
    EXPECT_EQ(ann.Call("/Client/PurchaseItem", Purchase("gold1", "CH", 60))["Items"][0]["ItemId"], "gold1");
    ann.Call("/Client/PurchaseItem", Purchase("cakebox", "GL", 5));
    const Json chest = ann.Call("/Client/PurchaseItem", Purchase("chest1_0", "CH", 80))["Items"][0];

    const Json unlock = {{"ContainerItemInstanceId", chest["ItemInstanceId"]}};
    ann.Call("/Client/UnlockContainerInstance", unlock);
    EXPECT_EQ(ann.Try("/Client/UnlockContainerInstance", unlock).status, 400);
    EXPECT_EQ(ann.Balance("CH"), chips - 140);
    // The gold bundle credits 1000 and the cake box costs 5, hence 995.
    EXPECT_EQ(ann.Balance("GL"), gold + 995);
    // Both cakes come from the box, which lists them twice. The chest lists cakes too, but opening
    // it grants nothing; otherwise this would be 3.
    EXPECT_EQ(ann.Item("cakes")["RemainingUses"], 2);
    // Only the stack of cakes remains: the bundles are replaced by what they contain, the label
    // leaves no entry, and the opened chest is used up.
    EXPECT_EQ(ann.Call("/Client/GetUserInventory")["Inventory"].size(), 1u);
}

TEST_P(Contract, HeroesAreCreatedOnceUpgradedAndDressed) {
    Json ember = HeroRecords(0);
    ember.update({{"dataId", "Ember"}, {"cardsCount", 5}, {"skins", {"alt"}}});
    const Json id = ann.Call("AddHero", ember);
    // Adding a hero the player already has returns the existing id. The skin count here and the
    // card count further down show that the second call granted nothing more.
    EXPECT_EQ(ann.Call("AddHero", ember), id);
    EXPECT_EQ(HeroInventory(id)["Inventory"].size(), 1u);

    const int gold = ann.Balance("GL");
    ann.Call("AddItem", Units("ckey_b", 3));
    ann.Call("AddHeroCards", {{"charId", id}, {"count", 2}});
    ann.Call("UpgradeHero", Upgrade(id, 30, 6, 2));
    ann.Call("UpgradeHero", Upgrade(id, 0, -3, 0));
    // Cards: 5 on creation + 2 added - 6 spent + 3 given back by the negative amount = 4.
    EXPECT_EQ(HeroInventory(id)["VirtualCurrency"]["HC"], 4);
    EXPECT_EQ(ann.Balance("GL"), gold - 30);
    EXPECT_EQ(ann.Item("ckey_b")["RemainingUses"], 1);
    // Compared as raw text, so the compact form and the order of the keys count as well as the
    // values.
    EXPECT_EQ(HeroData(id)["level"]["Value"], R"({"level":2,"rankOffset":0})");

    // AddItem returns the new instance's id, which goes straight into the move. The skin must then
    // be on the hero and gone from the player, never in both places.
    ann.Call("MoveItemToHero", {{"charId", violet}, {"itemInstanceId", ann.Call("AddItem", Units("Violet_alt", 1))}});
    EXPECT_EQ(HeroInventory(violet)["Inventory"][0]["ItemId"], "Violet_alt");
    EXPECT_TRUE(ann.Item("Violet_alt").is_null());
}

TEST_P(Contract, BadRequestsAreRefusedWithAReasonAndChangeNothing) {
    TestPlayer bob = backend.NewPlayer("bob");
    const Json bobsHero = FirstCharacterId(bob);
    const Json bobsChest = bob.Call("AddItem", Units("chest1_0", 1));
    // This one cup makes adding INT_MAX more overflow an int. Its instance also serves below as an
    // item that exists but is no container.
    const Json cups = ann.Call("AddItem", Units("cups", 1));
    Json unknownSkin = HeroRecords(0);
    unknownSkin.update({{"dataId", "Rook"}, {"cardsCount", 1}, {"skins", {"none"}}});
    Json idleGhost = MatchRecord("Idle");
    idleGhost["actionDelay"]["avg"] = 0;
    Json loneGhost = MatchRecord("Lone");
    // Leaves two heroes, where a valid record has three.
    loneGhost["heroes"].erase(0);

    // Covers unknown names, counts of the wrong type or range, wrong prices, items and heroes that
    // belong to bob, and amounts the player does not own. Two rows put a good part before a bad
    // one, "common" before "settings" and Ann's ghost before the lone one, to show that a call is
    // refused as a whole.
    const std::vector<std::pair<std::string, Json>> calls = {
        {"/Client/Nothing", Json::object()},
        {"Nothing", nullptr},
        {"AddItem", Units("nothing", 1)},
        {"AddItem", Units("cups", -1)},
        {"AddItem", Units("cups", "1")},
        {"AddItem", Units("cups", 1.5)},
        {"AddItem", Units("cups", INT_MAX)},
        {"AddItem", Units("cups", UINT64_MAX)},
        {"AddItem", Units("fads", INT_MAX)},
        {"AddItem", Units("chest1_0", 1'000'000)},
        {"ConsumeItem", Units("cups", -1)},
        {"AddUserCurrency", {{"currencyId", "CH"}, {"count", INT_MAX}}},
        {"AddUserCurrency", {{"currencyId", "ZG"}, {"count", 1}}},
        {"SubtractUserCurrency", {{"currencyId", "CH"}, {"count", -5}}},
        {"AddTowerJackpot", -5},
        {"UpdateLeaderboard", {{"cups", -5}}},
        {"/Client/PurchaseItem", Purchase("gold1", "CH", 1)},
        {"/Client/PurchaseItem", Purchase("gold1", "GL", 60)},
        {"/Client/PurchaseItem", Purchase("chips1", "RM", 0)},
        {"/Client/PurchaseItem", Purchase("Violet_alt", "CH", 500)},
        {"/Client/UpdateUserData", {{"Data", {{"common", "fine"}, {"settings", 5}}}}},
        {"/Client/UnlockContainerInstance", {{"ContainerItemInstanceId", cups}}},
        {"/Client/UnlockContainerInstance", {{"ContainerItemInstanceId", bobsChest}}},
        {"/Client/GetCharacterData", {{"CharacterId", bobsHero}, {"PlayFabId", bob.id}}},
        {"/Client/UpdateCharacterData", {{"CharacterId", bobsHero}, {"Data", {{"level", "{}"}}}}},
        {"MoveItemToHero", {{"charId", violet}, {"itemInstanceId", bobsChest}}},
        {"AddHeroCards", {{"charId", bobsHero}, {"count", 1}}},
        {"AddHero", unknownSkin},
        {"UpgradeHero", Upgrade(violet, 10, 1000, 0)},
        {"UpgradeHero", Upgrade(violet, 10, 0, 1)},
        {"UpgradeHero", Upgrade(violet, -10, 0, 0)},
        {"SendLog", Upload(idleGhost, 10)},
        {"UploadLogs", {Upload(MatchRecord("Ann"), 10), Upload(loneGhost, 10)}},
    };
    std::vector<backend::Request> requests;
    requests.reserve(std::size(calls));
    for (const auto& [name, params] : calls) requests.push_back(ann.RequestFor(name, params));
    const std::string deep = R"({"Data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Bodies that fail before any operation runs: cut short, an array instead of an object,
    // invalid UTF-8, 100,000 levels deep, and valid JSON that exceeds the size limit by the two
    // bytes of "{}".
    for (const std::string& body : {std::string("{"), std::string("[]"), std::string("{\"a\":\"\xff\"}"), deep,
                                    std::string(backend::MAX_BODY_BYTES, ' ') + "{}"}) {
        requests.push_back({"/Client/GetUserData", body, ann.ticket});
    }

    // Taken after the setup and before the first bad request. Bob is included because several of
    // the calls aim at his chest and hero.
    const Json before = {ann.Snapshot(), bob.Snapshot()};
    for (const backend::Request& request : requests) {
        // The body is cut to 200 characters, or the oversized ones would flood the failure
        // message.
        SCOPED_TRACE(request.path + " " + request.body.substr(0, 200));
        const backend::Answer answer = Exchange(*backend.transport, request);
        // Integer division accepts 400 to 499. A 5xx would mean that the service failed on the
        // input instead of refusing it.
        ASSERT_EQ(answer.status / 100, 4);
        const Json failure = Json::parse(answer.body);
        EXPECT_EQ(failure["code"], answer.status);
        EXPECT_NE(failure.value("error", ""), "");
        EXPECT_NE(failure.value("errorMessage", ""), "");
    }
    EXPECT_EQ((Json{ann.Snapshot(), bob.Snapshot()}), before);
    // Ghosts are not part of a snapshot, so this checks that the valid half of the refused
    // UploadLogs was not kept. Bob has to ask, because Ann would not be given her own ghost
    // anyway.
    EXPECT_NE(Parsed(bob.Call("RequestLog2", Window(0, 0)))["name"], "Ann");
}

TEST_P(Contract, ARepeatedWriteIsAnsweredAgainButAppliedOnce) {
    TestPlayer bob = backend.NewPlayer("bob");
    for (TestPlayer* player : {&ann, &bob}) {  // Each player's ids are their own.
        backend::Request request = player->RequestFor("AddItem", Units("chest1_0", 1));
        // Both players use the same id on purpose. Were ids shared, bob's first write would pass
        // for a repeat of ann's and his inventory would stay empty.
        request.requestId = "write-1";
        const backend::Answer first = Exchange(*backend.transport, request);
        EXPECT_EQ(first.requestId, "write-1");
        EXPECT_EQ(Exchange(*backend.transport, request).body, first.body);
        EXPECT_EQ(player->Call("/Client/GetUserInventory")["Inventory"].size(), 1u);
    }
}

TEST_P(Contract, AWriteRepeatedAfterDaysAwayIsStillAppliedOnce) {
    // Builds the request anew on each call, so the repeat has the same id and body but carries the
    // token of the new session. The service must recognize it by player and request id, not by
    // session.
    const auto addChest = [this] {
        backend::Request request = ann.RequestFor("AddItem", Units("chest1_0", 1));
        request.requestId = "write-1";
        return Exchange(*backend.transport, request);
    };
    const backend::Answer first = addChest();
    Skip(3);  // The session runs out, so the client logs in again before it repeats the write.
    EXPECT_EQ(addChest().body, first.body);
    EXPECT_EQ(ann.Call("/Client/GetUserInventory")["Inventory"].size(), 1u);
}

TEST_P(Contract, AnOpponentIsAnotherPlayersGhostInTheWindowOrElseTheHouse) {
    const auto opponent = [this](int min, int max) { return Parsed(ann.Call("RequestLog2", Window(min, max))); };
    ann.Call("SendLog", Upload(MatchRecord("Ann"), 150));
    // Her own ghost of strength 150 lies inside the window and is still not offered to her.
    EXPECT_NE(opponent(100, 200)["name"], "Ann");

    backend.Login("bob").Call("SendLog", Upload(MatchRecord("Bob"), 200));
    // Bob's 200 is the upper end here and the lower end in the next search, which shows that both
    // ends count. A window that stops at 199 or starts at 201 misses him.
    EXPECT_EQ(opponent(100, 200)["name"], "Bob");
    EXPECT_EQ(opponent(200, 900)["name"], "Bob");
    EXPECT_EQ(opponent(100, 0)["name"], "Bob");
    EXPECT_NE(opponent(100, 199)["name"], "Bob");
    const Json house = opponent(201, 0);
    EXPECT_NE(house["name"], "Bob");
    EXPECT_EQ(house["heroes"].size(), 3u);

    // The rating picks a mission by its id. The test content has only mission 7, so 8 gives null,
    // not an error.
    EXPECT_EQ(Parsed(ann.Call("RequestPvELog", {{"version", 9}, {"rating", 7}}))["name"], "Wharf Rats");
    EXPECT_TRUE(ann.Call("RequestPvELog", {{"version", 9}, {"rating", 8}}).is_null());
}

TEST_P(Contract, AHouseOpponentPlaysAsThePlayerHasPlayed) {
    const auto statistics = [](int games, double delay, double accuracy, double group, double skillRate) {
        const Json hero = {{"id", "Violet"}, {"gamesPlayed", games}, {"bonusRate", skillRate}};
        return Json{{"gamesPlayed", games},
                    {"avgActionDelay", delay},
                    {"accuracy", accuracy},
                    {"avgGroup", group},
                    {"heroes", {hero}}}
            .dump();
    };
    // The limits are read from the shipped file, so tuning those numbers does not break this test.
    const Json knobs = Json::parse(ReadFile(ShippedContent() / "opponents.json").value());
    const auto range = [&knobs](const char* key) {
        return std::pair(knobs[key]["min"].get<double>(), knobs[key]["max"].get<double>());
    };
    const auto [slowestPace, quickestPace] = range("pace");
    const double lean = knobs["paceLean"];
    /// The player's seconds for each tap, a hit or a miss; none for the newcomer.
    struct Expected {
        std::optional<double> tapSeconds;
        double accuracy, group, skillRate;
    };
    const struct {
        const char* player;
        std::string statistics;
        std::optional<Json> upload;
        Expected expected;
    } cases[] = {
        {"new", statistics(0, 0.8, 1, 4, 1), std::nullopt, {std::nullopt, 0, 0, 0}},
        {"slow", statistics(4, 3, 0.75, 2.5, 0.1), std::nullopt, {3 * 0.75, 0.75, 2.5, 0.1}},
        {"quick", statistics(9, 0.25, 0.9, 6, 0.8), std::nullopt, {0.25 * 0.9, 0.9, 6, 0.8}},
        {"skills from the hands that it uploaded",
         statistics(4, 3, 0.75, 2.5, 0.1),
         MatchRecord("Ann"),
         {3 * 0.75, 0.75, 2.5, 0.5}},
        {"only uploads", statistics(0, 0.8, 1, 4, 1), MatchRecord("Ann"), {0.7 * 0.9, 0.9, 4, 0.5}},
        {"unreadable statistics", R"({"gamesPlayed": 3, "accuracy": "high"})", std::nullopt, {std::nullopt, 0, 0, 0}},
    };
    for (const auto& [player, record, upload, expected] : cases) {
        SCOPED_TRACE(player);
        TestPlayer someone = backend.NewPlayer(player);
        someone.Call("/Client/UpdateUserData", {{"Data", {{"statistics", record}}}});
        if (upload) someone.Call("SendLog", Upload(*upload, 50));  // Below the window, so that no one here meets it.
        auto [minDelay, maxDelay] = range("tapDelay");
        if (expected.tapSeconds) {
            // The lean pulls the player's tap rate towards one per second. With a lean of 0.5,
            // 2.25 seconds a tap would become 2.25^0.5 = 1.5; with 0 it would stay 2.25. The
            // quickest pace then gives the shortest delay and the slowest the longest.
            const double taps = std::pow(1 / *expected.tapSeconds, 1 - lean);
            minDelay = 1 / (quickestPace * taps);
            maxDelay = 1 / (slowestPace * taps);
        }
        std::set<double> delays;
        // The pace is drawn anew for each request, so twenty draws check the limits and also that
        // the results differ.
        for (int i = 0; i < 20; ++i) {
            const Json house = Parsed(someone.Call("RequestLog2", Window(100, 0)));
            ASSERT_NE(house["name"], "Ann");
            const double delay = house["actionDelay"]["avg"];
            EXPECT_GE(delay, minDelay - 1e-9);
            EXPECT_LE(delay, maxDelay + 1e-9);
            delays.insert(delay);
            // A newcomer has no play to imitate, so only the delay range is checked.
            if (!expected.tapSeconds) continue;
            EXPECT_NEAR(house["accuracy"].get<double>(), expected.accuracy, 1e-6);
            EXPECT_NEAR(house["avgGroup"].get<double>(), expected.group, 1e-6);
            for (const Json& hero : house["heroes"])
                EXPECT_NEAR(hero["bonusRate"].get<double>(), expected.skillRate, 1e-6);
        }
        EXPECT_GT(delays.size(), 10u) << "a little quicker or slower each time";
    }
}

TEST_P(Contract, AnEasyOpponentIsWeakerAndOfTheNearestRating) {
    const auto rated = [](const std::string& name, int rating) {
        Json record = MatchRecord(name);
        // Upload leaves the outer rating at 0, so the service can tell these ghosts apart only by
        // the rating inside the record.
        record["rating"] = rating;
        return Upload(record, 700);
    };
    backend.Login("bob").Call("SendLog", rated("Bob", 100));
    backend.Login("cid").Call("SendLog", rated("Cid", 900));
    backend.Login("dan").Call("SendLog", rated("Dan", 500));
    backend.Login("eve").Call("SendLog", rated("Eve", 500));
    const auto opponent = [this](int rating, int strength) {
        return Parsed(ann.Call("RequestEasyLog", {{"version", 9}, {"rating", rating}, {"strength", strength}}));
    };
    // From 150, Bob is 50 away and the others at least 350. From 450, Dan and Eve are both 50
    // away, and either will do.
    EXPECT_EQ(opponent(150, 1000)["name"], "Bob");
    EXPECT_EQ(opponent(800, 1000)["name"], "Cid");
    EXPECT_THAT(opponent(450, 1000)["name"], testing::AnyOf("Dan", "Eve"));

    const Json house = opponent(300, 500);  // Every ghost is stronger than 90% of this.
    EXPECT_THAT(house["name"], testing::Not(testing::AnyOf("Bob", "Cid", "Dan", "Eve")));
    // The house plays near the rating that was asked for, here from 255 to 345.
    EXPECT_NEAR(house["rating"].get<int>(), 300, 45);
}

TEST_P(Contract, BoardsSumDeltasAndResetAtMidnight) {
    TestPlayer bob = backend.Login("bob");
    ann.Call("UpdateLeaderboard", {{"playerName", "Ann"}, {"cups", 30}});
    // Bob sends ann's id, but the points go to the caller: he reaches 30 + 30 = 60 and ann stays
    // at 30.
    bob.Call("UpdateLeaderboard", {{"playerId", ann.id}, {"playerName", "Bob"}, {"cups", 30}});
    const Json today = bob.Call("UpdateLeaderboard", {{"playerName", "Bob"}, {"cups", 30}});
    ASSERT_EQ(today["players"].size(), 2u);
    EXPECT_EQ(today["players"][0]["id"], bob.id);
    EXPECT_EQ(today["players"][0]["cups"], 60);
    EXPECT_EQ(today["prevPlace"], -1);
    EXPECT_EQ(today["resetTime"].dump(), std::to_string(START_TIME.Date().Ticks()));
    EXPECT_TRUE(ann.Call("GetPartyLeaderboard")["players"].empty());

    // Noon plus half a day is midnight exactly, so the board must already be new at the boundary
    // itself.
    Skip(0.5);
    const Json tomorrow = ann.Call("GetLeaderboard");
    EXPECT_TRUE(tomorrow["players"].empty());
    // Places count from 0: Bob was first with 60, so ann's second place is 1. After one more day
    // without a score it is -1, which means no place.
    EXPECT_EQ(tomorrow["prevPlace"], 1);
    EXPECT_EQ(tomorrow["resetTime"], backend.clock.Now().Ticks());
    Skip(1);
    EXPECT_EQ(ann.Call("GetLeaderboard")["prevPlace"], -1);
}

TEST_P(Contract, TheJackpotIsCreditedToItsWinnerAndStartsAgain) {
    const int pool = ann.Call("GetTowerJackpot");
    const int chips = ann.Balance("CH");
    backend.Login("bob").Call("AddTowerJackpot", 50);
    int won = 0;
    // A losing try returns 0 and leaves the pool as it is, so the prize is the starting pool plus
    // bob's 50 however many tries it takes. The cap keeps a jackpot that cannot be won from
    // looping forever.
    for (int attempt = 0; attempt < 1000 && won == 0; ++attempt) won = ann.Call("TryTowerJackpot", ann.id);
    EXPECT_EQ(won, pool + 50);
    EXPECT_EQ(ann.Balance("CH"), chips + won);
    EXPECT_EQ(ann.Call("GetTowerJackpot"), pool);
}

}  // namespace
