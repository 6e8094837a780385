#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/host/Fonts.h"

namespace {

namespace fs = std::filesystem;

/// What a run rasterises and measures.
struct Drawn {
    std::vector<Rect> rects;
    std::vector<Rect> uvs;
    std::vector<float> advances;
    std::vector<std::uint8_t> atlas;
    bool operator==(const Drawn&) const = default;
};

/// Every face, plain and outlined, at sizes between steps, magnified past the largest, and a character that no face
/// has; then the measures of a few pairs in each face.
Drawn Draw(Fonts& fonts) {
    struct Case {
        FontFace face;
        char32_t code;
        float pixelSize;
        float outline;
    };
    const Case cases[] = {
        {FontFace::BODY, U'a', 18, 0},           {FontFace::BODY, U'ñ', 18.3f, 0},
        {FontFace::BOLD, U'W', 40, 3},           {FontFace::ITALIC, U'g', 24.6f, 0},
        {FontFace::BOLD_ITALIC, U'Q', 31, 1.6f}, {FontFace::DISPLAY, U'G', 64, 7},
        {FontFace::DISPLAY, U'G', 64, 7.04f},    {FontFace::DISPLAY, U'8', 500, 12},
        {FontFace::BODY, U'\U0001F600', 20, 0},
    };
    Drawn drawn;
    fonts.BeginFrame(1);
    for (const Case& each : cases) {
        const Glyph& glyph = fonts.Rasterize(each.face, each.code, each.pixelSize, each.outline);
        drawn.rects.push_back(glyph.rect);
        drawn.uvs.push_back(glyph.uv);
    }
    for (const FontFace face : {FontFace::BODY, FontFace::BOLD, FontFace::DISPLAY}) {
        for (const auto& [code, next] : {std::pair{U'A', U'V'}, {U'T', U'o'}, {U' ', U'1'}, {U'f', U' '}})
            drawn.advances.push_back(fonts.Advance(face, code, next));
    }
    drawn.atlas.assign(fonts.Atlas().begin(), fonts.Atlas().end());
    return drawn;
}

class FontsTest : public testing::Test {
protected:
    ~FontsTest() override { fs::remove_all(folder); }

    Drawn DrawFresh(const fs::path& typefaces = Fonts::Options().typefaces) {
        Fonts fonts({.typefaces = typefaces});
        return Draw(fonts);
    }

    /// Draws with the cache, and keeps it. Whether it was all the cache's.
    bool DrawKept(Drawn& drawn, const fs::path& typefaces = Fonts::Options().typefaces) {
        Fonts fonts({.glyphCache = cache, .typefaces = typefaces});
        drawn = Draw(fonts);
        return !fonts.KeepCache();
    }

    const fs::path folder = fs::temp_directory_path() / Format("ghostgrid-fonts-{}", getpid());
    const fs::path cache = folder / "glyphs";
};

TEST_F(FontsTest, KeptGlyphsAndMeasuresAreTheSameAsFreshOnes) {
    const Drawn fresh = DrawFresh();
    EXPECT_GT(std::ranges::count_if(fresh.atlas, [](std::uint8_t value) { return value == 255; }), 10000);
    Drawn drawn;
    EXPECT_FALSE(DrawKept(drawn));
    EXPECT_EQ(drawn, fresh);
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(DrawKept(drawn));
        EXPECT_EQ(drawn, fresh);
    }
    // A run that draws something else keeps the last run's glyphs too, for the next.
    {
        Fonts fonts({.glyphCache = cache});
        fonts.BeginFrame(1);
        fonts.Rasterize(FontFace::BOLD, U'x', 22, 0);
        fonts.Advance(FontFace::BOLD, U'x', U'y');
        EXPECT_TRUE(fonts.KeepCache());
    }
    Fonts fonts({.glyphCache = cache});
    EXPECT_EQ(Draw(fonts), fresh);
    fonts.Rasterize(FontFace::BOLD, U'x', 22, 0);
    fonts.Advance(FontFace::BOLD, U'x', U'y');
    EXPECT_FALSE(fonts.KeepCache());
}

TEST_F(FontsTest, ADamagedOrCutCacheIsReadAsAbsentAndWrittenAgain) {
    const Drawn fresh = DrawFresh();
    Drawn drawn;
    DrawKept(drawn);
    const std::string whole = ReadFile(cache).value();
    std::vector<std::string> damaged{"", whole + '\0', whole.substr(0, whole.size() - 1), whole.substr(0, 20),
                                     whole.substr(0, whole.size() / 2)};
    // Every byte of the header and the first measures, then bytes spread over the glyphs.
    for (size_t at = 0; at < whole.size(); at += at < 150 ? 1 : whole.size() / 25) {
        damaged.push_back(whole);
        damaged.back()[at] ^= 0x10;
    }
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(WriteFileAtomically(cache, bytes));
        EXPECT_FALSE(DrawKept(drawn)) << bytes.size();
        EXPECT_EQ(drawn, fresh) << bytes.size();
        EXPECT_TRUE(DrawKept(drawn));
    }
}

TEST_F(FontsTest, ACacheOfOtherTypefacesIsReadAsAbsent) {
    const fs::path typefaces = folder / "typefaces";
    fs::create_directories(typefaces);
    for (const auto& entry : fs::directory_iterator(Fonts::Options().typefaces)) {
        if (entry.path().filename().string().starts_with("Inter-"))
            fs::copy_file(entry.path(), typefaces / entry.path().filename());
    }
    Drawn drawn;
    DrawKept(drawn, typefaces);
    // The bold face changes, as an update of the package might change it.
    fs::copy_file(typefaces / "Inter-Black.otf", typefaces / "Inter-ExtraBold.otf",
                  fs::copy_options::overwrite_existing);
    const Drawn changed = DrawFresh(typefaces);
    EXPECT_NE(changed, DrawFresh());
    EXPECT_FALSE(DrawKept(drawn, typefaces));
    EXPECT_EQ(drawn, changed);
}

}  // namespace
