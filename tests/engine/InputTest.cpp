/*
 * Drives widgets with pointer and text events given in canvas coordinates. Callbacks append to the
 * fixture's trace, so one string shows both which events were raised and their order.
 */
#include "engine/EngineFixture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace {

constexpr Vec2 CENTER{540, 960};

using InputTest = EngineFixture;

TEST_F(InputTest, AClickNeedsPressAndReleaseOnAnOpenButton) {
    Node& root = Show(
        R"(<Node><Button id="button" size="200"/><Node id="cover" size="300" raycast="true" active="false"/></Node>)");
    auto& button = root.Find<Button>("button");
    button.OnClick([&] { trace += "click "; });
    button.onRelease.Subscribe([&] { trace += "release "; });

    // Taps have to work while the time scale is 0.
    Clock::SetTimeScale(0);
    Tap(CENTER);
    EXPECT_EQ(std::exchange(trace, ""), "release click ");
    // Releasing away from the button raises the release but no click.
    Drag(CENTER, {0, 0});
    EXPECT_EQ(std::exchange(trace, ""), "release ");

    // The cover is larger than the button and takes the tap; the one click comes from SendClick,
    // which needs no pointer.
    root.Find("cover").SetActive(true);
    Tap(CENTER);
    button.SendClick();
    EXPECT_EQ(std::exchange(trace, ""), "click ");

    root.Find("cover").SetActive(false);
    Send(Type::DOWN, CENTER);
    EXPECT_EQ(button.GetState(), Button::State::PRESSED);
    // Disabled between press and release, the button still reports the release but must not click.
    button.SetInteractable(false);
    Send(Type::UP, CENTER);
    EXPECT_EQ(trace, "release ");
}

TEST_F(InputTest, AButtonMayDestroyItselfWhenClicked) {
    auto& button = Show<Button>(R"(<Button size="200"/>)");
    button.OnClick([&] { button.Destroy(); });
    Tap(CENTER);
    Tap(CENTER);
    EXPECT_EQ(Scene::Instance().Root().ChildCount(), 0);
}

TEST_F(InputTest, AGroupRaisesOffBeforeOnAndKeepsOneOn) {
    Node& group = Show(
        R"(<ToggleGroup layout="row"><Toggle id="a" size="100" on="true"/><Toggle id="b" size="100"/></ToggleGroup>)");
    for (Toggle* toggle : group.Children<Toggle>()) {
        toggle->onValueChange.Subscribe([this, toggle](bool on) { trace += Format("{}={} ", toggle->NodeId(), on); });
    }
    // The toggles meet at x 540, so x 590 is on b. The second tap finds b already on and changes
    // nothing.
    Tap(CENTER + Vec2{50, 0});
    Tap(CENTER + Vec2{50, 0});
    EXPECT_EQ(trace, "a=false b=true ");
}

TEST_F(InputTest, DraggingScrollsCoastsAndDoesNotClick) {
    auto& view = Show<ScrollView>(
        R"(<ScrollView size="400"><Column><Button id="first" height="1000"/><Node id="last" height="100"/></Column></ScrollView>)");
    view.Find<Button>("first").OnClick([&] { trace += "click"; });

    Drag(CENTER, CENTER + Vec2{0, 150});
    const float atRelease = view.Offset();
    EXPECT_GT(atRelease, 100);
    Step(200);
    EXPECT_GT(view.Offset(), atRelease + 100);
    // Content of 1000 + 100 in a view of 400 leaves 700 as the furthest offset.
    EXPECT_LE(view.Offset(), 700);
    // This point is above the view, whose top is at 1160, but within the button's scrolled-out
    // part, which must not be clickable.
    Tap(CENTER + Vec2{0, 300});
    EXPECT_EQ(trace, "");

    view.SetOffset(0);
    view.BringIntoView(view.Find("last"));
    EXPECT_EQ(PlaceOf(view.Find("last")), "340 760 400 100");
}

TEST_F(InputTest, PagesSnapAndLeaveCrossDragsToTheOuterView) {
    auto& outer = Show<ScrollView>(R"(<ScrollView size="400"><Column>
        <ScrollView id="pages" height="400" horizontal="true" paging="true"><Node width="1200"/></ScrollView>
        <Node height="900"/></Column></ScrollView>)");
    auto& pages = outer.Find<ScrollView>("pages");
    // A drag of 150 is under half the 400-wide page, yet it must turn to page 1.
    Drag(CENTER, CENTER - Vec2{150, 0});
    Step(60);
    EXPECT_EQ(pages.Page(), 1);
    EXPECT_EQ(pages.Offset(), 400);
    EXPECT_EQ(outer.Offset(), 0);
    Drag(CENTER, CENTER + Vec2{0, 150});
    EXPECT_GT(outer.Offset(), 100);
}

TEST_F(InputTest, ASliderFollowsThePointer) {
    auto& slider = Show<Slider>(R"(<Slider size="400 80"><Image id="fill"/><Node id="handle" size="40"/></Slider>)");
    // The slider spans x 340 to 740, so 640 gives 300 / 400 = 0.75. Dragging far past the left end
    // stops at 0, with the handle centred on 340.
    Tap(CENTER + Vec2{100, 0});
    EXPECT_EQ(slider.Value(), 0.75f);
    Drag(CENTER, {0, 0});
    EXPECT_EQ(PlaceOf(slider.Find("handle")), "320 940 40 40");
}

TEST_F(InputTest, TypingCountsCharactersNotBytes) {
    auto& field = Show<TextInput>(R"(<TextInput size="400 80" maxLength="4"><Text id="text"/></TextInput>)");
    field.onEndEdit.Subscribe([&](const std::string& value) { trace += value; });
    Tap(CENTER);
    // Four characters fit, "añññ", and the erase removes one whole ñ, not one byte. The tap
    // outside ends the edit, so the later "x" is ignored.
    Input::Instance().Push({.type = Type::TEXT, .text = "añññ!"});
    Send(Type::ERASE);
    Tap({0, 0});
    Input::Instance().Push({.type = Type::TEXT, .text = "x"});
    Step();
    EXPECT_EQ(trace, "aññ");
    EXPECT_EQ(field.Value(), "aññ");
}

}  // namespace
