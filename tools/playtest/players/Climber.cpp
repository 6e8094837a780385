/*
 * Plays the tower by looking up what each card hides and tapping one that suits. `Pick` does the
 * choosing; `ClimbFloors` uses it to avoid robots, `MeetRobot` to find one, and `HackForJackpot`
 * alternates the two until the jackpot shows.
 */
#include "playtest/players/Climber.h"

#include "playtest/Playtest.h"
#include "progression/tower/Tower.h"
#include "progression/tower/ui/FrameTower.h"
#include "shell/UI.h"

namespace {

FrameTower& Screen() {
    return UI::Instance().Screen<FrameTower>();
}

void Pick(Playtest& test, bool wantsRobot) {
    std::string cardId;
    const auto findCard = [&] {
        for (const UITowerCard* card : Screen().FindAll<UITowerCard>()) {
            const bool isReady = card->ActiveSelf() && card->IsInteractable();
            if (isReady && card->Reward().IsMonster() == wantsRobot) cardId = card->NodeId();
        }
        return !cardId.empty();
    };
    test.Until(findCard, "the tower's cards");
    test.Tap("FrameTower/" + cardId);
}

}  // namespace

void ClimbFloors(Playtest& test, int count) {
    for (int won = 0; won < count; ++won) {
        Pick(test, false);
        const int floor = Screen().CurrentFloor();
        test.Until([&] { return Screen().CurrentFloor() > floor; }, "the next floor");
    }
}

void MeetRobot(Playtest& test) {
    if (Tower::IsSafeFloor(Screen().CurrentFloor())) ClimbFloors(test, 1);
    // Comes after the climb, since winning a safe last floor also ends the run; a new one is then
    // started from the popup.
    if (Screen().CurrentFloor() > Tower::FLOORS_COUNT) {
        test.Run("tap UITowerPopup/btnOk; tap btnTower; tap btnPlayForChips");
    }
    Pick(test, true);
    test.UntilScreen("FrameRobotPopup");
}

void HackForJackpot(Playtest& test) {
    // The climb runs only after a hack without a jackpot, and leaves the robot's floor by another
    // card.
    for (;; ClimbFloors(test, 1)) {
        MeetRobot(test);
        test.Tap("btnHack");
        test.Settle();
        if (test.TopScreen() == "UITowerJackpotPopup") return;
    }
}
