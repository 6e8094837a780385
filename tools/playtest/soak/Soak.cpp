/*
 * Plays the game with random touches and checks, by relaunching, that the next login brings back
 * what the player had. The soak loop alternates bursts of touches with a relaunch, a clock jump, a
 * search for the way out or nothing, as a random roll decides. The outage run cuts the link,
 * touches on, restores it and ends in the same comparison. Failures surface as a thrown
 * PlaytestError, so the steps return nothing to check.
 */
#include "playtest/soak/Soak.h"

#include "app/Game.h"
#include "core/Net.h"
#include "engine/assets/TextTable.h"
#include "engine/ui/Text.h"
#include "matchflow/tutorial/Tutorial.h"
#include "playtest/Playtest.h"
#include "playtest/players/Players.h"
#include "playtest/players/TutorialRun.h"
#include "playtest/soak/Snapshot.h"
#include "playtest/soak/WayOut.h"

namespace {

constexpr int MIN_BURST = 20;
constexpr int MAX_BURST = 400;
constexpr std::array JUMP_HOURS{1, 5, 13, 25, 73, 24 * 8, 24 * 31};
constexpr int SLOW_REQUEST_FRAMES = 5;
constexpr int SLOW_ANSWER_FRAMES = 15;
constexpr double LOST_SHARE = 0.05;

bool IsRetryPopupOnTop(const Playtest& test) {
    // The cast also gives null when no such node is found, so a missing caption counts as no
    // popup. The text is compared because other questions, such as the one about quitting, use the
    // same frame.
    const auto* caption = dynamic_cast<const Text*>(test.TryFind("FramePopup/caption"));
    return test.TopScreen() == "FramePopup" && caption && caption->GetText() == Tr("Net.ConnectionFailed");
}

void AwaitLogin(Playtest& test) {
    test.Until([] { return Net::Instance().IsLoggedIn(); }, "the login");
}

/// Random touches alone would seldom get past the first lessons.
void LearnALesson(Playtest& test) {
    const Tutorial& tutorial = Tutorial::Instance();
    // Any change in the serialized progress ends the run, so one call advances the tutorial by one
    // saved step at most.
    const std::string learnt = TutorialSaveData::Serialize();
    FollowTutorial(test, [&] { return tutorial.IsDone() || TutorialSaveData::Serialize() != learnt; });
}

}  // namespace

void Soak(Playtest& test, int touches) {
    RandomStream random(test.NextSeed());
    AwaitLogin(test);
    while (touches > 0) {
        // The last burst may fall below MIN_BURST: with 50 touches left and 120 drawn, it is 50.
        const int burst = std::min(touches, random.Range(MIN_BURST, MAX_BURST));
        Monkey(test, burst);
        touches -= burst;

        const int roll = random.Range(0, 100);
        // Spent touches force a relaunch whatever the roll, so the final burst is compared too. A
        // roll of 75 or more otherwise goes straight to the next burst.
        if (roll < 25 || touches == 0) {
            RelaunchAndCompare(test, roll % 2 == 0 ? Ending::QUIT : Ending::KILL);
        } else if (roll < 45) {
            test.Skip(TimeSpan::FromHours(JUMP_HOURS[random.Range(0, Count(JUMP_HOURS))]));
        } else if (roll < 75) {
            FindWayOut(test);
            if (!Tutorial::Instance().IsDone()) LearnALesson(test);
        }
    }
}

/// A reader stores its scenes' likes when it closes, so a kill while one is open loses those made there.
constexpr std::string_view KEPT_BY_READERS[] = {"/like"};

void RelaunchAndCompare(Playtest& test, Ending ending) {
    const std::string screen = test.TopScreen();
    const bool isKilled = ending == Ending::KILL;
    isKilled ? test.Settle() : test.GetGame().Quit();
    // Taken after Quit, to include what quitting changes, and before the relaunch replaces the
    // state in memory.
    const Snapshot had;
    isKilled ? test.RelaunchAfterKill() : test.Relaunch();
    AwaitLogin(test);

    std::string report;
    // Only a kill is excused: after quitting, lost likes still count.
    const bool isReaderOpen = isKilled && screen.starts_with("MenuReader");
    const std::span<const std::string_view> mayLose =
        isReaderOpen ? std::span<const std::string_view>(KEPT_BY_READERS) : std::span<const std::string_view>();
    for (const std::string& loss : had.LossesIn(Snapshot(), mayLose)) report += "\n  " + loss;
    if (!report.empty())
        throw PlaytestError(Format("after {} on {}:{}", isKilled ? "a kill" : "quitting", screen, report));
}

void PlayThroughOutage(Playtest& test, int touches) {
    const BackendClient& backend = test.GetGame().GetPlatform().backend;
    SetLink(test, "gone");
    Monkey(test, touches);
    test.Until([&] { return backend.IsWriteHeld() || backend.IsIdle(); }, "the repeats to end");
    // The popup waits for the lesson on show and for a duel to end, and comes over whatever else a player can leave.
    const auto isAsked = [&test] { return IsRetryPopupOnTop(test); };
    // An idle backend has no write left to retry, so no popup is demanded then.
    if (backend.IsWriteHeld()) LeaveUntil(test, isAsked, "retry popup");
    // The link must be back before the popup is dismissed, or the retry would fail again.
    SetLink(test, "sound");
    FindWayOut(test);
    RelaunchAndCompare(test, Ending::KILL);
}

void SetLink(Playtest& test, const std::string& state) {
    FaultyTransport& network = test.Network();
    // Clears the previous state first, so faults don't add up: "lossy" after "slow" has no delays.
    network.Heal();
    if (state == "slow") {
        network.DelayRequests(SLOW_REQUEST_FRAMES);
        network.DelayAnswers(SLOW_ANSWER_FRAMES);
    } else if (state == "lossy") {
        network.DropAtRandom(LOST_SHARE, static_cast<std::uint32_t>(test.NextSeed()));
    } else if (state == "gone") {
        network.DropRequests({});
    } else if (state != "sound") {
        throw PlaytestError(Format("a link cannot be \"{}\"", state));
    }
}
