/*
 * Plays whole stretches of the game through taps, drags and the back key: a match, a chain of
 * prizes, the way back to the main menu, or random touches. `GoHome` builds on `TakePrizes`, and
 * `PlayMatch` leaves the choice of tiles to a FairPlayer. Both random players take their seed from
 * the Playtest.
 */
#include "playtest/players/Players.h"

#include "engine/run/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/GamePlay.h"
#include "match/board/Tile.h"
#include "playtest/Playtest.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"

namespace {

constexpr const char* QUIT_QUESTION_KEY = "Popup.Quit";
constexpr int MAX_AIMS = 8;

void CollectButtons(const Node& node, std::vector<const Node*>& buttons) {
    for (const Node* child : node.Children()) {
        // An inactive node hides its whole subtree, so its children are not visited either.
        if (!child->ActiveSelf()) continue;
        if (dynamic_cast<const Button*>(child)) buttons.push_back(child);
        CollectButtons(*child, buttons);
    }
}

/// A button of the top screen that a tap would reach. Aiming at them gets further than blind touches do.
std::optional<Vec2> AimAtAButton(RandomStream& random) {
    std::vector<const Node*> buttons;
    if (const Node* top = UI::Instance().TopMenu()) CollectButtons(*top, buttons);
    Scene& scene = Scene::Instance();
    // Each try draws afresh and may repeat a button; with no buttons the loop is skipped and the
    // caller gets nothing.
    for (int tries = std::min(Count(buttons), MAX_AIMS); tries > 0; --tries) {
        const Node& button = *buttons[random.Range(0, Count(buttons))];
        const Vec2 center = button.CanvasRect().Center();
        const Node* hit = Rect{{}, scene.CanvasSize()}.Contains(center) ? scene.HitTest(center) : nullptr;
        // The hit may be a part of the button, such as its label, hence `IsWithin`; anything else
        // means that the button is covered.
        if (hit && hit->IsWithin(button)) return center;
    }
    return std::nullopt;
}

bool IsAskingToQuit(const Playtest& test) {
    // FramePopup serves other notices too, so the caption decides, compared with the translated
    // question.
    if (test.TopScreen() != "FramePopup") return false;
    const auto* caption = dynamic_cast<const Text*>(test.TryFind("FramePopup/caption"));
    return caption && caption->GetText() == Tr(QUIT_QUESTION_KEY);
}

}  // namespace

void PlayMatch(Playtest& test, TapHabits habits) {
    const GamePlay& match = GamePlay::Instance();
    test.Until([&] { return match.IsRunning(); }, "a match to begin");
    FairPlayer player(test.NextSeed(), habits);
    test.Until(
        [&] {
            // The condition doubles as the player's turn: it taps while the match runs, and holds
            // only once the cleanup is over too.
            if (!match.IsRunning()) return !match.IsCleanup();
            if (const Tile* tile = player.NextTap()) test.TapAt(tile->GetNode()->CanvasRect().Center());
            return false;
        },
        "the match to end");
}

std::vector<std::string> TakePrizes(Playtest& test) {
    std::vector<std::string> screens;
    // The half second before each check leaves time for the next prize of the chain to come up.
    for (test.Wait(0.5f); UI::Instance().IsShowingPrize(); test.Wait(0.5f)) {
        const std::string screen = screens.emplace_back(test.TopScreen());
        if (screen == "UIRewardPopup") {
            test.Tap("confirmBtn");
        } else if (test.TryFind(screen + "/btnOk")) {
            test.Tap(screen + "/btnOk");
        } else if (screen == "MenuNewHero") {
            test.Run("see MenuNewHero/swipe");
            const Vec2 slider = test.Find("MenuNewHero/swipe").CanvasRect().Center();
            test.Drag(slider - Vec2{300, 0}, slider + Vec2{300, 0});
            test.Run("see MenuNewHero/btnClose; tap MenuNewHero/btnClose");
        } else {
            // A new hero may step out of the chest before its overview.
            test.Until([&] { return test.TryFind("MenuChestOpen/overview") || test.TopScreen() != screen; },
                       "the chest");
            if (test.TopScreen() == screen) test.Run("wait 1; tap MenuChestOpen");
        }
    }
    return screens;
}

void GoHome(Playtest& test) {
    constexpr int MAX_SCREENS = 20;
    // Prizes are taken before every look at the top screen, the last one included. After 20 closed
    // screens the next one throws, which ends a loop between screens that keep reopening.
    for (int closed = 0; TakePrizes(test), test.TopScreen() != "MenuMain"; ++closed) {
        if (closed == MAX_SCREENS) throw PlaytestError(Format("no way out of {}", test.TopScreen()));
        const std::string ok = test.TopScreen() + "/btnOk";
        test.CanTap(ok) ? test.Tap(ok) : test.Back();
    }
    test.Run("tap btnMain; wait 0.5");
}

void Monkey(Playtest& test, int touches) {
    RandomStream random(test.NextSeed());
    const auto anywhere = [&] { return Scene::Instance().CanvasSize() * Vec2{random.Value(), random.Value()}; };
    for (int i = 0; i < touches && !Application::IsQuitting(); ++i) {
        const int roll = random.Range(0, 100);
        // Of 100 rolls, 6 go back, 8 drag, 21 tap blindly and 65 aim at a button. The quit
        // question overrides the roll, as a stray tap could confirm it.
        if (roll < 6 || IsAskingToQuit(test)) {
            test.Back();
        } else if (roll < 14) {
            const Vec2 from = anywhere();
            test.Drag(from, anywhere());
        } else if (roll < 35) {
            test.TapAt(anywhere());
        } else {
            const std::optional<Vec2> button = AimAtAButton(random);
            test.TapAt(button ? *button : anywhere());
        }
        // Mostly at once, which finds the races; now and then long enough for something to finish.
        test.Wait(random.Range(0, 4) == 0 ? random.Range(0.0f, 0.8f) : 0);
    }
}
