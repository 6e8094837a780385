#include <cstring>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <jpeglib.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>
#include <zstd.h>

#include "engine/base/Format.h"
#include "engine/host/Pixels.h"
#include "engine/host/Renderer.h"
#include "support/Pngs.h"

namespace {

using Rgba = Pixels::Rgba;

/// With one filter for every row, or adaptive filters, or interlaced, which the PNG library reads for the game.
std::string EncodePngWith(int width, int height, const std::vector<Rgba>& pixels, int filters, bool isInterlaced) {
    std::string file;
    png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_info* info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_struct* to, png_byte* bytes, size_t count) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<char*>(bytes), count);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA,
                 isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    // Small data chunks, so that the picture's data comes in several.
    png_set_compression_buffer_size(png, 256);
    std::vector<png_byte*> rows;
    rows.reserve(height);
    for (int y = 0; y < height; ++y) rows.push_back(const_cast<png_byte*>(&pixels[y * width].r));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

std::string EncodeFlatJpeg(int width, int height, Rgba color) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row;
    for (int x = 0; x < width; ++x) row.insert(row.end(), {color.r, color.g, color.b});
    for (JSAMPROW line = row.data(); info.next_scanline < info.image_height;) jpeg_write_scanlines(&info, &line, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string file(reinterpret_cast<char*>(bytes), size);
    free(bytes);
    return file;
}

MATCHER_P4(IsRgba, r, g, b, a, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2 && arg.a == a;
}

TEST(Picture, APngIsReducedToTheMeansOfItsSquaresAsItsRowsArrive) {
    const Rgba red{200, 0, 0, 255};
    const Rgba clear{0, 0, 255, 0};
    const Rgba faint{0, 100, 0, 51};
    // Three by three, halved: the squares at the edges are smaller.
    const std::string file = EncodePng(3, 3, {red, clear, red, faint, red, clear, red, red, faint});
    Vec2i seen;
    const Picture picture = Picture::Decode(file, [&](int width, int height) { return seen = {width, height}, 1; });
    EXPECT_EQ(seen, (Vec2i{3, 3}));
    EXPECT_EQ(picture.fullWidth, 3);
    EXPECT_EQ(picture.level, 1);
    ASSERT_EQ(picture.pixels.width, 2);
    ASSERT_EQ(picture.pixels.height, 2);
    // A clear pixel lends nothing to the colour, and a faint one little.
    EXPECT_THAT(picture.pixels.data, testing::ElementsAre(IsRgba(182, 9, 0, 140), IsRgba(200, 0, 0, 127),
                                                          IsRgba(200, 0, 0, 255), IsRgba(0, 100, 0, 51)));
}

TEST(Picture, APngIsTheSameWhateverItsFiltersAndItsChunks) {
    // Odd sizes, and pixels of every kind: clear ones, faint ones and colours that each filter predicts differently.
    constexpr int WIDTH = 37;
    constexpr int HEIGHT = 23;
    std::vector<Rgba> pixels;
    std::uint32_t seed = 12345;
    for (int i = 0; i < WIDTH * HEIGHT; ++i) {
        seed = seed * 1664525 + 1013904223;
        const auto byte = [&](int shift) { return static_cast<std::uint8_t>(seed >> shift); };
        pixels.push_back({byte(24), byte(16), static_cast<std::uint8_t>(i), i % 5 == 0 ? std::uint8_t{0} : byte(8)});
    }
    std::vector<Rgba> cleared = pixels;
    for (Rgba& pixel : cleared) {
        if (pixel.a == 0) pixel = {};
    }
    const std::string interlaced = EncodePngWith(WIDTH, HEIGHT, pixels, PNG_ALL_FILTERS, true);
    for (const int filters :
         {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
        SCOPED_TRACE(filters);
        const std::string file = EncodePngWith(WIDTH, HEIGHT, pixels, filters, false);
        for (int level = 0; level <= Picture::MAX_LEVEL; ++level) {
            size_t most = 0;
            const Picture picture = Picture::Decode(
                file, [&](int, int) { return level; }, [&](size_t b) { most = b; });
            EXPECT_EQ(picture.level, level);
            EXPECT_GE(most, picture.pixels.data.size() * sizeof(Rgba));
            if (level == 0) {
                EXPECT_EQ(picture.pixels.width, WIDTH);
                EXPECT_TRUE(std::ranges::equal(picture.pixels.data, cleared, [](Rgba a, Rgba b) {
                    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
                }));
            }
            // Reduced as the library's rows are.
            const Picture reference = Picture::Decode(interlaced, [&](int, int) { return level; });
            ASSERT_EQ(picture.pixels.width, reference.pixels.width);
            ASSERT_EQ(picture.pixels.height, reference.pixels.height);
            EXPECT_EQ(std::memcmp(picture.pixels.data.data(), reference.pixels.data.data(),
                                  picture.pixels.data.size() * sizeof(Rgba)),
                      0);
        }
    }
}

/// The same PNG with its first data chunk cut in two.
std::string SplitFirstDataChunk(const std::string& file) {
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto chunk = [&](const std::string& contents) {
        const std::string typed = "IDAT" + contents;
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
        return bigEndian(static_cast<std::uint32_t>(contents.size())) + typed +
               bigEndian(static_cast<std::uint32_t>(crc));
    };
    const size_t at = file.find("IDAT") - 4;
    const auto length =
        static_cast<size_t>(static_cast<std::uint8_t>(file[at + 3]) | static_cast<std::uint8_t>(file[at + 2]) << 8);
    const std::string contents = file.substr(at + 8, length);
    return file.substr(0, at) + chunk(contents.substr(0, length / 2)) + chunk(contents.substr(length / 2)) +
           file.substr(at + 12 + length);
}

TEST(Picture, APngsDataCutIntoChunksReadsTheSameHoweverShort) {
    for (const int side : {1, 40}) {
        std::vector<Rgba> pixels(static_cast<size_t>(side) * side, {10, 20, 30, 40});
        pixels.back() = {200, 100, 50, 255};
        const std::string split = SplitFirstDataChunk(EncodePngWith(side, side, pixels, PNG_ALL_FILTERS, false));
        const Picture picture = Picture::Decode(split, [](int, int) { return 0; });
        EXPECT_THAT(picture.pixels.data.back(), IsRgba(200, 100, 50, 255)) << side;
        if (side > 1) {
            EXPECT_THAT(picture.pixels.data.front(), IsRgba(10, 20, 30, 40));
        }
    }
}

TEST(Picture, APngOfAnotherKindIsReadByTheLibrary) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_GRAY;
    const std::array<std::uint8_t, 2> gray{40, 220};
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, gray.data(), 0, nullptr);
    std::string file(size, '\0');
    png_image_write_to_memory(&image, file.data(), &size, 0, gray.data(), 0, nullptr);
    const Picture picture = Picture::Decode(file, [](int, int) { return 0; });
    EXPECT_THAT(picture.pixels.data, testing::ElementsAre(IsRgba(40, 40, 40, 255), IsRgba(220, 220, 220, 255)));
}

TEST(Pixels, AClearPixelBesideAVisibleOneTakesItsColourAndOnesFarOffStayAsTheyAre) {
    const Rgba red{200, 0, 0, 255};
    const Rgba blue{0, 0, 200, 80};
    const Rgba none{};
    // Six by five: a red pixel, and a blue one at the bottom right.
    Pixels pixels{.width = 6, .height = 5, .data = decltype(Pixels::data)(30)};
    pixels.data[7] = red;
    pixels.data[29] = blue;
    pixels.BleedEdges();
    const Rgba bledRed{200, 0, 0, 0};
    const Rgba bledBlue{0, 0, 200, 0};
    const std::vector<Rgba> expected{bledRed, bledRed, bledRed, none, none,     none,      //
                                     bledRed, red,     bledRed, none, none,     none,      //
                                     bledRed, bledRed, bledRed, none, none,     none,      //
                                     none,    none,    none,    none, bledBlue, bledBlue,  //
                                     none,    none,    none,    none, bledBlue, blue};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(pixels.data[i], IsRgba(expected[i].r, expected[i].g, expected[i].b, expected[i].a)) << i;
    }
}

/// A picture drawn by `alphaAt` from each pixel's column and row.
Pixels Drawn(int width, int height, const std::function<std::uint8_t(int, int)>& alphaAt) {
    Pixels pixels{
        .width = width, .height = height, .data = decltype(Pixels::data)(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.data[static_cast<size_t>(y) * width + x] = {255, 255, 255, alphaAt(x, y)};
    }
    return pixels;
}

std::string PlaceIn(const Rect& fractions, int width, int height) {
    return Format("{} {} {} {}", fractions.min.x * static_cast<float>(width),
                  fractions.min.y * static_cast<float>(height), fractions.size.x * static_cast<float>(width),
                  fractions.size.y * static_cast<float>(height));
}

TEST(Pixels, TheOpaqueMiddleKeepsAPixelOffAnyThatIsNot) {
    // 40 by 30 pixels, opaque but for a clear border two pixels wide and corners cut off eight pixels each way.
    const auto rounded = [](int x, int y) -> std::uint8_t {
        const bool isBorder = x < 2 || y < 2 || x >= 38 || y >= 28;
        const bool isCorner = std::min(x, 39 - x) + std::min(y, 29 - y) < 8;
        return isBorder || isCorner ? 0 : 255;
    };
    // All 26 opaque rows, as wide as the corners let the first and last be, keep more than fewer rows, wider.
    EXPECT_EQ(PlaceIn(Drawn(40, 30, rounded).OpaqueMiddle(), 40, 30), "7 3 26 24");
    EXPECT_EQ(PlaceIn(Drawn(40, 30, [](int, int) { return 255; }).OpaqueMiddle(), 40, 30), "1 1 38 28");
    // A ring, and a picture faded in its middle, are opaque nowhere that counts.
    const auto ring = [](int x, int y) -> std::uint8_t {
        return std::abs(x - 20) < 6 && std::abs(y - 15) < 6 ? 0 : 255;
    };
    EXPECT_TRUE(Drawn(40, 30, ring).OpaqueMiddle().IsEmpty());
    EXPECT_TRUE(Drawn(40, 30, [](int, int) { return 254; }).OpaqueMiddle().IsEmpty());
    // A single opaque column leaves nothing once a pixel is kept off either side.
    EXPECT_TRUE(Drawn(40, 30, [](int x, int) { return x == 20 ? 255 : 0; }).OpaqueMiddle().IsEmpty());
}

size_t ResidentBytes() {
    size_t pages = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

TEST(Pixels, APicturesSpaceGoesBackWhenAnotherThreadFreesIt) {
    // Pictures of a small sprite's size, decoded on a thread that goes on to hold something after them, as a
    // decoding thread does; they are freed on this one, as textures are made from them.
    constexpr size_t PICTURES = 64;
    constexpr size_t BYTES = 64 * 1024;
    std::vector<Pixels> pictures(PICTURES);
    std::unique_ptr<std::vector<char>> heldAfter;
    std::thread([&] {
        for (Pixels& pixels : pictures) pixels.data.resize(BYTES / sizeof(Rgba));
        heldAfter = std::make_unique<std::vector<char>>(64, 'x');
    }).join();
    const size_t before = ResidentBytes();
    pictures.clear();
    EXPECT_LT(ResidentBytes() + PICTURES * BYTES * 3 / 4, before);
}

// A JPEG is reduced while it is decoded, and is opaque by its kind, which a PNG is not however opaque its pixels.
TEST(Picture, AJpegIsReducedWhileItIsDecoded) {
    const std::string file = EncodeFlatJpeg(40, 24, {30, 120, 210, 255});
    const Picture picture = Picture::Decode(file, [](int, int) { return 9; });
    EXPECT_EQ(picture.fullWidth, 40);
    EXPECT_EQ(picture.level, Picture::MAX_LEVEL);
    EXPECT_EQ(picture.pixels.width, 5);
    EXPECT_EQ(picture.pixels.height, 3);
    EXPECT_THAT(picture.pixels.data, testing::Each(IsRgba(30, 120, 210, 255)));
    EXPECT_TRUE(picture.hasNoAlpha);
    EXPECT_FALSE(
        Picture::Decode(EncodePng(2, 2, std::vector(4, Rgba{1, 2, 3, 255})), [](int, int) { return 0; }).hasNoAlpha);
}

// The decoder's own reduction rounds a side up, as `SizeAt` does, whatever the side's remainder by the factor: the
// stored levels and the textures' places are laid out by `SizeAt`.
TEST(Picture, AJpegOfSidesNotAMultipleOfTheFactorComesOutAtTheSizeOfItsLevel) {
    for (const Vec2i full : {Vec2i{37, 21}, Vec2i{9, 15}, Vec2i{1, 3}, Vec2i{17, 8}}) {
        const std::string file = EncodeFlatJpeg(full.x, full.y, {200, 40, 90, 255});
        for (int level = 0; level <= Picture::MAX_LEVEL; ++level) {
            const Picture picture = Picture::Decode(file, [&](int, int) { return level; });
            EXPECT_EQ(picture.level, level);
            EXPECT_EQ((Vec2i{picture.pixels.width, picture.pixels.height}), Picture::SizeAt(full, level))
                << full.x << "x" << full.y << " at " << level;
            EXPECT_EQ(picture.pixels.data.size(), static_cast<size_t>(picture.pixels.width) * picture.pixels.height);
            EXPECT_THAT(picture.pixels.data, testing::Each(IsRgba(200, 40, 90, 255)));
        }
    }
}

TEST(Picture, ADamagedFileIsAnError) {
    const std::string png = EncodePng(2, 2, std::vector<Rgba>(4, {1, 2, 3, 4}));
    const std::string jpeg = EncodeFlatJpeg(16, 16, {1, 2, 3, 255});
    std::string flipped = png;
    flipped[flipped.size() / 2] ^= 1;
    for (const std::string& file : {png.substr(0, png.size() / 2), flipped, jpeg.substr(0, 20),
                                    std::string("\xff\xd8\xff"), std::string("not a picture"), std::string()}) {
        EXPECT_THROW(Picture::Decode(file, [](int, int) { return 0; }), std::runtime_error)
            << testing::PrintToString(file);
    }
}

// A copy that the baker stores beside a picture is the picture's pixels at that level, packed by zstd with a check: it
// is read back as it was written, and one of another size or damaged is an error, so that the picture itself is read
// instead.
TEST(Picture, AStoredLevelIsReadAsWrittenAndAnyOtherIsAnError) {
    constexpr Vec2i FULL{9, 5};
    std::vector<Rgba> reduced;
    for (std::uint8_t i = 0; i < 15; ++i) reduced.push_back({i, static_cast<std::uint8_t>(2 * i), 7, i});
    const auto pack = [](const std::vector<Rgba>& pixels) {
        // With its check, as the baker writes it.
        const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), &ZSTD_freeCCtx);
        ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_checksumFlag, 1);
        std::string packed(ZSTD_compressBound(pixels.size() * sizeof(Rgba)), '\0');
        packed.resize(
            ZSTD_compress2(packer.get(), packed.data(), packed.size(), pixels.data(), pixels.size() * sizeof(Rgba)));
        return packed;
    };
    const std::string copy = pack(reduced);
    size_t held = 0;
    const Picture picture = Picture::DecodeLevel(copy, FULL, 1, [&](size_t bytes) { held = bytes; });
    EXPECT_EQ(picture.level, 1);
    EXPECT_EQ(picture.fullWidth, FULL.x);
    EXPECT_EQ((Vec2i{picture.pixels.width, picture.pixels.height}), (Vec2i{5, 3}));
    EXPECT_EQ(held, reduced.size() * sizeof(Rgba));
    EXPECT_TRUE(std::ranges::equal(picture.pixels.data, reduced, [](Rgba a, Rgba b) {
        return std::tie(a.r, a.g, a.b, a.a) == std::tie(b.r, b.g, b.b, b.a);
    }));

    std::string damaged = copy;
    damaged[damaged.size() - 2] ^= 0x55;
    const struct {
        std::string file;
        int level;
    } wrong[] = {{copy, 2},
                 {copy, 0},
                 {copy, Picture::MAX_LEVEL + 1},
                 {pack({reduced.begin(), reduced.end() - 1}), 1},
                 {copy.substr(0, copy.size() / 2), 1},
                 {damaged, 1},
                 {"", 1}};
    for (const auto& [file, level] : wrong) {
        EXPECT_THROW(Picture::DecodeLevel(file, FULL, level), std::runtime_error) << level << " " << file.size();
    }
}

TEST(ShownSprites, ComeBackAsWrittenAndADamagedLineIsSkipped) {
    const std::vector<ShownSprite> sprites{{"heroes/Violet/rig/atlas-base", false, 360.5f}, {"ui/panel", true, 100}};
    const std::string text = WriteShownSprites(sprites);
    const auto read = ReadShownSprites(text + "12 0\nwide 0 ui/pill\n-3 0 ui/pill\n40 2 ui/pill\n40 0 ui/a b\n");
    ASSERT_EQ(read.size(), 2);
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].address, sprites[i].address);
        EXPECT_EQ(read[i].isGray, sprites[i].isGray);
        EXPECT_EQ(read[i].pixelsAcross, sprites[i].pixelsAcross);
    }
    EXPECT_THAT(ReadShownSprites("\xff\x00 garbage"), testing::IsEmpty());
}

}  // namespace
