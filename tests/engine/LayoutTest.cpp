/*
 * Follows layouts from XML to the screen: how files and packs are loaded and refused, where nodes
 * land, how text is fitted, and how the draw list is clipped and batched. Most tests show a small
 * layout through the fixture and compare canvas rectangles worked out by hand for a canvas of 1080
 * by 1920 with its origin at the bottom left. The folder and pack tests use Layouts objects of
 * their own and temporary folders, so they need no engine.
 */
#include <unistd.h>

#include "engine/EngineFixture.h"
#include "engine/base/Files.h"
#include "engine/scene/LayoutPack.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldView.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using LayoutTest = EngineFixture;

// The first cases cover a single node. Margins run left, top, right, bottom: "10 20 30 40" leaves
// 1080 - 10 - 30 = 1040 by 1920 - 20 - 40 = 1860, at 10, 40. An aspect of 2 fits inside as 1080 by
// 540, or covers as 3840 by 1920, which starts at (1080 - 3840) / 2 = -1380. Zooming 100 by 400 to
// fit takes the smaller factor, 1920 / 400 = 4.8. The quarter turn swaps the scaled 200 by 50, and
// the negative scale still gives a positive size.
TEST_F(LayoutTest, PlacesTheNodeCalledX) {
    // In the containers, an inactive child takes neither room nor a gap: 20 + 10 + 40 plus padding
    // of 5 on both sides is 80. Growing children share what is left, 1080 - 100 - 2 * 80 = 820, so
    // a share of 3 in 4 is 615. A zoomed child takes its zoomed size, 50, in the row. A grid row
    // is as high as its highest cell, so the third cell's bottom is at 1920 - 20 - 80 - 30 = 1790.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Node id="x" anchor="top-right" size="100 50" margin="10"/>)", "970 1860 100 50"},
        {R"(<Node id="x" anchor="fill" margin="10 20 30 40"/>)", "10 40 1040 1860"},
        {R"(<Node id="x" anchor="bottom-wide" height="100" y="5"/>)", "0 5 1080 100"},
        {R"(<Node id="x" anchor="fill" aspect="2"/>)", "0 690 1080 540"},
        {R"(<Node id="x" anchor="fill" aspect="2" aspectCover="true"/>)", "-1380 0 3840 1920"},
        {R"(<Node id="x" size="100 400" zoomToFit="true"/>)", "300 0 480 1920"},
        {R"(<Node id="x" size="100 50" rotation="90" scale="-2 1"/>)", "515 860 50 200"},
        {R"(<Row id="x" gap="10" padding="5"><Node size="20"/><Node size="99" active="false"/><Node size="40"/></Row>)",
         "500 935 80 50"},
        {R"(<Row anchor="fill" gap="80"><Node size="100"/><Node grow="1"/><Node id="x" grow="3" height="20"/></Row>)",
         "465 950 615 20"},
        {R"(<Row anchor="fill" justify="end"><Node id="x" size="100" zoom="0.5"/><Node size="30"/></Row>)",
         "1000 935 50 50"},
        {R"(<Column anchor="fill" padding="40"><Node height="100"/><Node id="x" height="50"/></Column>)",
         "40 1730 1000 50"},
        {R"(<Grid anchor="fill" columns="2" gap="80"><Node height="9"/><Node height="20"/><Node id="x" height="30"/></Grid>)",
         "0 1790 500 30"},
    };
    for (const auto& [xml, place] : cases) {
        // The filling parent makes anchors count from the canvas edges.
        EXPECT_EQ(PlaceOf(Show(Format(R"(<Node anchor="fill">{}</Node>)", xml)).Find("x")), place) << xml;
    }
}

// No Step comes between a change and its check, so places must be worked out when they are asked
// for, not once a frame.
TEST_F(LayoutTest, FollowsChangesAtOnceEvenWhileHidden) {
    Node& screen =
        Show(R"(<Column anchor="fill" active="false"><Node id="a" height="100"/><Node id="b" height="50"/></Column>)");
    EXPECT_EQ(PlaceOf(screen.Find("b")), "0 1770 1080 50");
    screen.Find("a").SetActive(false);
    // A window narrower in shape than the canvas keeps the width of 1080 and gains height: 1260 *
    // 1080 / 540 = 2520. With a hidden, b moves to the top, at 2520 - 50 = 2470.
    Scene::Instance().SetWindowSize({540, 1260});
    EXPECT_EQ(PlaceOf(screen.Find("b")), "0 2470 1080 50");

    // A wider window keeps the canvas size and centres it: the scale is 960 / 1920 = 0.5, so 540
    // of the 2000 are used, from 730. The canvas origin lands on the window's bottom edge, 960,
    // because window y runs downwards.
    Scene::Instance().SetWindowSize({2000, 960});
    EXPECT_EQ(Scene::Instance().CanvasSize(), (Vec2{1080, 1920}));
    EXPECT_EQ(Scene::Instance().CanvasToWindow() * (Vec2{0, 0}), (Vec2{730, 960}));
}

TEST_F(LayoutTest, TheWorldConvertsBothWays) {
    // The tighter side sets the scale, 700 / 7 = 100 a unit, and the world's height of 600 is
    // centred in 900. Its origin is therefore at 190, 660, which puts 1, 1 at 290, 760.
    auto& world = Show(R"(<Node size="700 900"><WorldView id="w" world="7 6"/></Node>)").Find<WorldView>("w");
    EXPECT_NEAR((world.WorldToCanvas({1, 1}) - Vec2{290, 760}).Length(), 0, 0.01);
    EXPECT_NEAR((world.CanvasToWorld({890, 1260}) - Vec2{7, 6}).Length(), 0, 0.001);
}

TEST_F(LayoutTest, AFileCanBeUsedExtendedAndOverridden) {
    Define("TestTheme", R"(<Theme><Style name="wide" width="500"/></Theme>)");
    Define("TestBox", R"(<Column width="100"><Text id="title" text="inner"/><Node id="body" slot="true"/></Column>)");
    // The style given by the user beats the width in the box's own file, and title.text reaches a
    // part inside it. The guest goes into the node marked as the slot. A plain "body" must find
    // the user's own child although the box has a part of that name, which takes the path
    // "box/body" to reach.
    Node& user = Show(
        R"(<Node><TestBox id="box" style="wide" title.text="outer"><Node id="guest"/></TestBox><Node id="body"/></Node>)");

    EXPECT_EQ(user.Find("box").Size().x, 500);
    EXPECT_EQ(user.Find<Text>("title").GetText(), "outer");
    EXPECT_EQ(user.Find("guest").Parent(), &user.Find("box/body"));
    EXPECT_EQ(user.Find("body").Parent(), &user);
}

// A folder's layouts are parsed when first asked for, and the theme's at once: each is what its file says, and a broken
// one names its file and line when it is asked for.
TEST(LayoutFolder, ParsesEachLayoutWhenAskedAndTheThemeAtOnce) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time apart. The last part has to be "layouts", since
    // the expected error places begin with the folder's name.
    const fs::path folder = fs::temp_directory_path() / Format("ghostgrid-layouts-{}", getpid()) / "layouts";
    WriteFileAtomically(folder / "a/Card.xml",
                        "<?xml version='1.0'?>\n<!-- <Theme> -->\n<Column gap='4'>\n"
                        "  <Text id='title' text='One'/>\n</Column>");
    WriteFileAtomically(folder / "b/Broken.xml", "<Node>\n<Row>\n</Node>");
    WriteFileAtomically(folder / "z/styles.xml",
                        "<!-- the theme -->\n<Theme><Color name='ink' value='#102030'/><Style name='wide' width='9'/>"
                        "</Theme>");
    {
        Layouts layouts;
        // Loading succeeds in spite of Broken.xml, whose error waits until that layout is asked
        // for.
        layouts.LoadFolder(folder);
        EXPECT_NE(layouts.FindStyle("wide"), nullptr);
        EXPECT_EQ(layouts.ParseColor("ink"), Color::Parse("#102030"));
        EXPECT_THAT(layouts.LayoutNames(), ElementsAre("Broken", "Card"));
        const Blueprint* card = layouts.FindLayout("Card");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->tag, "Column");
        EXPECT_EQ(card->ValueOf("gap"), "4");
        ASSERT_EQ(card->children.size(), 1);
        EXPECT_EQ(card->children[0].ValueOf("text"), "One");
        EXPECT_EQ(card->children[0].source.ToString(), "layouts/a/Card.xml:4");
        // Asking again gives the same blueprint, so the pointer from the first call still holds.
        EXPECT_EQ(layouts.FindLayout("Card"), card);
        // A tag used inside a layout is not itself a layout name, and an unknown name gives null
        // instead of throwing.
        EXPECT_EQ(layouts.FindLayout("Column"), nullptr);
        EXPECT_THAT([&] { layouts.FindLayout("Broken"); },
                    ThrowsMessage<ContentError>(HasSubstr("layouts/b/Broken.xml:3")));
    }
    // A name given twice is refused at once, as the file that gives it again.
    WriteFileAtomically(folder / "c/Card.xml", "<Node/>");
    {
        Layouts layouts;
        EXPECT_THAT(
            [&] { layouts.LoadFolder(folder); },
            ThrowsMessage<ContentError>(AllOf(HasSubstr("layouts/c/Card.xml:1"), HasSubstr("already defined"))));
    }
    // The files are taken in the order of their paths' parts, so a folder comes before a longer name that it begins.
    fs::remove(folder / "c/Card.xml");
    // By parts, "a" sorts before "a-b", so the second definition is the one in a-b. Compared as
    // plain strings the order would turn round, because '-' sorts before '/'.
    WriteFileAtomically(folder / "a-b/Card.xml", "<Node/>");
    {
        Layouts layouts;
        EXPECT_THAT([&] { layouts.LoadFolder(folder); },
                    ThrowsMessage<ContentError>(HasSubstr("layouts/a-b/Card.xml:1")));
    }
    fs::remove_all(folder.parent_path());
}

// A pack of a folder's files loads as the folder does, its errors naming the files; a pack cut short is refused whole.
TEST(LayoutFolder, APackLoadsAsItsFolder) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / Format("ghostgrid-pack-{}", getpid());
    // The theme comes first and the names run backwards, yet the layout names must come out
    // sorted.
    const LayoutPack::Files files{{"z/styles.xml", "<Theme><Style name='wide' width='9'/></Theme>"},
                                  {"b/Broken.xml", "<Node>\n<Row>\n</Node>"},
                                  {"a/Card.xml", "<Column gap='4'>\n  <Text id='title' text='One'/>\n</Column>"}};
    const std::string pack = LayoutPack::Write(files);
    WriteFileAtomically(folder / "layouts.pack", pack);
    {
        Layouts layouts;
        // The second argument stands in for the folder's name, so error places read the same as
        // those from loose files.
        layouts.LoadPack(folder / "layouts.pack", "layouts");
        EXPECT_NE(layouts.FindStyle("wide"), nullptr);
        EXPECT_THAT(layouts.LayoutNames(), ElementsAre("Broken", "Card"));
        const Blueprint* card = layouts.FindLayout("Card");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->children.at(0).source.ToString(), "layouts/a/Card.xml:2");
        EXPECT_THAT([&] { layouts.FindLayout("Broken"); },
                    ThrowsMessage<ContentError>(HasSubstr("layouts/b/Broken.xml:3")));
    }
    // The pack loses its last byte, its last 30 bytes or its first line, or gains an entry that
    // says 9 before text of only 8 bytes. Each must fail in LoadPack itself, unlike a broken
    // layout, which fails when asked for.
    for (const std::string& broken : {pack.substr(0, pack.size() - 1), pack.substr(0, pack.size() - 30),
                                      pack.substr(LayoutPack::FIRST_LINE.size()), pack + "c.xml\n9\n<Node/>\n"}) {
        WriteFileAtomically(folder / "layouts.pack", broken);
        Layouts layouts;
        EXPECT_THAT([&] { layouts.LoadPack(folder / "layouts.pack", "layouts"); },
                    ThrowsMessage<ContentError>(HasSubstr("is not a whole pack")))
            << broken;
    }
    fs::remove_all(folder);
}

TEST_F(LayoutTest, ABrokenLayoutNamesFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node wdith='3'/>", "no such attribute"},
        {"<Node width='wide'/>", "expected a number"},
        {"<Nod/>", "neither a registered class nor a layout"},
        {"<Node style='nothing'/>", "no style"},
        {"<Image sprite='icons/nothing'/>", "no asset"},
        {"<Node ghost.width='1'/>", "no part \"ghost\""},
        {"<Slider/>", "no part \"fill\""},
        {"<Slider><Node id='fill'/></Slider>", "is a Node, not a Image"},
        {"<Node></Row>", "mismatch"},
    };
    for (const auto& example : cases) {
        // Show raises the counter before it builds the name, so the coming name has fixtures + 1,
        // and this has to be worked out before the call. The example stands on the second line of
        // the XML, hence the 2.
        const std::string place = Format("Fixture{}.xml:2: ", fixtures + 1);
        EXPECT_THAT([&] { Show(Format("<Node>\n{}\n</Node>", example.first)); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr(place), HasSubstr(example.second))));
    }
}

TEST_F(LayoutTest, TextWrapsShrinksAndReportsWhatStillOverflows) {
    auto& text = Show<Text>(R"(<Text width="300" fontSize="40" wrap="true" text="one two three four five six"/>)");
    // Without a height of its own the text takes that of its wrapped lines, here two of 50.
    EXPECT_EQ(text.Size().y, 100);

    // A height of 40 is less than one line at the full font size, so the four words fit only by
    // shrinking, which must log nothing.
    text.SetHeight(40);
    text.SetText("one two three four");
    Step(2);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    text.SetText("one two three four five six seven eight nine ten");
    // Ten words cannot shrink enough. Five frames must give one error, not one a frame, and taking
    // it here keeps the fixture's destructor content.
    Step(5);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("overflows")));
}

TEST_F(LayoutTest, TextFromPlayersIsNeverMarkup) {
    auto& text = Show<Text>(R"(<Text size="200 50"/>)");
    // SetText reads known tags but leaves a stray "<" as text: two letters, a space, "1", a space
    // and "<3" make 7.
    text.SetText("<b>añ</b> <color=#ff0000>1</color> <3");
    EXPECT_EQ(text.CharacterCount(), 7);
    // SetLiteral shows tags as they are written: 16 + 15 characters of tags, 1 for the invalid
    // byte and 22 after it make 54. The unknown sprite and colour must not be looked up and logged
    // as errors.
    text.SetLiteral("<sprite=nothing><color=nothing>\xff and a great deal more");
    Step(2);
    EXPECT_EQ(text.CharacterCount(), 54);
}

TEST_F(LayoutTest, TextHasPagesAndLinks) {
    auto& text = Show<Text>(R"(<Text size="400 100" fontSize="40" overflow="pages" valign="top"/>)");
    // Two lines fit a page, so five lines make three pages and the link opens the second.
    text.SetText("1\n2\n<link=faq>3333</link>\n4\n5");
    text.onLinkClick.Subscribe([&](const std::string& id) { trace += id; });
    EXPECT_EQ(text.PageCount(), 3);
    // This point is on the first line of whichever page is shown. On page 0 that is "1", so only
    // the tap after SetPage raises the link.
    Tap({370, 985});
    text.SetPage(1);
    Tap({370, 985});
    EXPECT_EQ(trace, "faq");
}

TEST_F(LayoutTest, ClippingCutsAndFadesWhatIsDrawn) {
    // The turned child is large enough to cover the whole clip area, so every edge found in the
    // drawing comes from clipping.
    Show(R"(<Node size="200" softness="0 50"><Node size="1000" rotation="30" background="#ffffff"/></Node>)");
    const DrawList& list = engine.Draw();
    // An empty list would pass the loop below without checking anything.
    ASSERT_FALSE(list.vertices.empty());
    for (const DrawList::Vertex& vertex : list.vertices) {
        EXPECT_LE(std::abs(vertex.position.x - 540), 100.01);
        // Only the top and bottom edges are soft: 75 from the centre gives (100 - 75) / 50 = 0.5,
        // and from 50 inwards the colour is full.
        EXPECT_NEAR(vertex.color.a, Clamp01((100 - std::abs(vertex.position.y - 960)) / 50), 0.001);
    }
}

TEST_F(LayoutTest, AFrameLeavesItsClearMiddleUndrawn) {
    const std::pair<const char*, int> cases[] = {{"ui/outline", 8}, {"ui/rounded", 9}};
    for (const auto& [sprite, quads] : cases) {
        Node& image = Show(Format(R"(<Image size="600 400" sprite="{}"/>)", sprite));
        // Each quad has 6 indices. A frame is cut into 3 by 3 quads, and the outline leaves out
        // the middle one, so it has 48 and not 54.
        EXPECT_EQ(Count(engine.Draw().indices), quads * 6) << sprite;
        // Without this the next count would include the earlier image.
        image.Destroy();
    }
}

TEST_F(LayoutTest, AlikeBatchesAreDrawnTogetherUnlessSomethingBetweenOverlaps) {
    // Side by side, the outlines can wait until both rounded images are drawn. When nested, the
    // innermost rounded image lies over the outline and must stay after it. At x -30 and 30 the
    // 100-wide images share a strip 40 wide, which keeps four groups, unless the parent is layered
    // and so lets them merge.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"(<Row><Image size="100" sprite="ui/rounded"><Image size="100" sprite="ui/outline"/></Image>
                 <Image size="100" sprite="ui/rounded"><Image size="100" sprite="ui/outline"/></Image></Row>)",
         {"ui/rounded", "ui/outline"}},
        // Each batch of a group is looked at, not only what the group covers in all.
        {R"(<Grid columns="3"><Image size="100" sprite="ui/rounded"/><Image size="100" sprite="ui/outline"/>
                 <Image size="100" sprite="ui/rounded"/><Image size="100" sprite="ui/outline"/>
                 <Image size="100" sprite="ui/rounded"/><Image size="100" sprite="ui/outline"/></Grid>)",
         {"ui/rounded", "ui/outline"}},
        {R"(<Image size="100" sprite="ui/rounded"><Image size="100" sprite="ui/outline">
                 <Image size="100" sprite="ui/rounded"/></Image></Image>)",
         {"ui/rounded", "ui/outline", "ui/rounded"}},
        // Things that overlap their neighbours, unless they are drawn in layers.
        {R"(<Node size="300"><Image size="100" x="-30" sprite="ui/rounded"><Image size="100" sprite="ui/outline"/></Image>
                 <Image size="100" x="30" sprite="ui/rounded"><Image size="100" sprite="ui/outline"/></Image></Node>)",
         {"ui/rounded", "ui/outline", "ui/rounded", "ui/outline"}},
        {R"(<Node size="300" layered="true"><Image size="100" x="-30" sprite="ui/rounded"><Image size="100" sprite="ui/outline"/></Image>
                 <Node/><Image size="100" x="30" sprite="ui/rounded"><Image size="100" sprite="ui/outline"/></Image></Node>)",
         {"ui/rounded", "ui/outline"}},
    };
    for (const auto& [xml, groups] : cases) {
        Node& shown = Show(xml);
        const DrawList& list = engine.Draw();
        std::vector<std::string> drawn;
        std::optional<int> group;
        // Each sprite drawn in a way of its own.
        std::vector<int> ways;
        for (const DrawList::Batch& batch : list.batches) {
            const auto same = std::ranges::find(list.batches, batch.material, &DrawList::Batch::material);
            // A batch's way is the index of the first batch with an equal material, so materials
            // A, B, A, B give 0, 1, 0, 1.
            ways.push_back(static_cast<int>(same - list.batches.begin()));
        }
        for (const auto& [next, batch] : list.DrawOrder(list.backdropBatches, ways)) {
            // Batches of one group follow each other, so a sprite is noted only where the group
            // number changes; the empty optional makes the first one count.
            if (std::exchange(group, next) != next) drawn.push_back(list.batches[batch].material.sprite->address);
        }
        EXPECT_EQ(drawn, groups) << xml;
        // Each batch's triangles are its own, wherever it has been moved.
        for (int batch = 0, index = 0; batch < Count(list.batches); ++batch) {
            // The batches take their indices in list order, so index runs on from one batch to the
            // next and is not reset. The rectangle grown around the vertices must match the left
            // and top of the batch's stated bounds.
            std::optional<Rect> around;
            for (const int end = index + list.batches[batch].indexCount; index < end; ++index) {
                const Vec2 at = list.vertices[list.indices[index]].position;
                around = around ? around->Union({at, {}}) : Rect{at, {}};
            }
            // A batch without indices has no rectangle to compare.
            if (!around) continue;
            EXPECT_NEAR(around->min.x, list.batches[batch].bounds.min.x, 0.01) << xml;
            EXPECT_NEAR(around->Max().y, list.batches[batch].bounds.Max().y, 0.01) << xml;
        }
        shown.Destroy();
    }
}

}  // namespace
