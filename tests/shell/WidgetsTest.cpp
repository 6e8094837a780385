/*
 * Tests single controls on a small bench instead of in the screens that use them. Show builds a
 * layout from a snippet of XML, puts it over the main menu and hands back the control under test;
 * the tests then call it directly or send it taps, drags and time. Expected positions and numbers
 * are worked out from the values in the snippet.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layouts.h"
#include "engine/ui/Image.h"
#include "playtest/Playtest.h"
#include "shell/UI.h"
#include "shell/controls/SwipeListener.h"
#include "shell/controls/UIButton.h"
#include "shell/controls/UIDropdown.h"
#include "shell/controls/UIPageSwitch.h"
#include "shell/controls/UIToggle.h"
#include "shell/popups/FrameActionPopup.h"
#include "shell/widgets/TextCounter.h"

namespace {

class Widgets : public testing::Test {
protected:
    /// Lays the widgets over the main menu, and returns the one with the id "widget".
    template <class T>
    T& Show(std::string_view xml) {
        game.Run("menu");
        // The snippet replaces the braces inside the screen node, and the file name without its
        // extension is the name that Add uses on the next line.
        Layouts::Instance().Load("Bench.xml", Format(R"(<Node style="screen">{}</Node>)", xml));
        return UI::Instance().Rect().Add("Bench").Find<T>("widget");
    }

    Playtest game;
};

TEST_F(Widgets, ThePagerSkipsOnlyRunsOfSeveralPages) {
    auto& pager = Show<UIPageSwitch>(R"(<UIPageSwitch id="widget"/>)");
    // Pages count from 0 and labels from 1. Page 5 of 10 shows label 6 between 5 and 7, and the
    // runs 2 to 4 and 8 to 9 turn into dots. At page 6 the gap after 8 holds only 9, so 9 itself
    // is shown.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 0, "1"},
        {10, 0, "1 2 ... 10"},
        {10, 2, "1 2 3 4 ... 10"},
        {10, 3, "1 2 3 4 5 ... 10"},
        {10, 5, "1 ... 5 6 7 ... 10"},
        {10, 6, "1 ... 6 7 8 9 10"},
        {10, 9, "1 ... 9 10"},
        {3, 9, "1 2 3"},
    };
    for (const auto& [count, page, expected] : cases) {
        pager.Init(count);
        pager.SetPage(page);
        std::string shown;
        for (const Text* number : pager.FindAll<Text>()) {
            // Inactive labels are left out, since FindAll may return them too.
            if (number->ActiveInHierarchy()) shown += (shown.empty() ? "" : " ") + number->GetText();
        }
        EXPECT_EQ(shown, expected);
    }
    // The last case asked for page 9 of 3, which is clamped to the last index, 2.
    EXPECT_EQ(pager.Page(), 2);
}

TEST_F(Widgets, OnePressTurnsOnePageEvenWhenItRunsDiagonally) {
    auto& pager = Show<UIPageSwitch>(R"(<UIPageSwitch id="widget"><SwipeListener floating="true"/></UIPageSwitch>)");
    pager.Init(5);
    game.Run("drag 900 1500 200 800");
    EXPECT_EQ(pager.Page(), 1);
    // Neither a vertical drag of 300 nor a sideways one of 60 turns the page.
    game.Run("drag 500 1500 500 1200; drag 500 1500 440 1500");
    EXPECT_EQ(pager.Page(), 1);
    game.Run("drag 200 1500 900 1500");
    EXPECT_EQ(pager.Page(), 0);
}

TEST_F(Widgets, TheCounterCountsEvenlyAndEndsExactly) {
    auto& counter = Show<TextCounter>(R"(<TextCounter id="widget" style="value"/>)");
    counter.SetValue(1000, "x", false);
    counter.SetValue(2000, "x", true);
    game.Wait(1.15f / 2);
    // Half of the 1.15 seconds gives half of the way from 1000 to 2000. substr drops the prefix,
    // on which stoi would throw.
    EXPECT_NEAR(std::stoi(counter.GetText().substr(1)), 1500, 20);
    game.Wait(0.7f);
    EXPECT_EQ(counter.GetText(), "x2000");

    counter.SetNumberFormat(TextCounter::NumberFormat());
    counter.SetValue(-123456, "", false);
    EXPECT_EQ(counter.GetText(), "-123 456");
}

TEST_F(Widgets, TheCounterTakesANewPrefixButRewritesNothingForTheValueItHas) {
    auto& counter = Show<TextCounter>(R"(<TextCounter id="widget" style="value" text="-"/>)");
    // A new counter already holds 0, so the text from the markup stays.
    counter.SetValue(0, "x", false);
    EXPECT_EQ(counter.GetText(), "-");

    counter.SetValue(3, "x", false);
    counter.SetValue(5, "x", true);
    game.Wait(0.3f);
    counter.SetValue(5, "y", true);
    // After 0.4 of 1.15 seconds an even count from 3 to 5 stands at about 3.7, which is shown as
    // 3.
    game.Wait(0.1f);
    EXPECT_EQ(counter.GetText(), "y3") << "the count goes on";
    game.Wait(1);
    EXPECT_EQ(counter.GetText(), "y5");
    counter.SetValue(5, "z", false);
    EXPECT_EQ(counter.GetText(), "y5");
}

TEST_F(Widgets, AUIButtonLooksOnlyAsItsStylesSay) {
    auto& button = Show<UIButton>(R"(<UIButton id="widget" style="tab" text="A" disabledStyle="emptySlot"/>)");
    button.SetInteractable(false);
    game.Wait(0.1f);
    EXPECT_FALSE(button.IsGray());
    EXPECT_FLOAT_EQ(button.Alpha(), 0.25f);
}

TEST_F(Widgets, TheDropdownStaysOpenForItsItemsAndClosesForAnythingElse) {
    auto& dropdown = Show<UIDropdown>(R"(<UIDropdown id="widget"><UIToggle id="item"/></UIDropdown>)");
    game.Run("tap widget; tap item");
    EXPECT_TRUE(game.Find<UIToggle>("item").IsOn());
    game.Run("tap 100 100");
    EXPECT_FALSE(dropdown.IsListActive());

    game.Tap("widget");
    // Hiding the dropdown while its list is open must take the blocker along.
    dropdown.SetActive(false);
    EXPECT_FALSE(game.TryFind("blocker"));
}

TEST_F(Widgets, AnEffectCutShortKeepsItsRestingPlace) {
    auto& effect = Show<Node>(R"(<UIEffectFadeMove id="widget" y="40" duration="1" offsetY="-100"/>)");
    game.Wait(0.3f);
    effect.SetActive(false);
    EXPECT_FLOAT_EQ(effect.AnchoredPosition().y, 40);
    EXPECT_FLOAT_EQ(effect.Alpha(), 1);
    effect.SetActive(true);
    // The start is the resting place plus the offset, 40 - 100 = -60. Had the cut left the effect
    // somewhere on its way, this start would drift.
    EXPECT_FLOAT_EQ(effect.AnchoredPosition().y, -60);
}

TEST_F(Widgets, ATurnedPatternStillCoversItsParent) {
    auto& pattern = Show<Node>(R"(<Node size="400 200"><BackPattern id="widget" rotation="120"/></Node>)");
    game.Step();
    // At 120 degrees the cosine is 0.5 and the sine 0.866, signs aside. The width is therefore 200
    // + 173.2 = 373.2 and the height 100 + 346.4 = 446.4.
    EXPECT_NEAR(pattern.Size().x, 0.5f * 400 + 0.866f * 200, 0.1f);
    EXPECT_NEAR(pattern.Size().y, 0.5f * 200 + 0.866f * 400, 0.1f);
}

TEST_F(Widgets, AnActionPopupMovesTheQueueOnOnlyWhenItIsDismissed) {
    auto& popup = Show<FrameChristmasPopup>(R"(<FrameChristmasPopup id="widget"/>)");
    std::string happened;
    UI::Instance().EnqueuePopup([&] { happened += " next"; });
    for (const char* button : {"widget/btnOk", "widget/btnClose"}) {
        popup.InitSkin([&] { happened += "ok"; });
        popup.Open();
        game.Tap(button);
    }
    EXPECT_EQ(happened, "ok next");
}

}  // namespace
