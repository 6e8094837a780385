/*
 * Walks the menus with scripted taps and checks which screens are stacked, in which order, and
 * whether they are visible. Stack opens the main menu before each test; the scripts act through
 * game, while the checks read the stack from game or look at the menu directly. The last test
 * builds its own Playtest, because it starts from another script and tolerates logged errors.
 */
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "engine/run/Application.h"
#include "playtest/Playtest.h"
#include "shell/MenuBase.h"
#include "shell/UI.h"
#include "shell/bag/MenuBag.h"
#include "shell/main/MenuMain.h"
#include "shell/popups/FramePopup.h"

namespace {

using Names = std::vector<std::string>;

class Stack : public testing::Test {
protected:
    void SetUp() override { game.Run("menu"); }

    // Members are initialised in this order, so the game exists before the two references below
    // are looked up.
    Playtest game;
    UI& ui = UI::Instance();
    MenuMain& menu = ui.Screen<MenuMain>();
};

TEST_F(Stack, AScreenIsOnItOnceAndTheBackKeyPeelsThemOff) {
    game.Run("tap playerIcon; tap btnAccount");
    // MenuBag already lies under FrameAccount here; opening it again neither adds an entry nor
    // lifts it to the top.
    ui.Screen<MenuBag>().Open();
    EXPECT_EQ(game.Stack(), (Names{"MenuMain", "MenuBag", "FrameAccount"}));

    game.Run("back; back; wait 0.5");
    EXPECT_EQ(game.Stack(), Names{"MenuMain"});
    EXPECT_FALSE(game.TryFind("MenuBag"));
}

TEST_F(Stack, TheBackKeyAsksBeforeQuitting) {
    // The second back dismisses the question, so the third has to raise it again before btnNo can
    // be tapped.
    game.Run("back; until FramePopup; back; wait 0.2; back; tap btnNo; wait 0.2");
    EXPECT_FALSE(Application::IsQuitting());
    game.Run("back; tap btnYes");
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Stack, QueuedPopupsOpenOneAfterAnother) {
    Names shown;
    for (const std::string name : {"first", "second", "third"}) {
        // name is copied because the loop variable is gone by the time the queue runs this
        // callback.
        ui.EnqueuePopup([&, name] {
            shown.push_back(name);
            ui.ShowPopup(name, [&] { ui.MovePopupsQueue(); });
        });
    }
    ui.MovePopupsQueue();
    EXPECT_EQ(shown, Names{"first"});

    // Each popup opens from the callback of the last, while that one is still shrinking.
    game.Run("tap btnOk; wait 0.3; back; wait 0.3; tap 540 100; wait 0.3");
    EXPECT_EQ(shown, (Names{"first", "second", "third"}));
    EXPECT_EQ(game.Stack(), Names{"MenuMain"});
}

TEST_F(Stack, ATabSlidesInFromItsOwnSideAndCutsTheLastSlideShort) {
    game.Tap("btnShop");
    EXPECT_GT(menu.Find("tabShop").AnchoredPosition().x, 0);
    EXPECT_TRUE(menu.IsMoving());

    // This tap lands while the shop is still sliding in.
    game.Tap("btnSquad");
    EXPECT_FALSE(game.TryFind("tabStart"));
    EXPECT_LT(menu.Find("tabSquad").AnchoredPosition().x, 0);
    game.Wait(0.5f);
    EXPECT_FALSE(game.TryFind("tabShop"));
    EXPECT_EQ(menu.Find("tabSquad").AnchoredPosition().x, 0);
    EXPECT_FALSE(menu.IsMoving());
}

TEST_F(Stack, ATabChosenFromAnywhereLeavesTheMainMenuAlone) {
    game.Run("tap playerIcon; tap btnAccount");
    menu.btnSquad.Click();
    EXPECT_EQ(game.Stack(), Names{"MenuMain"});

    ui.HideAll();
    menu.btnMain.Click();
    EXPECT_EQ(game.Stack(), Names{"MenuMain"});
}

TEST_F(Stack, ASecondLoginCompletionLeavesOneWorkingMenu) {
    game.Tap("btnShop");
    menu.Init();
    game.Wait(0.5f);
    EXPECT_TRUE(game.CanTap("btnPlay"));
    EXPECT_TRUE(menu.btnMain.IsActive());
    EXPECT_FALSE(menu.btnShop.IsActive());
}

TEST(RandomTaps, NeverLeaveAnEmptyStackOrAnInvisibleScreenOnTop) {
    Playtest game({.failsOnLoggedErrors = false});
    game.Run("veteran");
    int badFrames = 0;
    game.aroundFrame = [&](const Action& step) {
        // The wrapper has to run the frame itself; the stack is judged after it.
        step();
        const MenuBase* top = UI::Instance().TopMenu();
        badFrames += !top || !top->ActiveInHierarchy();
    };
    game.Run("monkey 600");
    EXPECT_EQ(badFrames, 0);
}

}  // namespace
