#include <gmock/gmock.h>
#include <unistd.h>
#include <zstd.h>

#include "engine/assets/Content.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/host/Textures.h"
#include "support/Pngs.h"

namespace {

namespace fs = std::filesystem;
using Rgba = Pixels::Rgba;

constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255};

std::string Pack(const std::vector<Rgba>& pixels) {
    std::string packed(ZSTD_compressBound(pixels.size() * sizeof(Rgba)), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size() * sizeof(Rgba), 3));
    return packed;
}

/// A square of `side` pixels of `colour`, whose first `clear` columns are clear and black.
std::vector<Rgba> Square(int side, Rgba colour, int clear = 0) {
    std::vector<Rgba> pixels(static_cast<size_t>(side) * side, colour);
    for (int y = 0; y < side; ++y) std::fill_n(pixels.begin() + y * side, clear, Rgba{});
    return pixels;
}

/// A baked folder whose one sprite, "dot", is 8 pixels square and red, with copies beside it of every reduced level
/// that are blue, so that what a load read shows in its pixels.
class StoredLevels : public testing::Test {
protected:
    StoredLevels() { Write(0); }

    /// The picture and its copies with their first `clear` columns clear, read in place, where nothing checks the
    /// hashes.
    void Write(int clear) {
        std::string levels;
        std::vector<size_t> sizes;
        for (int level = 1; level <= Picture::MAX_LEVEL; ++level) {
            const std::string copy = Pack(Square(8 >> level, BLUE, clear >> level));
            sizes.push_back(copy.size());
            levels += copy;
        }
        WriteFileAtomically(folder / "remote/dot.png", EncodePng(8, 8, Square(8, RED, clear)));
        WriteFileAtomically(copies, levels);
        WriteFileAtomically(
            folder / "catalog.json",
            Format(R"({{"assets":{{"dot":{{"type":"sprite","width":8,"height":8,"file":"dot.png","sha256":"{3}",
                                 "levels":"8 8 {0} {1} {2} {3}"}}}}}})",
                   sizes[0], sizes[1], sizes[2], std::string(64, '0')));
    }
    ~StoredLevels() override { fs::remove_all(folder); }

    Textures::Decoded Load(float pixelsAcross) {
        const Content content(ContentOptions{.dataFolder = folder});
        Workers workers;
        return Textures::StartFirstLoad(workers, {"dot", false}, pixelsAcross).get();
    }

    Log::Capture log;
    const fs::path folder = fs::temp_directory_path() / Format("ghostgrid-levels-{}", getpid());
    const fs::path copies = folder / "remote/dot.levels";
};

MATCHER_P2(IsSquareOf, side, colour, "") {
    return arg.width == side && arg.height == side && std::ranges::all_of(arg.data, [&](const Rgba& pixel) {
               return std::tie(pixel.r, pixel.g, pixel.b, pixel.a) == std::tie(colour.r, colour.g, colour.b, colour.a);
           });
}

// A sprite drawn at half its size or less reads the copy of the level that it is drawn at, and never the picture; one
// drawn at full size reads the picture. A copy that is missing or damaged is logged, and the picture is reduced
// instead, to the same level.
TEST_F(StoredLevels, TheLevelDrawnIsReadFromItsCopyOrElseReducedFromThePicture) {
    const Textures::Decoded full = Load(8);
    EXPECT_EQ(full.level, 0);
    EXPECT_THAT(full.pixels, IsSquareOf(8, RED));
    const Textures::Decoded half = Load(4);
    EXPECT_EQ(half.level, 1);
    EXPECT_EQ(half.fullWidth, 8);
    EXPECT_THAT(half.pixels, IsSquareOf(4, BLUE));
    EXPECT_TRUE(half.isOpaque);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    const std::string stored = ReadFile(copies).value();
    for (const std::string& damaged : {std::string(), stored.substr(0, 10), std::string(stored.size(), 'x')}) {
        SCOPED_TRACE(damaged.size());
        damaged.empty() ? static_cast<void>(fs::remove(copies))
                        : static_cast<void>(WriteFileAtomically(copies, damaged));
        const Textures::Decoded reduced = Load(4);
        EXPECT_EQ(reduced.level, 1);
        EXPECT_THAT(reduced.pixels, IsSquareOf(4, RED));
        EXPECT_THAT(log.TakeErrors(), testing::Not(testing::IsEmpty()));
    }
}

// The baker bleeds the copies' edges, so a load leaves a copy's clear pixels as they are stored, and bleeds those of a
// picture that it reads whole, or reduces because its copy is damaged.
TEST_F(StoredLevels, ACopyIsReadBledAndAPictureIsBledOnceRead) {
    Write(2);
    const auto at = [](const Textures::Decoded& decoded, int x) {
        const Rgba pixel = decoded.pixels.data.at(x);
        return std::tuple(pixel.r, pixel.g, pixel.b, pixel.a);
    };
    const Textures::Decoded full = Load(8);
    EXPECT_EQ(at(full, 1), std::tuple(255, 0, 0, 0));
    const Textures::Decoded half = Load(4);
    EXPECT_EQ(half.level, 1);
    EXPECT_EQ(at(half, 0), std::tuple(0, 0, 0, 0));
    EXPECT_EQ(at(half, 1), std::tuple(0, 0, 255, 255));

    WriteFileAtomically(copies, "damaged");
    const Textures::Decoded reduced = Load(4);
    EXPECT_EQ(reduced.level, 1);
    EXPECT_EQ(at(reduced, 0), std::tuple(255, 0, 0, 0));
    EXPECT_THAT(log.TakeErrors(), testing::Not(testing::IsEmpty()));
}

}  // namespace
