/*
 * Checks what the login loads, grants and stores, and how it gets over refused requests, broken
 * records and late answers. Tests of Login begin logged in and relaunch the game; those of
 * FirstLogin begin before the first login, so they can change the network or the profile
 * beforehand. Where a step fails with a popup, the test waits for it, presses OK and awaits the
 * login. Holdings taken before and after show anything granted twice or lost.
 */
#include "core/AccountTest.h"
#include "core/GameData.h"
#include "core/definitions/loading/DefinitionFile.h"
#include "core/net/LoginData.h"
#include "core/player/Achievements.h"
#include "engine/assets/Asset.h"
#include "engine/run/Application.h"
#include "match/record/GameLog.h"
#include "progression/road/Progress.h"
#include "story/campaign/PvE.h"

namespace {

using Login = AccountTest;
using testing::HasSubstr;

/// Everything that a login could grant.
auto Holdings() {
    UserData& user = UserData::Instance();
    std::map<std::string, int> holdings{{"gold", user.Gold()},         {"chips", user.Chips()},
                                        {"replies", user.Replies()},   {"energy", PvE::Instance().Energy()},
                                        {"strength", user.Strength()}, {"heroes", Count(user.Heroes())}};
    // The key joins the hero's id and the character's id, so a character created anew would show
    // as a difference even with equal cards.
    for (const Hero* hero : user.Heroes())
        holdings[hero->Id() + hero->CharId()] = hero->CardsCount() + Count(hero->Dialogs());
    return holdings;
}

TEST_F(Login, ANewAccountIsPlayableAndASecondLoginGrantsNothing) {
    EXPECT_FLOAT_EQ(Net::Instance().QueueProgress(), 13.0f / 14);
    EXPECT_EQ(User().Heroes().size(), GameData::Instance().heroes.size());
    EXPECT_THAT(HandIds(), testing::ElementsAre("Violet", "Lollipop", "Smoothie"));
    EXPECT_EQ(User().Replies(), 6);
    EXPECT_FALSE(User().Name().empty());
    const auto first = Holdings();

    LogInAgain();
    EXPECT_EQ(Holdings(), first);
    EXPECT_EQ(SentCount("MigrateUserData"), 1);
}

TEST_F(Login, EachFailedStepAsksOnceAndGoesOnFromThere) {
    const auto holdings = Holdings();
    for (const char* step : {"LoginWithCustomID", "GetTime", "GetAccountInfo", "GetTitleData", "GetCatalogItems",
                             "GetAllUsersCharacters", "GetCharacterData", "GetCharacterInventory", "GetUserInventory",
                             "GetUserData", "GetLeaderboard", "GetPartyLeaderboard", "InitLeague"}) {
        SCOPED_TRACE(step);
        const size_t timeRequests = SentCount("GetTime");
        Network().Refuse(step);
        Relaunch();
        ExpectRetryPopup();
        PressOk();
        AwaitLogin();
        EXPECT_EQ(Holdings(), holdings);
        // A login that started over would ask for the time again, so one request shows that it
        // went on from the refused step; two are right only where GetTime itself was refused. The
        // std::string makes this compare text and not pointers.
        EXPECT_EQ(SentCount("GetTime") - timeRequests, step == std::string("GetTime") ? 2 : 1);
    }
}

TEST_F(Login, ARecordThatDoesNotParseStopsItAndIsNeverOverwritten) {
    for (const char* key : {"common", "rankStreak", "settings", "achievements"}) {
        SCOPED_TRACE(key);
        // An overdue midnight makes the game want to save.
        StoreCommon([](CommonSaveData& common) { common.nextPurgeTime = {}; });
        // Read after nextPurgeTime is cleared, so the record put back below still has the overdue
        // midnight.
        const std::string good = Stored(key);
        Store(key, "{broken");

        Relaunch();
        ExpectRetryPopup();
        EXPECT_TRUE(Messages().Contains(Format("\"{}\": ", key)));
        // Saves asked for while the popup is open must leave the unreadable record alone.
        User().SaveCommon();
        User().settings.Save();
        EXPECT_EQ(Stored(key), "{broken");

        // Put back before OK is pressed, because the retry reads the record again.
        Store(key, good);
        PressOk();
        AwaitLogin();
    }
}

TEST_F(Login, ARequiredRecordMustExist) {
    const BackendData stored{{"common", Stored("common")}, {"settings", Stored("settings")}};
    std::set<std::string> unreadKeys;
    EXPECT_THAT([&] { LoginData::OnUserData(stored, unreadKeys); },
                testing::ThrowsMessage<RecordError>(HasSubstr("\"statistics\": missing")));
    // Reading ends at the missing record, so "settings" is still listed as unread although it is
    // there.
    EXPECT_THAT(unreadKeys, testing::IsSupersetOf({"statistics", "settings"}));
}

TEST_F(Login, MedalsAndMojoBecomeChipsOnce) {
    const int chips = User().Chips();
    Net::Instance().RequestAddCurrency(Currency::Type::MEDALS, 25);
    Net::Instance().RequestAddCurrency(Currency::Type::MOJO, 7);
    // Version 0 makes the next login convert the old currencies; it then stores 3, and a further
    // login converts nothing.
    StoreCommon([](CommonSaveData& common) { common.version = 0; });
    // The failure comes after "common", which is therefore applied twice.
    const std::string settings = Stored("settings");
    Store("settings", "[]");
    Relaunch();
    ExpectRetryPopup();
    Store("settings", settings);
    PressOk();
    AwaitLogin();
    // Integer division makes 2 chips of 25 medals, and the 7 mojo give 2 more, 4 in all.
    EXPECT_EQ(User().Chips(), chips + 25 / 10 + 2);
    EXPECT_THAT(Stored("common"), HasSubstr("\"version\":3"));

    LogInAgain();
    EXPECT_EQ(User().Chips(), chips + 4);
    EXPECT_EQ(User().Mojo(), 0);
}

TEST_F(Login, TheClockCountsFromTheServersAnswer) {
    Network().DelayAnswers(60);
    LogInAgain();
    // A late answer may leave the clock up to 2 seconds behind, but hardly ahead.
    EXPECT_LE(UserData::Time(), Now().AddSeconds(0.1));
    EXPECT_GE(UserData::Time(), Now().AddSeconds(-2));
}

TEST_F(Login, BalancesLoadedAreNotEarnings) {
    User().Grant(Currency::Type::GOLD, 40);
    Achievements::Instance().UpdateGiftsConsumedStat(3);
    LogInAgain();
    // Counting the loaded balance as income would push this past the 40 granted.
    EXPECT_EQ(Achievements::Instance().GoldEarned(), 40);
    EXPECT_EQ(Achievements::Instance().GiftsConsumed(), 3);
}

TEST_F(Login, ACharacterThatIsNoHeroIsSkipped) {
    Backend().ExecuteFunction(
        {"AddHero", R"({"dataId":"Retired","cardsCount":1,"data":{},"level":{},"scenes":{},"dialogs":{},"skins":[]})"});
    LogInAgain();
    EXPECT_TRUE(Messages().Contains("\"Retired\""));
    EXPECT_EQ(User().Heroes().size(), GameData::Instance().heroes.size());
}

TEST_F(Login, APurchaseIsRepeatedOnlyAfterAConflict) {
    std::vector<bool> answers;
    const SkinData& skin = *GameData::Instance().FindSkin("Violet_alt");
    const int price = skin.GetPrice(Currency::Type::CHIPS);
    const auto buy = [&] {
        Net::Instance().RequestBuyItem(skin.ItemId(), Currency::Type::CHIPS, price,
                                       [&](const auto& items) { answers.push_back(items.has_value()); });
        Settle();
    };
    User().Grant(Currency::Type::CHIPS, price);
    // A 400 ends the purchase after one request, with an empty answer. Two 409s are followed by a
    // third request that succeeds, which makes 1 + 3 = 4 in all.
    Network().Refuse("PurchaseItem", 400);
    buy();
    Network().Refuse("PurchaseItem", 409, 2);
    buy();
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
    EXPECT_EQ(SentCount("PurchaseItem"), 4);
}

using FirstLogin = FreshAccountTest;

TEST_F(FirstLogin, AFailedMigrationIsRepeatedQuietly) {
    Network().Refuse("MigrateUserData");
    // The repeat has not come after 19 seconds. AwaitLogin presses no OK, so a retry popup would
    // hold it up.
    Wait(19);
    EXPECT_EQ(SentCount("MigrateUserData"), 1);
    AwaitLogin();
}

TEST_F(FirstLogin, AHeroWhoseCreationFailedLosesNothing) {
    Network().Refuse("AddHero", 400, FaultyTransport::ALWAYS);
    AwaitLogin();
    const HeroData* bolt = GameData::Instance().FindHero("Bolt");
    User().AddHero(bolt, 2, 5, true);
    Settle();
    // Without a character id, the levels and cards have to be kept by the game until a later
    // creation succeeds.
    ASSERT_EQ(GetHero("Bolt").CharId(), "");

    Network().Heal();
    User().AddHero(bolt, 0, 3, true);
    User().AddFreeSkin(*bolt->FindSkin("alt"));
    LogInAgain();
    // 5 + 3 cards; the level is the 2 from before plus ten that come with the skin.
    EXPECT_EQ(GetHero("Bolt").CardsCount(), 8);
    EXPECT_EQ(GetHero("Bolt").Level(), 12);
    EXPECT_EQ(GetHero("Bolt").Skin()->id, "alt");
}

TEST_F(FirstLogin, AProfileWithoutANicknameSendsNoDisplayName) {
    GetGame().GetPlatform().store = StoreSignIn({"playtest-first", ""});
    GetGame().GetPlatform().store.Initialize();
    AwaitLogin();
    EXPECT_EQ(SentCount("UpdateUserTitleDisplayName"), 0);
}

TEST_F(FirstLogin, TheRunningVersionMustBeListedExactly) {
    const auto listing = [](const std::string& version) {
        return BackendData{{"config", R"({"versions":[")" + version + "\"]}"}};
    };
    const std::string& version = Application::Version();
    EXPECT_TRUE(LoginData::IsVersionSupported(listing(version)));
    // Without its last part the version is only a prefix of the running one and must be refused.
    EXPECT_FALSE(LoginData::IsVersionSupported(listing(version.substr(0, version.rfind('.')))));
}

TEST_F(FirstLogin, BadDataIsRefusedByName) {
    using testing::ThrowsMessage;
    EXPECT_THAT([] { LoginData::OnTitleData({}); }, ThrowsMessage<RecordError>(HasSubstr("\"rankStreak\": missing")));
    // An existing file is read as the wrong type: the error has to name both the file and the
    // field it lacks.
    EXPECT_THAT(
        [] { ReadDefinition<std::vector<FAQData>>("tiers"); },
        ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("definitions/tiers.json"), HasSubstr("\"title\""))));
}

}  // namespace
