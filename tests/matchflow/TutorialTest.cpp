/*
 * Plays a new player's tutorial by scripted taps and checks which lesson is current or done, where
 * the overlay points and whether game time runs. Run scripts act as the player, while Lessons(),
 * GamePlay, UserData and Clock are read, and sometimes changed, directly between them. Overlay()
 * and Target() go through the current step, so a lesson must be on show before a test uses either.
 * QuittingAt repeats one scenario for each step it is given, with a relaunch before and after that
 * step is learnt.
 */
#include <gmock/gmock.h>

#include "DuelTest.h"
#include "core/UserData.h"
#include "engine/assets/TextTable.h"
#include "engine/base/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "match/GamePlay.h"
#include "matchflow/tutorial/Tutorial.h"
#include "matchflow/tutorial/ui/TutorialStep.h"
#include "playtest/Playtest.h"
#include "playtest/players/TutorialRun.h"
#include "shell/UI.h"

namespace {

using Type = Tutorial::StepType;

/// A new player's first start.
class FirstRun : public testing::Test, protected Playtest {
protected:
    using Playtest::Run;

    static Tutorial& Lessons() { return Tutorial::Instance(); }
    static Field& Board() { return GamePlay::Instance().Player1().field; }
    // The node is looked up by the current step's id. CurrentStep() can be null between lessons,
    // so call this only while one is on show.
    const TutorialStep& Overlay() const { return Find<TutorialStep>("tutorial/" + Lessons().CurrentStep()->id); }
    Vec2 Target() const { return Overlay().NextPress().CanvasRect().Center(); }

    /// Plays the first duel past its lessons, with the opponent far ahead when the clock stops.
    GamePlay& FallBehindInTheFirstDuel() {
        Run("tutorial match; press; press");
        // These lessons would otherwise come up later in the duel; marked as done, they let it run
        // on to its end.
        Lessons().MarkDone({Type::ACCURACY, Type::MATCH_HERO, Type::SKILL});
        GamePlay& match = GamePlay::Instance();
        match.Player2().AddScore(50'000);
        // Stops as soon as the match counts as done, before the help is paid, so a caller can
        // still read the score without it.
        Until([&] { return match.IsDone(); });
        return match;
    }
};

// The parameter is a step's id, and it also becomes the test's name.
class QuittingAt : public FirstRun, public testing::WithParamInterface<const char*> {};

}  // namespace

TEST_F(FirstRun, LeadsByTapsAloneThroughEveryLessonAndAWonDuel) {
    std::vector<std::string> shown;
    // The callback runs again and again, so an id is noted only when it differs from the last one.
    // A lesson that came back after another would be noted twice and fail the exact match below.
    FollowTutorial(*this, [&] {
        const TutorialStepData* step = Lessons().CurrentStep();
        if (step && (shown.empty() || shown.back() != step->id)) shown.push_back(step->id);
        return Lessons().IsDone();
    });
    // The order is left open, but each of the eleven steps must be shown, and none besides them.
    EXPECT_THAT(shown, testing::UnorderedElementsAre("language", "play", "match", "matchHero", "accuracy", "skill",
                                                     "notebook", "chat", "reader", "squad", "progress"));
    EXPECT_GT(UserData::Instance().Cups(), 0);

    Settle();
    Run("relaunch");
    Until([this] { return std::ranges::count(Stack(), "MenuMain") > 0; });
    EXPECT_TRUE(Lessons().IsDone());
}

TEST_P(QuittingAt, NeverStrandsThePlayer) {
    FollowTutorialTo(*this, GetParam());
    Settle();
    // Once with the lesson on show, and once just after its OK.
    Run("relaunch");
    // Looks at the done steps and not at the current one, so the second quit comes once this
    // lesson is recorded, whatever is on show by then.
    const auto hasLearntIt = [&] { return std::ranges::count(Lessons().DoneSteps(), GetParam()) > 0; };
    FollowTutorial(*this, hasLearntIt);
    Settle();
    // After both quits the rest of the tutorial must still be playable to its end, and no lesson
    // may leave time stopped.
    Run("relaunch; tutorial");
    EXPECT_TRUE(Lessons().IsDone());
    EXPECT_EQ(Clock::TimeScale(), 1);
}

// Nine of the eleven steps of the full run; matchHero and accuracy are not among them. The ids
// serve as name suffixes, so each must be unique and made of characters that GoogleTest accepts in
// a name.
INSTANTIATE_TEST_SUITE_P(Tutorial, QuittingAt,
                         testing::Values("language", "play", "match", "skill", "notebook", "chat", "reader", "squad",
                                         "progress"),
                         [](const auto& step) { return step.param; });

TEST_F(FirstRun, TheLanguageIsChosenByTapsBeforePipWelcomesThePlayerInIt) {
    // A tap on a covered button fails the step, so each of these reaches the popup's own buttons.
    Run("until FrameLanguage; wait 1; tap Español; wait 0.5; tap FrameLanguage/btnOk; wait 1");
    EXPECT_EQ(TextTable::Instance().Language(), "Español");
    ASSERT_TRUE(Lessons().IsCurrentStep(Type::LANGUAGE));
    // Tr is called after the choice, so a title still in the former language would fail here.
    EXPECT_EQ(Find<Text>("tutorial/language/title").GetText(), Tr("Tutorial.LanguageTitle"));

    Run("press");
    EXPECT_TRUE(Lessons().IsDoneStep(Type::LANGUAGE));
    EXPECT_TRUE(Lessons().IsCurrentStep(Type::PLAY)) << "the first duel's lesson follows the welcome";
    // The language is asked for once: a second start must reach the menu without the popup.
    Run("relaunch; until MenuMain");
    EXPECT_FALSE(TryFind("FrameLanguage"));
}

TEST_F(FirstRun, TheMessageComesFirstAndOnlyAPressAndReleaseOnTheTargetPassesItOn) {
    // Going back must neither dismiss the message nor skip ahead to the pointing hand.
    Run("tutorial play; wait 1; back");
    EXPECT_FALSE(Overlay().IsPointing());
    EXPECT_EQ(Clock::TimeScale(), 0);

    // The press accepts the message; the tap then lands away from the target and must change
    // nothing.
    Run("press; tap 540 60");
    EXPECT_TRUE(Overlay().IsPointing());
    EXPECT_EQ(Clock::TimeScale(), 1) << "the menus move on while the hand points";
    // One drag starts on the target and ends elsewhere, the other does the reverse. Neither is a
    // press, which needs both its ends on the target.
    Drag(Target(), {540, 1500});
    Drag({540, 1500}, Target());
    EXPECT_TRUE(Overlay().IsPointing());
    EXPECT_EQ(TopScreen(), "MenuMain");

    Run("press");
    EXPECT_EQ(TopScreen(), "MenuSearch");
    EXPECT_FALSE(Lessons().IsDoneStep(Type::PLAY)) << "only a result completes it";
}

TEST_F(FirstRun, TheFirstDuelWaitsForThePlayerToReadAndTap) {
    GamePlay& match = GamePlay::Instance();
    // Both waits are long enough for a running clock to show up in TimeElapsed() and for the
    // opponent to score.
    Run("tutorial match; wait 5");
    EXPECT_FALSE(Overlay().IsPointing());
    Run("press; wait 5");
    EXPECT_TRUE(Overlay().IsPointing());
    EXPECT_EQ(match.TimeElapsed(), TimeSpan()) << "the clock took the time of the reading and the looking";
    EXPECT_EQ(match.Player2().Score(), 0);

    Run("press");
    EXPECT_TRUE(Lessons().IsDoneStep(Type::MATCH));
    EXPECT_GT(match.Player1().Score(), 0);
}

TEST_F(FirstRun, EndingALessonWhileItsMessageSlidesInLeavesTimeRunning) {
    // A tenth of a second leaves the message still on its way in when the step is cancelled. The
    // wait that follows gives a leftover of that animation the chance to stop time after all.
    Run("tutorial match; wait 0.1");
    Lessons().CancelStep(Type::MATCH);
    Wait(1);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(Lessons().IsDoneStep(Type::MATCH));

    // Shown again, the step starts over on the new board, and its OK counts once.
    UI::Instance().ShowMain();
    Run("tutorial match; wait 0.3; press");
    EXPECT_TRUE(Overlay().IsPointing());
    // The tap must reach the board behind the overlay: a score above zero shows that it made a
    // move.
    TapAt(Target());
    Wait(1);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_GT(GamePlay::Instance().Player1().Score(), 0);
}

TEST_F(FirstRun, TheSquadLessonHoldsTimeButNotTheCountOfTheSquadsPower) {
    Run("tutorial squad; wait 2");
    EXPECT_FALSE(Overlay().IsPointing());
    EXPECT_EQ(Clock::TimeScale(), 0);
    // Time is held, so a count that followed the scaled clock would still be short of the full
    // strength after two seconds.
    EXPECT_EQ(Find<Text>("FrameSquad/strengthValue").GetText(), std::to_string(UserData::Instance().Strength()));
}

TEST_F(FirstRun, TheSkillLessonPointsAtItsTileOnceReadAndTheTapFiresIt) {
    Run("tutorial match; press; press; wait 1");
    Lessons().MarkDone({Type::ACCURACY, Type::MATCH_HERO});
    // The skill is put on a chosen tile and the lesson shown by hand, so the test need not wait
    // for one to land in play.
    Tile& landed = *Board().GetTile(3, 1);
    landed.AssignSkill(UserData::Instance().Hand().front()->Skill());
    Lessons().Show(Type::SKILL, &landed);

    // The first press accepts the message, and only then is the tile's node the next thing to
    // press. The second press is the tap on the tile itself.
    Run("press");
    EXPECT_EQ(&Overlay().NextPress(), landed.GetNode());
    Run("press; wait 1");
    EXPECT_THAT(Board().Select([](const Tile& tile) { return tile.HasFiringSkill(); }), testing::IsEmpty());
}

TEST_F(FirstRun, TheFirstDuelCannotBeLeftAndItsResultHoldsThePlayerForAMoment) {
    Run("tutorial match; press; press");
    Lessons().MarkDone({Type::ACCURACY, Type::MATCH_HERO, Type::SKILL});
    // Both ways out are tried, the back key and the settings button, and neither may open or close
    // anything.
    Run("back; tap MenuGame/btnSettings; wait 0.5");
    EXPECT_EQ(TopScreen(), "MenuGame");
    EXPECT_FALSE(TryFind("MenuGame/settings"));

    // These taps come the moment the result appears and must be ignored. The same OK works after
    // two seconds.
    Run("until MenuResult; tap MenuResult/btnOk; tap btnNext");
    EXPECT_TRUE(TryFind("MenuResult/victory"));
    Run("wait 2; tap MenuResult/btnOk");
    EXPECT_EQ(TopScreen(), "FrameNotebook");
}

TEST_F(FirstRun, TheFirstDuelsHelpIsPaidOnScreenAfterTheSweepHeroByHero) {
    GamePlay& match = FallBehindInTheFirstDuel();
    const int swept = match.Player1().Score();
    EXPECT_LT(swept, match.Player2().Score()) << "the help waits until the sweep's score has been seen";

    // The list starts with the swept score and gains an entry at each change, so a hand of four
    // heroes must give five entries. Two heroes paid in one step would leave it short.
    std::vector<int> scores{swept};
    Until([&] {
        if (match.Player1().Score() != scores.back()) scores.push_back(match.Player1().Score());
        return TopScreen() == "MenuResult";
    });
    EXPECT_EQ(scores.size(), 1 + UserData::Instance().Hand().size());
    // The help lifts the player just past the opponent, by 100 to 499 points, however far behind
    // the sweep ended.
    EXPECT_THAT(scores.back() - match.Player2().Score(), testing::AllOf(testing::Ge(100), testing::Le(499)));
}

TEST_F(FirstRun, TheFirstDuelsChartsEndOnTheScoresWithTheHelpAndTheShields) {
    GamePlay& match = FallBehindInTheFirstDuel();
    Run("until MenuResult; wait 3");
    ExpectChartsEndOnTheFinalScores(*this);
    const std::vector<GameStatistics::Snapshot>& mine = *match.Player1().Stats().snapshots;
    // The last snapshot holds the final score, so the one before it must still be lower. At least
    // two snapshots are needed, or at() throws.
    EXPECT_LT(mine.at(mine.size() - 2).score, match.Player1().Score()) << "the help comes after the clock";
}

TEST_F(FirstRun, ARecordOfAnEarlierTutorialCountsForNothing) {
    // Both records name the same done step and differ only in their version: 2 is kept, 1 is
    // dropped. The second Init must also clear what the first one loaded.
    Lessons().Init(R"({"version": 2, "doneSteps": ["play"]})");
    EXPECT_TRUE(Lessons().IsDoneStep(Type::PLAY));
    Lessons().Init(R"({"version": 1, "doneSteps": ["play"]})");
    EXPECT_FALSE(Lessons().IsDoneStep(Type::PLAY));
}

// Who has learnt every lesson starts without building any lesson's overlay.
TEST_F(FirstRun, AReturningPlayersStartBuildsNoLesson) {
    Run("veteran; relaunch; until MenuAfk");
    EXPECT_TRUE(Lessons().IsDone());
    const Node& lessons = Scene::Instance().Root().Find("tutorial");
    // TryFind gives null for a node that is absent, which is the expected result here.
    EXPECT_EQ(lessons.TryFind<TutorialStep>("language"), nullptr);
}
