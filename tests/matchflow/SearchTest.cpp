/*
 * Follows the search from the play button to the running match: a slow answer, a refused one, and
 * opponents played from records that other players uploaded. The network is held up or refused
 * before the search starts, and the match then shows whether Player2 got a log.
 */
#include "DuelTest.h"

using Search = DuelTest;

TEST_F(Search, WaitsForTheAnswerIgnoringTheBackKeyAndThenStartsTheMatch) {
    Network().DelayAnswers(300);
    Run("tap btnPlay; back; wait 4");
    EXPECT_THAT(Stack(), testing::ElementsAre("MenuSearch"));
    EXPECT_TRUE(TryFind("MenuSearch/searching"));

    // Ends the delay, after which the search has to go on by itself.
    Network().Heal();
    AwaitStart();
    ASSERT_TRUE(Match().Player2().GetLog());
    EXPECT_EQ(TextOf("player2Name"), Match().Player2().Name());
    EXPECT_THAT(Stack(), testing::ElementsAre("MenuGame"));
}

TEST_F(Search, GoesOnWithoutARecordWhenTheRequestFails) {
    Network().Refuse("RequestLog2");
    StartDuel();
    EXPECT_FALSE(Match().Player2().GetLog());
    // Without a log the opponent still needs a full squad.
    EXPECT_EQ(Match().Player2().Heroes().size(), 3u);

    EndMatch(true);
    EXPECT_EQ(TextOf("MenuResult/player2/strength"), "Squad power 0");
}

TEST_F(Search, AnUploadedMatchComesBackAsAnotherPlayersGhostButNeverTwiceUnderOneName) {
    UserData::Instance().SetUserName("Nightjar");
    Run("tap btnPlay; play; until MenuResult");
    // The upload waits until the result screen is left, so nothing may be sent yet.
    EXPECT_EQ(SentCount("SendLog"), 0u);
    Run("tap MenuResult/btnOk");
    Settle();
    EXPECT_EQ(SentCount("SendLog"), 1u);

    // Goes on as another player, who can then be given the match uploaded above.
    Relaunch("second");
    Run("menu");
    StartDuel();
    EXPECT_EQ(Match().Player2().Name(), "Nightjar");
    Wait(10);
    EXPECT_GT(Match().Player2().Score(), 0);

    EndMatch(false);
    Tap("btnNext");
    AwaitStart();
    EXPECT_EQ(Match().Player2().GetLog()->name, "Nightjar");
    // The same record is served again, as its log shows, but the opponent appears under another
    // name.
    EXPECT_NE(Match().Player2().Name(), "Nightjar");
}

TEST_F(Search, OneWhoHasGrownSinceTheLastDuelMeetsAnOpponentOfItsPresentStrength) {
    Run("tap btnPlay; play; until MenuResult; tap MenuResult/btnOk; home");
    Settle();
    for (Hero* hero : UserData::Instance().Hand()) hero->SetRealLevel(hero->RealLevel() + 20);
    // Measured after the levels were raised, so the opponent has to fit the new strength and not
    // that of the last duel.
    const float strength = static_cast<float>(UserData::Instance().Strength());

    StartDuel();
    EXPECT_THAT(Match().Player2().Strength(),
                testing::AllOf(testing::Ge(0.9f * strength), testing::Le(1.1f * strength)));
}
