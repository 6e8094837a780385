/*
 * Runs small layouts through the engine frame by frame and checks what their nodes did and where
 * they ended up. Hooks, routines and callbacks append words to a string, so one comparison checks
 * order, count and absence together. Step advances the frames, sixty to a second of game time
 * unless a length is given, and so frame counts below stand for durations. Expected errors are
 * taken from the log and matched as a complete list.
 */
#include "engine/EngineFixture.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetsHandler.h"
#include "engine/assets/AudioSource.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes down its hooks.
class Probe : public Node {
public:
    // Grows for the probe's whole life and is not cleared between checks, so each expected text
    // repeats the earlier hooks, and a hook run twice would show.
    std::string hooks;

private:
    void Awake() override { hooks += "awake "; }
    void Start() override { hooks += "start "; }
    void OnEnable() override { hooks += "enable "; }
    void OnDisable() override { hooks += "disable "; }
    void OnDestroy() override { hooks += "destroy "; }
};

REGISTER_NODE(Probe);

class SceneTest : public EngineFixture {
protected:
    Routine Pause(float seconds) {
        co_await Seconds(seconds);
        trace += "inner ";
    }

    Routine Outer() {
        trace += "begin ";
        co_await Pause(0.5f);
        trace += "outer ";
        co_await RealSeconds(0.5f);
        trace += "end ";
    }

    // Destroying the owner does not cut the routine off in the middle of a step: it runs on to its
    // next co_await and is not resumed from there.
    Routine StopOwnOwner(Node* owner) {
        co_await NextFrame();
        owner->Destroy();
        trace += "runs on ";
        co_await NextFrame();
        trace += "never";
    }
};

TEST_F(SceneTest, HooksFollowTheHierarchy) {
    Node& parent = Show(R"(<Node active="false"><Probe id="probe"/></Node>)");
    Probe& probe = parent.Find<Probe>("probe");
    EXPECT_EQ(probe.hooks, "awake ");

    for (const bool isActive : {true, false, true}) {
        parent.SetActive(isActive);
        Step();
    }
    // The hooks are read after Destroy and before another Step, so the object has to outlive that
    // call, although a Weak to it is already empty.
    const Weak<Probe> weak(&probe);
    parent.Destroy();
    EXPECT_EQ(probe.hooks, "awake enable start disable enable disable destroy ");
    EXPECT_FALSE(weak);
}

// A deferred node's own parts are built when it first shows, or when asked for sooner, once, with the hooks and the
// precedence of ids that they would have had if built with the rest; a layout file's element cannot defer.
TEST_F(SceneTest, DeferredPartsAreBuiltOnceWhenFirstShownOrAskedFor) {
    Define("TestPanel", R"(<Node><Node id="label"/></Node>)");
    Node& screen = Show(R"(<Node>
      <Node id="shown" deferred="true" active="false"><TestPanel/><Probe id="probe"><Node id="label"/></Probe></Node>
      <Node id="asked" deferred="true" active="false"><Probe id="early"/></Node>
    </Node>)");
    Node& shown = screen.Find("shown");
    EXPECT_EQ(shown.ChildCount(), 0);
    EXPECT_EQ(screen.TryFind("probe"), nullptr);

    // Building happens inside SetActive, so the probe can be found at once with awake and enable
    // behind it; start waits for the next frame.
    shown.SetActive(true);
    Probe& probe = screen.Find<Probe>("probe");
    EXPECT_EQ(probe.hooks, "awake enable ");
    // The label written in this layout, not the one inside the panel's file.
    EXPECT_EQ(screen.Find("label").Parent(), &probe);
    Step();
    EXPECT_EQ(probe.hooks, "awake enable start ");
    EXPECT_FALSE(shown.BuildDeferredParts());
    shown.SetActive(false);
    shown.SetActive(true);
    EXPECT_EQ(shown.ChildCount(), 2);

    Node& asked = screen.Find("asked");
    // Asked for while still inactive, the parts get awake alone. Activating then adds enable
    // without building again, so the child count stays 1.
    EXPECT_TRUE(asked.BuildDeferredParts());
    EXPECT_EQ(screen.Find<Probe>("early").hooks, "awake ");
    asked.SetActive(true);
    EXPECT_EQ(asked.ChildCount(), 1);
    EXPECT_EQ(screen.Find<Probe>("early").hooks, "awake enable ");

    EXPECT_THAT([&] { Show(R"(<Node><TestPanel deferred="true"><Node/></TestPanel></Node>)"); },
                ThrowsMessage<ContentError>(HasSubstr("only an element of a class can defer")));
}

TEST_F(SceneTest, RoutinesNestAndFollowTheTimeScale) {
    Show("<Node/>").StartRoutine(Outer());
    // Sixty frames at scale 0 add nothing to the pause of half a second, which needs thirty frames
    // of running game time: 29 leave it waiting and the next one resumes both the inner and the
    // outer routine. The second wait counts real time, so it ends although the scale is 0 again.
    Clock::SetTimeScale(0);
    Step(60);
    Clock::SetTimeScale(1);
    Step(29);
    EXPECT_EQ(trace, "begin ");
    Step();
    EXPECT_EQ(trace, "begin inner outer ");
    Clock::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(trace, "begin inner outer end ");
}

TEST_F(SceneTest, WhateverWaitsEndsWithItsNode) {
    Node& hidden = Show("<Node/>");
    hidden.After(0.1f, [&] { trace += "hidden "; });
    hidden.SetActive(false);

    Node& node = Show("<Node/>");
    Event<> event;
    event.Subscribe(node, [&] { trace += "event "; });
    node.Tween().Delay(0.1f).Then([&] { trace += "tween "; });
    // The routine destroys the node on an early frame, before the tween's 0.1 seconds (six frames)
    // are over, so neither the tween's callback nor the later event may reach it.
    node.StartRoutine(StopOwnOwner(&node));
    Step(20);
    event();
    EXPECT_EQ(trace, "runs on ");
}

TEST_F(SceneTest, TweenStepsStartFromWhatTheyFind) {
    Node& node = Show("<Node/>");
    node.Tween()
        .MoveXTo(100, 1, Ease::LINEAR)
        .With()
        .FadeTo(0, 0.5f)
        .Then([&] { node.SetX(200); })
        .MoveXTo(0, 1, Ease::LINEAR);
    Step(30);
    EXPECT_NEAR(node.AnchoredPosition().x, 50, 0.01);
    EXPECT_EQ(node.Alpha(), 0);
    // Frame 90 is halfway through the second move. It starts from the 200 that the callback set,
    // so x is 100; a start taken when the chain was built would give 0, and one taken from the
    // first move's end 50.
    Step(60);
    EXPECT_NEAR(node.AnchoredPosition().x, 100, 0.01);
    Step(30);
    EXPECT_EQ(node.AnchoredPosition().x, 0);
    EXPECT_FALSE(node.IsTweening());
}

TEST_F(SceneTest, CompletingAllLetsCallbacksBeginNewTweens) {
    Node& node = Show("<Node/>");
    node.Tween().ScaleTo(2, 5).Then([&] { node.Tween().FadeTo(0.25f, 0.5f); });
    node.Tween().Shake(50, 3);
    Step(5);
    // The fade is begun by a callback during this call and must not be completed by it, so alpha
    // is still 1 afterwards and reaches 0.25 only after its own thirty frames.
    Tweens::CompleteAll();
    EXPECT_EQ(node.Scale().x, 2);
    EXPECT_NEAR(node.AnchoredPosition().Length(), 0, 0.001);
    EXPECT_EQ(node.Alpha(), 1);
    Step(30);
    EXPECT_EQ(node.Alpha(), 0.25f);
}

TEST_F(SceneTest, EveryEaseRunsFromStartToEndWithoutAJump) {
    // Walks the enumerators by number, so an ease declared outside this range is not checked. A
    // step of a thousandth may change the value by 0.02 at most.
    for (int ease = static_cast<int>(Ease::IN_QUAD); ease <= static_cast<int>(Ease::OUT_ELASTIC); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(Ease(ease), Fraction(i, 1000)), Eased(Ease(ease), Fraction(i + 1, 1000)), 0.02) << ease;
        }
    }
}

TEST_F(SceneTest, ClipsMoveNamedParts) {
    Node& node = Show(R"(<Node><Node id="lid" size="10"/>
        <Clip name="open" duration="1"><Track target="lid" y="0 100" alpha="0.5:1 1:0" ease="linear"/></Clip></Node>)");
    node.PlayClip("open", [&] { trace += "done"; });
    // Half of the clip moves the lid 50 of its 100 up the y axis: from a centre of 540, 960 to
    // 540, 1010, less half its size of 10, gives 535, 1005.
    Step(30);
    EXPECT_EQ(PlaceOf(node.Find("lid")), "535 1005 10 10");
    EXPECT_NEAR(node.Find("lid").Alpha(), 1, 0.001);
    Step(40);
    EXPECT_EQ(node.Find("lid").Alpha(), 0);
    EXPECT_EQ(trace, "done");
}

// Each clip counts its own clock: one that runs in real time plays on while the screen's ambient motions rest and
// while game time stops, and over a stall counts all of it; a looping clip of game time is ambient and rests; one
// that plays once follows game time. Each frame here lasts half a second of real time.
TEST_F(SceneTest, ClipsCountRealGameOrAmbientTime) {
    Node& node = Show(R"(<Node>
        <Node id="spinner" size="10"><Clip name="spin" duration="4" loop="true" realTime="true">
            <Track x="0 100" ease="linear"/></Clip></Node>
        <Node id="breath" size="10"><Clip name="breathe" duration="4" loop="true">
            <Track x="0 100" ease="linear"/></Clip></Node>
        <Node id="slide" size="10"><Clip name="glide" duration="4"><Track x="0 100" ease="linear"/></Clip></Node>
        </Node>)");
    const std::array<std::pair<const char*, const char*>, 3> clips{
        {{"spinner", "spin"}, {"breath", "breathe"}, {"slide", "glide"}}};
    std::map<std::string, float> still;
    for (const auto& [id, clip] : clips) still[id] = node.Find(id).CanvasRect().min.x;
    struct Case {
        float ambientScale;
        float timeScale;
        /// How far each has moved after one frame.
        float spinner, breath, slide;
    };
    // The clips cover 100 in 4 seconds, so half a second of real time moves one by 12.5, while
    // game time counts no more than MAX_DELTA of the same frame.
    constexpr float STALLED = 100 * Clock::MAX_DELTA / 4;
    for (const auto& [ambientScale, timeScale, spinner, breath, slide] : {
             Case{1, 1, 12.5f, STALLED, STALLED},
             Case{0, 1, 12.5f, 0, STALLED},
             Case{0, 0, 12.5f, 0, 0},
         }) {
        // Playing again starts each clip over, so every case measures one frame from the resting
        // place and not the sum of the cases before.
        for (const auto& [id, clip] : clips) node.Find(id).PlayClip(clip);
        Clock::SetAmbientScale(ambientScale);
        Clock::SetTimeScale(timeScale);
        engine.Step(0.5);
        const auto moved = [&](const char* id) { return node.Find(id).CanvasRect().min.x - still[id]; };
        EXPECT_NEAR(moved("spinner"), spinner, 0.01) << ambientScale << " " << timeScale;
        EXPECT_NEAR(moved("breath"), breath, 0.01) << ambientScale << " " << timeScale;
        EXPECT_NEAR(moved("slide"), slide, 0.01) << ambientScale << " " << timeScale;
    }
}

TEST_F(SceneTest, ReparentingCanKeepTheScreenPlace) {
    Node& root =
        Show(R"(<Node anchor="fill"><Node id="item" size="100" x="-200"/><Node id="host" x="300" scale="2"/></Node>)");
    Node& item = root.Find("item");
    // The item's centre is at 340 and the host's at 840 with scale 2, so keeping the place takes a
    // local x of -250 and a scale of 0.5.
    item.SetParent(root.Find("host"), true);
    EXPECT_EQ(PlaceOf(item), "290 910 100 100");
}

TEST_F(SceneTest, SkeletonEventsFireEvenWithoutArt) {
    auto& skeleton = Show<Skeleton>("<Skeleton/>");
    skeleton.Play("start", false, [&] { trace += "ended "; });
    skeleton.Queue("end", true, [&] { trace += "began "; });
    Step(60);
    EXPECT_EQ(trace, "ended began ");

    skeleton.SetData("heroes/Violet/rig");
    // One error names this animation, yet its end callback still runs and leads on to idle, so
    // game code waiting for an end is not left hanging.
    skeleton.Play("juggle", false, [&] { skeleton.Play("idle", true); });
    Step(60);
    EXPECT_EQ(skeleton.CurrentAnimation(), "idle");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("juggle")));
}

TEST_F(SceneTest, AssetsArriveLaterInOrderUnlessReleased) {
    AssetsHandler assets;
    const auto note = [&](const Asset<Sprite>& sprite) { trace += sprite ? sprite->address + ' ' : "null "; };
    assets.Add<Sprite>("icons/gold", note);
    const AssetHandle cancelled = assets.Add<Sprite>("icons/chips", note);
    assets.Add<Sprite>("icons/nothing", note);
    // Released before any frame has passed, this request never calls back. The failed one does,
    // with null, and counts as finished for IsLoaded.
    assets.Release(cancelled);
    EXPECT_FALSE(assets.IsLoaded());

    Step();
    EXPECT_EQ(trace, "icons/gold null ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("icons/nothing")));
    EXPECT_TRUE(assets.IsLoaded());
}

TEST_F(SceneTest, AudioKeepsItsPositionWithoutADevice) {
    AudioSource source(AudioSource::Kind::MUSIC);
    source.SetClip(std::make_shared<SoundClip>(SoundClip{"tune", 2}));
    source.SetLoop(true);
    source.Play(1);
    // Starting at 1 in a looping clip of 2 seconds, 90 frames lead to 2.5, which wraps to 0.5; the
    // sixty frames after the pause add nothing.
    Step(90);
    source.Pause();
    Step(60);
    EXPECT_NEAR(source.Position(), 0.5, 0.001);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
