#include "playtest/players/TutorialRun.h"

#include <optional>

#include "engine/base/Clock.h"
#include "match/GamePlay.h"
#include "match/board/Tile.h"
#include "matchflow/tutorial/Tutorial.h"
#include "matchflow/tutorial/ui/TutorialStep.h"
#include "playtest/Playtest.h"
#include "playtest/players/Players.h"

namespace {

using Paths = std::vector<std::string>;
using Step = Tutorial::StepType;

/// Room for a few duels, in case a lesson's occasion does not come up in the first.
constexpr float PATIENCE_SECONDS = 600;
constexpr float LOOK_SECONDS = 0.4f;

bool IsDone(Step step) {
    return Tutorial::Instance().IsDoneStep(step);
}

/// A new player who does what Pip says, and closes whatever else comes up.
class Newcomer {
public:
    Newcomer(Playtest& test, TapHabits habits) : test(test), habits(habits) {}

    /// One touch, or none when there is only waiting to do.
    void Act() {
        if (Tutorial::Instance().CurrentStep()) return PressTutorialStep(test);
        if (test.TopScreen() == "MenuGame") return PlayBoard();

        duelist.reset();
        test.Wait(LOOK_SECONDS);
        if (!Tutorial::Instance().CurrentStep()) UseScreen(test.TopScreen());
    }

private:
    void PlayBoard() {
        if (!GamePlay::Instance().IsRunning()) return;
        if (!duelist) duelist.emplace(test.NextSeed(), habits);
        if (const Tile* tile = duelist->NextTap()) test.TapAt(tile->GetNode()->CanvasRect().Center());
    }

    void UseScreen(const std::string& screen) {
        if (screen == "MenuMain") return UseMainMenu();
        // A new hero is shown by a swipe, which no button stands in for.
        if (screen == "MenuNewHero") return static_cast<void>(TakePrizes(test));
        if (TapFirst({screen + "/btnOk", screen + "/confirmBtn", screen + "/btnClose"})) return;
        // What has no button, such as a chest, goes on at a touch anywhere.
        test.TapAt(test.Find(screen).CanvasRect().Center());
    }

    void UseMainMenu() {
        if (IsDone(Step::ROMANCE) && !IsDone(Step::READER)) {
            TapFirst(test.TryFind("FrameMessenger") ? Paths{"messages/btnScene", "messages/btnSend"}
                                                    : Paths{"btnAlbum"});
        } else if (IsDone(Step::READER) && !IsDone(Step::SQUAD)) {
            TapFirst({"btnSquad"});
        } else if (IsDone(Step::SQUAD) && !IsDone(Step::PROGRESS) && test.TryFind("FrameSquad")) {
            TapFirst({"FrameSquad/hand/0"});
        } else {
            // The other lessons come during a duel, or on the way back from it.
            TapFirst({"btnPlay", "btnMain"});
        }
    }

    bool TapFirst(const Paths& paths) {
        const auto path = std::ranges::find_if(paths, [this](const std::string& each) { return test.CanTap(each); });
        if (path != paths.end()) test.Tap(*path);
        return path != paths.end();
    }

    Playtest& test;
    TapHabits habits;
    std::optional<FairPlayer> duelist;
};

}  // namespace

void PressTutorialStep(Playtest& test) {
    const TutorialStepData* step = Tutorial::Instance().CurrentStep();
    if (!step) throw PlaytestError("no tutorial step is shown");
    const auto& overlay = test.Find<TutorialStep>("tutorial/" + step->id);
    test.Wait(LOOK_SECONDS);
    // A message has arrived when it stops the time.
    test.Until([&] { return !overlay.ActiveSelf() || overlay.IsPointing() || Clock::TimeScale() == 0; }, "the message");
    if (overlay.ActiveSelf()) test.TapAt(overlay.NextPress().CanvasRect().Center());
}

void FollowTutorial(Playtest& test, const std::function<bool()>& isFarEnough, TapHabits habits) {
    test.Until([&] { return std::ranges::count(test.Stack(), "MenuLoading") == 0 && !test.Stack().empty(); },
               "the login");
    Newcomer newcomer(test, habits);
    const double deadline = Clock::RealNow() + PATIENCE_SECONDS;
    for (; !isFarEnough(); test.Step()) {
        if (Clock::RealNow() > deadline) throw PlaytestError(Format("the tutorial is stuck on {}", test.TopScreen()));
        newcomer.Act();
    }
}

void FollowTutorial(Playtest& test, TapHabits habits) {
    FollowTutorial(
        test, [&] { return Tutorial::Instance().IsDone() && test.TopScreen() == "MenuMain"; }, habits);
    test.Settle();
}

void FollowTutorialTo(Playtest& test, const std::string& stepId) {
    FollowTutorial(test, [&] {
        const TutorialStepData* step = Tutorial::Instance().CurrentStep();
        return step && step->id == stepId;
    });
}
