#include "playtest/soak/WayOut.h"

#include "engine/scene/Scene.h"
#include "match/GamePlay.h"
#include "matchflow/tutorial/Tutorial.h"
#include "playtest/Inspect.h"
#include "playtest/Playtest.h"
#include "playtest/players/TutorialRun.h"

namespace {

constexpr int MAX_TRIES = 300;
constexpr float LOOK_SECONDS = 0.3f;
constexpr const char* EXIT_BUTTONS[] = {"btnOk", "btnYes", "confirmBtn", "btnClose"};

bool IsHome(const Playtest& test) {
    return test.Stack() == std::vector<std::string>{"MenuMain"} && test.CanTap("btnMain");
}

void TapExitButton(Playtest& test) {
    const std::string screen = test.TopScreen();
    // Yes would quit the game.
    if (screen == "FramePopup" && test.Stack().front() == "MenuMain") return test.Back();
    for (const char* button : EXIT_BUTTONS) {
        const std::string path = Format("{}/{}", screen, button);
        if (test.CanTap(path)) return test.TapAt(test.Find(path).CanvasRect().Center());
    }
    test.TapAt(Scene::Instance().CanvasSize() / 2);
}

void SwipeRight(Playtest& test) {
    const Vec2 canvas = Scene::Instance().CanvasSize();
    test.Drag(canvas * Vec2{0.2f, 0.2f}, canvas * Vec2{0.8f, 0.2f});
}

void TryToLeave(Playtest& test, int tries) {
    if (Tutorial::Instance().CurrentStep()) return PressTutorialStep(test);
    const std::string screen = test.TopScreen();
    // The back key would only ask a question on these two, and a match ends by itself. A list dropped open on the
    // main menu closes with a tap beside it, such as one where the duel tab lies beneath.
    if (screen == "MenuMain") return test.TapAt(test.Find("btnMain").CanvasRect().Center());
    if (screen == "MenuGame" && GamePlay::Instance().IsRunning()) return test.Wait(1);
    switch (tries % 3) {
        case 0: return test.Back();
        case 1: return TapExitButton(test);
        default: return SwipeRight(test);
    }
}

}  // namespace

void FindWayOut(Playtest& test) {
    LeaveUntil(
        test, [&test] { return IsHome(test); }, "way out");
}

void LeaveUntil(Playtest& test, const std::function<bool()>& isThere, std::string_view what) {
    for (int tries = 0; !isThere(); ++tries) {
        if (tries == MAX_TRIES) throw PlaytestError(Format("there is no {} from {}", what, StackJson(test)));
        TryToLeave(test, tries);
        test.Wait(LOOK_SECONDS);
    }
}
