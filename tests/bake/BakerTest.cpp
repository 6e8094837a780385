/*
 * Bakes small source trees in a temporary directory and checks what comes out: JSON, sprites,
 * rigs, layout packs, sounds, the catalog and the error list. The fixture writes sources under
 * `content`, bakes them into `out` with a `cache` beside it, and reads the results back. Sources
 * stay between runs of one test, so a later run is an incremental bake over whatever the test
 * edited, removed or damaged. Expected numbers follow from the sources by hand, so a change to a
 * source such as the lamp means working them out again.
 */
#include <cstdlib>
#include <cstring>
#include <map>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include "bake/Baker.h"
#include "bake/Cache.h"
#include "bake/Expression.h"
#include "engine/host/Pixels.h"
#include "engine/scene/LayoutPack.h"

namespace bake {
namespace {

using Sources = std::map<std::string, std::string>;

// Has no colour of its own: `$paint` must come from a palette in the library, so editing the
// palette has to repaint it.
constexpr const char* SQUARE = R"(<svg width="8" height="8"><rect width="8" height="8" fill="$paint"/></svg>)";
// Several tests rely on these numbers. The pivot is the shade's top left corner, and at second 1
// the bone has moved by (-40, 30) and turned by 90 degrees. The shade is red unless the skin "alt"
// makes it blue.
constexpr const char* LAMP = R"(<svg viewBox="-50 -100 100 100" with="paper:#ff0000">
  <g bone="lamp" pivot="10 -80"><use href="#shade"/></g>
  <defs><rect id="shade" x="10" y="-80" width="20" height="20" fill="$paper"/></defs>
  <animation name="idle" duration="1"><track bone="lamp" x="0 -40" y="0 30" rotation="0:0 1:90" ease="linear"/></animation>
  <skin name="alt" with="paper:#0000ff"/>
  <still name="{skin}/end" pose="idle 1"/>
</svg>)";

class BakerTest : public testing::Test {
protected:
    BakerTest() {
        // mkdtemp replaces the six X in place, so it needs a writable string rather than a
        // literal.
        std::string pattern = fs::temp_directory_path() / "ghostgrid-bake-XXXXXX";
        root = mkdtemp(pattern.data());
    }
    ~BakerTest() override { fs::remove_all(root); }

    // Adds or overwrites the given files and leaves earlier ones, so an empty argument bakes the
    // same content again. Returns the errors of the bake, none if all went well.
    std::vector<std::string> Run(const Sources& sources) {
        for (const auto& [path, text] : sources) WriteFile(root / "content" / path, text);
        return Bake(root / "content", root / "out", root / "cache");
    }
    // A failed ASSERT leaves only this function, so the calling test goes on after it.
    void RunClean(const Sources& sources) { ASSERT_EQ(Run(sources), std::vector<std::string>()); }

    Json Output(const fs::path& path) const { return Json::parse(ReadFile(root / "out" / path)); }
    Json Catalog() const { return Output("catalog.json")["assets"]; }

    /// 0xRRGGBBAA of a downloaded sprite.
    uint32_t Pixel(const std::string& address, int x, int y) const {
        GdkPixbuf* image = gdk_pixbuf_new_from_file((root / "out/remote" / (address + ".png")).c_str(), nullptr);
        // Rows may be padded, hence the stride. The factor 4 holds for pictures with an alpha
        // channel only; `at` points into the image, so the image is released after the bytes are
        // read.
        const guint8* at = gdk_pixbuf_read_pixels(image) + y * gdk_pixbuf_get_rowstride(image) + x * 4;
        const uint32_t rgba = uint32_t{at[0]} << 24 | at[1] << 16 | at[2] << 8 | at[3];
        g_object_unref(image);
        return rgba;
    }

    fs::path root;
};

TEST(Expression, FollowsPrecedenceAndSkipsTheUnusedSide) {
    // With n = 2: 3 ^ 2 binds first, so 1 + 2 * 9 = 19, and the minus applies after the power,
    // giving -4. 100 * 3.375 = 337.5 rounds to 340, the nearest multiple of 10. The range takes in
    // its end, 2 + 1 = 3. `[][5]` and `missing` would have no value, so those cases pass only if
    // the unused side is left alone.
    const std::pair<const char*, const char*> CASES[] = {
        {"1 + 2 * 3 ^ 2", "19"},    {"-2 ^ 2", "-4"},
        {"0.1 + 0.2", "0.3"},       {"round(100 * 1.5 ^ 3, 10)", "340"},
        {"1..n + 1", "[1,2,3]"},    {"n > 1 ? 'a' + pad(n, 2) : [][5]", "\"a02\""},
        {"[4, 5][n - 1] % 3", "2"}, {"n == 2 || missing", "true"}};
    for (const auto& [text, value] : CASES) EXPECT_EQ(Evaluate(text, Scope().With("n", 2)).dump(), value) << text;
}

TEST_F(BakerTest, ExpandsJsonAndLeavesPlainValuesAlone) {
    RunClean({{"definitions/woods.json", R"([{"$for": "id in ['Oak', 'Ash']", "id": "${id}"}])"},
              {"backend/title/chests.json", R"({"$let": {"woods": "${file('definitions/woods.json')}"}, "z": "{0} $5",
                "list": [{"$for": "w, i in woods; a in 0..1", "$if": "a >= i", "$value": "${w.id}${a}"}, 1.0],
                "map": {"$for": "w, i in woods", "${w.id}": "${i * 2.5}"}, "gone": {"$if": "false"}})"}});
    // Oak has i = 0 and passes with a = 0 and 1; Ash has i = 1 and passes with a = 1 alone.
    // Comparing the dumped text also pins the order of keys and that 1.0 does not become 1. `{0}
    // $5` holds no `${`, so it stays.
    EXPECT_EQ(Output("backend/title/chests.json").dump(),
              R"({"z":"{0} $5","list":["Oak0","Oak1","Ash1",1.0],"map":{"Oak":0,"Ash":2.5}})");
}

TEST_F(BakerTest, FollowsEditsRemovalsAndDamage) {
    RunClean({{"library/palette.svg", R"(<library><palette paint="#ff000080"/></library>)"},
              {"packaged.txt", "ui/\n"},
              {"art/a.svg", SQUARE},
              {"art/ui/b.svg", SQUARE}});
    // Premultiplied red at this alpha would read 0x80000080.
    EXPECT_EQ(Pixel("a", 4, 4), 0xff000080) << "alpha must be straight";
    EXPECT_EQ(Catalog()["ui/b"]["sha256"], Sha256(ReadFile(root / "out/packaged/ui/b.png")));

    fs::remove(root / "content/art/ui/b.svg");
    // Only the palette is written, yet the sprite that uses it must change, and the removed one
    // must leave both the catalog and the disk.
    RunClean({{"library/palette.svg", R"(<library><palette paint="#00ff00"/></library>)"}});
    EXPECT_EQ(Pixel("a", 4, 4), 0x00ff00ff);
    EXPECT_FALSE(Catalog().contains("ui/b") || fs::exists(root / "out/packaged/ui/b.png"));

    // Here an output changes and no source does, so a bake that compared sources alone would leave
    // the damage.
    WriteFile(root / "out/remote/a.png", "damaged");
    RunClean({});
    EXPECT_EQ(Pixel("a", 4, 4), 0x00ff00ff);
}

// The pack holds each layout file as written, and follows a removal.
TEST_F(BakerTest, PacksTheLayoutsAsTheyAreWritten) {
    RunClean({{"layouts/shell/A.xml", "<Node/>"}, {"layouts/B.xml", "<Row>\n</Row>"}, {"layouts/notes.txt", "x"}});
    const auto packed = [&] {
        const std::string pack = ReadFile(root / "out/layouts.pack");
        const auto files = LayoutPack::Read(pack);
        return files ? std::map<std::string, std::string>(files->begin(), files->end())
                     : std::map<std::string, std::string>{{"unreadable", pack}};
    };
    EXPECT_EQ(packed(), (std::map<std::string, std::string>{{"B.xml", "<Row>\n</Row>"}, {"shell/A.xml", "<Node/>"}}));
    fs::remove(root / "content/layouts/B.xml");
    RunClean({});
    EXPECT_EQ(packed(), (std::map<std::string, std::string>{{"shell/A.xml", "<Node/>"}}));
}

TEST_F(BakerTest, ANineSliceWithAClearMiddleIsHollow) {
    RunClean({{"art/frame.svg", R"(<svg width="40" height="40" data-slice="12 12 12 12">
                 <rect x="2" y="2" width="36" height="36" line="#ffffff 4"/></svg>)"},
              {"art/card.svg", R"(<svg width="40" height="40" data-slice="12 12 12 12">
                 <rect width="40" height="40" fill="#ffffff"/></svg>)"},
              {"art/thin.svg", R"(<svg width="40" height="40" data-slice="20 20 20 20">
                 <rect x="2" y="2" width="36" height="36" line="#ffffff 4"/></svg>)"}});
    // Slices of 12 on a 40 wide picture leave a middle from 12 to 28. The frame's line runs near
    // the edge and leaves it clear, while the card's fill covers it. Slices of 20 leave 40 - 2 *
    // 20 = 0.
    EXPECT_EQ(Catalog()["frame"].value("hollow", false), true);
    EXPECT_EQ(Catalog()["card"].value("hollow", false), false);
    EXPECT_EQ(Catalog()["thin"].value("hollow", false), false) << "a middle of no size is nothing to leave out";
}

// Beside a PNG lie its reduced levels, each the pixels that the game's own decoder reduces the PNG to with their edges
// bled, and the same when they come from the cache; a JPEG, which the game reduces as it decodes it, has none unless
// its address is one of those levelled, in a sprite or in a rig.
TEST_F(BakerTest, APngsReducedLevelsAreThoseThatTheGameWouldMakeOfIt) {
    // The sources cover the cases: a glow with transparency that becomes a PNG, an opaque wall
    // that becomes a JPEG without levels, and a sprite and a rig under `shown/`, which
    // `levelled.txt` lists.
    const Sources sources{{"art/glow.svg", R"svg(<svg width="37" height="21"><defs><radialGradient id="g">
                 <stop offset="0" stop-color="#ffcc00"/><stop offset="1" stop-color="#0033ff" stop-opacity="0"/>
                 </radialGradient></defs><ellipse cx="18" cy="10" rx="18" ry="10" fill="url(#g)"/></svg>)svg"},
                          {"art/wall.svg", R"(<svg width="500" height="400"><rect width="500" height="400"
                 fill="#336699"/></svg>)"},
                          {"art/shown/sky.svg", R"svg(<svg width="500" height="403"><defs><linearGradient id="g">
                 <stop offset="0" stop-color="#ffcc00"/><stop offset="1" stop-color="#0033ff"/></linearGradient>
                 </defs><rect width="500" height="403" fill="url(#g)"/></svg>)svg"},
                          {"rigs/shown/map.svg", R"(<svg viewBox="0 0 500 400"><rect width="500" height="400"
                 fill="#669933"/><animation name="animation" duration="1"/></svg>)"},
                          {"levelled.txt", "# Shown at the start.\nshown/\n"}};
    RunClean(sources);
    const auto checkLevels = [&](const std::string& address, const std::string& file) {
        SCOPED_TRACE(address);
        // The picture's size, the bytes of each level, and the file's hash.
        const std::vector<std::string> words = Split(Catalog()[address].value("levels", ""), " ");
        // Two words of size, one for each level and the hash. This must be an ASSERT, as the code
        // below indexes the words.
        ASSERT_EQ(words.size(), 3 + Picture::MAX_LEVEL);
        const std::string levels = ReadFile(root / "out/remote" / (address + ".levels"));
        EXPECT_EQ(words.back(), Sha256(levels));
        const std::string picture = ReadFile(root / "out/remote" / file);
        const Vec2i size{std::stoi(words[0]), std::stoi(words[1])};
        size_t offset = 0;
        for (int level = 1; level <= Picture::MAX_LEVEL; ++level) {
            SCOPED_TRACE(level);
            const auto bytes = std::stoul(words[1 + level]);
            // The levels lie end to end with no marks between them, so the catalog's byte counts
            // are the way to find where one starts. The full picture's size is passed in along
            // with the level.
            const Pixels stored = Picture::DecodeLevel(levels.substr(offset, bytes), size, level).pixels;
            Pixels reduced = Picture::Decode(picture, [&](int, int) { return level; }).pixels;
            reduced.BleedEdges();
            EXPECT_EQ(std::pair(stored.width, stored.height), std::pair(reduced.width, reduced.height));
            // Four bytes a pixel. The sizes are compared first, since the length comes from
            // `reduced` alone.
            EXPECT_EQ(std::memcmp(stored.data.data(), reduced.data.data(), reduced.data.size() * 4), 0);
            offset += bytes;
        }
        // Nothing may follow the last level.
        EXPECT_EQ(offset, levels.size());
    };
    checkLevels("glow", "glow.png");
    EXPECT_EQ(Split(Catalog()["glow"]["levels"].get<std::string>(), " ")[0], "37");
    EXPECT_FALSE(Catalog()["wall"].contains("levels"));
    EXPECT_EQ(Catalog()["wall"]["file"], "wall.jpg");
    EXPECT_EQ(Catalog()["shown/sky"]["file"], "shown/sky.jpg");
    checkLevels("shown/sky", "shown/sky.jpg");
    EXPECT_EQ(Catalog()["shown/map/atlas-base-0"]["file"], "shown/map/atlas-base-0.jpg");
    checkLevels("shown/map/atlas-base-0", "shown/map/atlas-base-0.jpg");

    const std::string levels = ReadFile(root / "out/remote/glow.levels");
    // The cache lies beside `out` and survives, so the second bake can take its results from
    // there.
    fs::remove_all(root / "out");
    RunClean(sources);
    EXPECT_EQ(ReadFile(root / "out/remote/glow.levels"), levels) << "from the cache";
}

TEST_F(BakerTest, CacheMakesEachThingOnceUnlessItsEntryIsCutShort) {
    int made = 0;
    const auto make = [&] { return ++made, Assets{{"a", {{"type", "text"}}, ".txt", "two\nlines"}}; };
    // A new Cache object for each call, so a hit has to come from the disk and not from memory.
    Cache(root).Get("inputs", make);
    EXPECT_EQ(Cache(root).Get("inputs", make).at(0).bytes, "two\nlines");
    EXPECT_EQ(made, 1);
    // Nothing has been baked in this test, so the cache's entry is the file found under the root.
    const fs::path entry = ListFiles(root).at(0);
    // One byte less would give "two\nline" if the entry were believed; it must be made again
    // instead.
    fs::resize_file(entry, fs::file_size(entry) - 1);
    EXPECT_EQ(Cache(root).Get("inputs", make).at(0).bytes, "two\nlines");
}

TEST_F(BakerTest, RigsTurnYUpAndStillsShowThePoseInEverySkin) {
    RunClean({{"rigs/lamp.svg", LAMP}});
    const Json rig = Output("remote/lamp.json");
    // SVG's y points down and the rig's up, so the pivot's -80 becomes 80.
    EXPECT_EQ(rig["bones"][1]["y"], 80);
    // The shade spans x 10 to 30 and, turned over, y 60 to 80. A margin of 1 on each side gives 9,
    // 59 and a size of 20 + 2.
    EXPECT_EQ(rig["skins"]["alt"][0]["rect"].dump(), "[9,59,22,22]");
    const Json& tracks = rig["animations"]["idle"]["tracks"];
    // Turning y over also reverses rotation, so 90 becomes -90, just as the move of 30 becomes
    // -30.
    EXPECT_EQ(tracks[0]["keys"], "0:0 1:-90");
    EXPECT_EQ(tracks[2]["keys"], "0:0 1:-30");
    // At second 1 the pivot is at (-30, -50), and the turned shade spans x -50 to -30 and y -50 to
    // -30. Less the viewBox's corner (-50, -100), that is x 0 to 20 and y 50 to 70, with this
    // pixel in the middle.
    EXPECT_EQ(Pixel("lamp/base/end", 10, 60), 0xff0000ff);
    EXPECT_EQ(Pixel("lamp/alt/end", 10, 60), 0x0000ffff);
}

TEST_F(BakerTest, ALiveFigureIsMirroredScaledAndLoopedWithItsHost) {
    RunClean({{"rigs/lamp.svg", LAMP}, {"rigs/scene.svg", R"(<svg width="400" height="400">
        <figure of="lamp" name="left" play="idle" at="200 300 -2"/><animation name="animation" duration="2.2"/></svg>)"}});
    const Json scene = Output("remote/scene.json");
    // The scale -2 mirrors x alone: 200 + 10 * -2 = 180, and 300 - 80 * 2 = 140, which turns into
    // -140.
    EXPECT_EQ(scene["bones"][2].dump(), R"({"name":"left.lamp","parent":1,"x":180,"y":-140,"alpha":1.0})");
    // A loop of 1 second fits twice into 2.2, so it is stretched to 1.1 a round, and the jump back
    // takes a millisecond. The move becomes -40 * -2 = 80.
    EXPECT_EQ(scene["animations"]["animation"]["tracks"][1]["keys"], "0:0 1.1:80 1.101:0 2.2:80");
}

TEST_F(BakerTest, AFrozenFigureShowsWhatItsPoseRevealsAndBringsNoBones) {
    RunClean(
        {{"rigs/spark.svg", R"(<svg width="8" height="8"><rect bone="b" alpha="0" width="8" height="8" fill="#fff"/>
                <animation name="on" duration="1"><track bone="b" alpha="0 1"/></animation></svg>)"},
         {"rigs/scene.svg",
          R"(<svg width="8" height="8"><figure of="spark" pose="on 1"/><still name="preview"/></svg>)"}});
    // The rectangle starts with alpha 0, so a white pixel proves that the pose was applied before
    // drawing.
    EXPECT_EQ(Pixel("scene/preview", 4, 4), 0xffffffff);
    EXPECT_EQ(Output("remote/scene.json")["bones"].size(), 1);
}

TEST_F(BakerTest, ErrorsAreOneLineWithFileAndLineAndSpareTheRest) {
    const Sources broken = {
        {"art/colour.svg", "<svg width='8' height='8'>\n<rect fill='$nothing'/></svg>"},
        {"art/loop.svg", "<svg width='8' height='8'>\n<g id='a'><use href='#a'/></g></svg>"},
        {"art/syntax.svg", "<svg>\n<g></svg>"},
        {"definitions/name.json", "[\n\"${nothing}\"]"},
        {"definitions/self.json", "[\n\"${file('definitions/self.json')}\"]"},
        {"definitions/syntax.json", "{\n\"a\" 1}"},
        {"rigs/bone.svg",
         "<svg width='8' height='8'><animation name='a' duration='1'>\n<track bone='b' x='1'/></animation></svg>"},
        {"text/en/b.json", "{\n\"Key\": \"again\"}"}};
    RunClean({{"text/en/a.json", R"({"Key": "text"})"}, {"rigs/lamp.svg", LAMP}});
    const auto errors = Run(broken);
    // Must stop the test on a mismatch, or the iterator below could run past the end.
    ASSERT_EQ(errors.size(), broken.size());
    auto error = errors.begin();
    for (const auto& [path, text] : broken) {
        EXPECT_TRUE(error->starts_with((root / "content" / path).string() + ":2: ")) << *error;
        EXPECT_EQ((error++)->find('\n'), std::string::npos);
    }
    EXPECT_TRUE(Catalog().contains("lamp"));
    // Nothing was edited, so the same errors must come back rather than an empty list.
    EXPECT_EQ(Run({}), errors) << "a failed bake must not count as up to date";
}

TEST_F(BakerTest, MakesEachClipOfAFileAndCutsLoopsToTheBeat) {
    // The clips are named after the section or the tune's title, not the file. "hum" is cut from
    // 1.5 seconds to its loop of 1; the waltz loops over 3 beats at 90 a minute, 3 * 60 / 90 = 2
    // seconds.
    RunClean({{"sound/sfx/taps.sox", "[tap]\nsynth 0.1 sine 440 pad 0 3\n\n[hum] loop 1\nsynth 1.5 sine 100\n"},
              {"sound/music/all.abc", "X:1\nT:waltz\n%loop 3\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\nCEG|\n"}});
    EXPECT_NEAR(Catalog()["sfx/tap"]["seconds"], 0.1, 0.01) << "trailing silence is dropped";
    EXPECT_EQ(Catalog()["sfx/hum"]["seconds"], 1.0);
    EXPECT_EQ(Catalog()["music/waltz"]["seconds"], 2.0);
}

TEST_F(BakerTest, RefusesClipsThatAreSilentClipOrCannotBeMade) {
    const std::pair<const char*, const char*> CASES[] = {{"[a]\nsynth 0.1 sine 440 vol 0", "silent"},
                                                         {"[a] peak 3\nsynth 0.1 sine 440", "clips"},
                                                         {"[a] loop 2\nsynth 0.1 sine 440", "does not fill"},
                                                         {"[a]\nsynth 0.1 kazoo", "sox failed"},
                                                         {"[a] loud\nsynth 0.1 sine 440", "unknown option"}};
    for (const auto& [text, complaint] : CASES) {
        const auto errors = Run({{"sound/bad.sox", std::string("# A comment\n") + text}});
        ASSERT_EQ(errors.size(), 1U) << text;
        EXPECT_NE(errors[0].find("bad.sox:2"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(complaint), std::string::npos) << errors[0];
    }
}

}  // namespace
}  // namespace bake
