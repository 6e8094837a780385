#include "engine/host/Fonts.h"

#include <array>
#include <utility>

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/assets/Asset.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/host/Sdl.h"

namespace {

constexpr std::string_view FONT_FOLDER = "/usr/share/fonts/opentype/inter";
/// In the order of `FontFace`. The display face is the text cut of Inter Black Italic: Debian 12's Display cut draws
/// its "q" with a hook, and sets the marks of "á", "é", "í", "ó", "ú", "ü" and "ñ" askew.
constexpr std::array FONT_FILES{"Inter-SemiBold", "Inter-ExtraBold", "Inter-SemiBoldItalic", "Inter-ExtraBoldItalic",
                                "Inter-BlackItalic"};
/// Large, because the library measures in whole pixels.
constexpr int MEASURING_SIZE = 1000;
/// Sizes are rounded to this fraction of a pixel.
constexpr int SIZE_STEPS = 4;
constexpr float MAX_PIXEL_SIZE = 320;
/// The display face is drawn with an outline, which needs some air between letters and words.
constexpr float DISPLAY_TRACKING = 0.015f;
constexpr float DISPLAY_WORD_SPACING = 0.08f;

using FontPtr = SdlPtr<TTF_Font, TTF_CloseFont>;

}  // namespace

/// Coverage, with y down.
struct Fonts::Bitmap {
    Vec2i size;
    /// From the start of the baseline to the top left corner.
    Vec2i offset;
    std::vector<std::uint8_t> pixels;

    Bitmap(Vec2i size, Vec2i offset) : size(size), offset(offset), pixels(static_cast<size_t>(size.x * size.y)) {}

    std::uint8_t& At(int x, int y) { return pixels[y * size.x + x]; }
    int Get(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y ? pixels[y * size.x + x] : 0; }

    static Bitmap Render(TTF_Font* font, char32_t code) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, nullptr);
        const SurfacePtr surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
        if (!surface) return {{}, {}};
        // The surface is a whole line high; only the rows with ink are kept, and one to spare on each side.
        const int baseline = std::max(TTF_FontAscent(font), maxY);
        const int top = std::clamp(baseline - maxY - 1, 0, surface->h);
        const int bottom = std::clamp(baseline - minY + 1, top, surface->h);
        Bitmap bitmap({surface->w, bottom - top}, {std::min(minX, 0), top - baseline});
        for (int y = top; y < bottom; ++y) {
            const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
            for (int x = 0; x < surface->w; ++x) bitmap.At(x, y - top) = static_cast<std::uint8_t>(row[x] >> 24);
        }
        return bitmap;
    }

    /// Stamps a soft disc on every pixel of the shape's edge.
    Bitmap Thickened(float radius) const {
        const int reach = CeilToInt(radius);
        Bitmap thick(size + Vec2i{2 * reach, 2 * reach}, offset - Vec2i{reach, reach});
        // Each point of the disc as its place in the thick bitmap from the disc's top left corner, and its depth.
        std::vector<std::pair<int, int>> disc;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const int depth = RoundToInt((radius - std::hypot(x, y)) * 255);
                if (depth > -255) disc.emplace_back((y + reach) * thick.size.x + x + reach, depth);
            }
        }
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const int value = pixels[y * size.x + x];
                if (value == 0) continue;
                if (std::min({Get(x - 1, y), Get(x + 1, y), Get(x, y - 1), Get(x, y + 1)}) == 255) {
                    thick.At(x + reach, y + reach) = 255;
                    continue;
                }
                std::uint8_t* const corner = &thick.At(x, y);
                for (const auto& [place, depth] : disc) {
                    std::uint8_t& pixel = corner[place];
                    pixel = static_cast<std::uint8_t>(std::clamp<int>(value + depth, pixel, 255));
                }
            }
        }
        return thick;
    }
};

namespace {

/// A typeface's file, mapped read-only: the library reads only the tables and glyphs that it needs, and those pages
/// come from the system's cache without a copy.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (!bytes.empty()) munmap(const_cast<char*>(bytes.data()), bytes.size());
    }

    /// Empty when the file cannot be read, or is empty.
    void Map(const std::string& path) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        if (struct stat status{}; fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
            const auto size = static_cast<size_t>(status.st_size);
            if (void* pages = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0); pages != MAP_FAILED)
                bytes = {static_cast<const char*>(pages), size};
        }
        close(file);
    }

    std::string_view Bytes() const { return bytes; }

private:
    std::string_view bytes;
};

}  // namespace

/// Each face is opened twice, so that rasterising never disturbs the size used for measuring. Both read it from memory,
/// where a file would be sought and read again for every glyph.
struct Fonts::Faces {
    /// Outlive the fonts that read them.
    std::array<MappedFile, FONT_FILES.size()> files;
    std::array<FontPtr, FONT_FILES.size()> measuring;
    std::array<FontPtr, FONT_FILES.size()> drawing;
    std::array<int, FONT_FILES.size()> drawingSizes{};

    /// Setting a size empties the library's caches, and the glyphs of one text come one after another at one size.
    TTF_Font* Drawing(FontFace face, int size, unsigned dpi) {
        TTF_Font* font = Get(drawing, face);
        if (std::exchange(drawingSizes[static_cast<size_t>(face)], size) != size)
            TTF_SetFontSizeDPI(font, size, dpi, dpi);
        return font;
    }

    TTF_Font* Get(std::array<FontPtr, FONT_FILES.size()>& fonts, FontFace face) {
        FontPtr& font = fonts[static_cast<size_t>(face)];
        if (font) return font.get();
        const std::string path = Format("{}/{}.otf", FONT_FOLDER, FONT_FILES[static_cast<size_t>(face)]);
        MappedFile& mapped = files[static_cast<size_t>(face)];
        if (mapped.Bytes().empty()) mapped.Map(path);
        if (const std::string_view file = mapped.Bytes(); !file.empty()) {
            font.reset(
                TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, MEASURING_SIZE));
        }
        if (!font) throw ContentError(path + ": cannot be read; install the package fonts-inter");
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font.get();
    }
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {
    if (TTF_Init() != 0) throw ContentError(TTF_GetError());
}

Fonts::~Fonts() {
    faces.reset();
    TTF_Quit();
}

float Fonts::Advance(FontFace face, char32_t code, char32_t next) {
    const std::uint64_t key = static_cast<std::uint64_t>(face) << 48 | std::uint64_t{code} << 24 | next;
    const auto [entry, isNew] = advances.try_emplace(key);
    if (!isNew) return entry->second;

    // The shaper reports only the widths of whole texts, so a pair's advance is a difference of two. The outer spaces
    // keep overhanging letters out of it. The second, a character alone, is shared by every pair that ends in it.
    TTF_Font* font = faces->Get(faces->measuring, face);
    const auto width = [font](const std::u32string& text) {
        int pixels = 0;
        TTF_SizeUTF8(font, EncodeUtf8(U"  " + text + U"  ").c_str(), &pixels, nullptr);
        return static_cast<float>(pixels) / MEASURING_SIZE;
    };
    const auto [alone, isNewAlone] = widthsAlone.try_emplace(static_cast<std::uint64_t>(face) << 24 | next);
    if (isNewAlone) alone->second = width({next});
    entry->second = width({code, next}) - alone->second;
    if (face == FontFace::DISPLAY) entry->second += code == ' ' ? DISPLAY_WORD_SPACING : DISPLAY_TRACKING;
    return entry->second;
}

void Fonts::BeginFrame(float pixelsPerUnit) {
    if (!isFull && atlas && pixelsPerUnit == canvasScale) return;
    canvasScale = pixelsPerUnit;
    atlas.reset();
    void* pages = mmap(nullptr, ATLAS_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    atlas.reset(static_cast<std::uint8_t*>(pages));
    glyphs.clear();
    cursor = {};
    shelfHeight = 0;
    isFull = false;
}

void Fonts::GiveBack::operator()(std::uint8_t* pages) const noexcept {
    munmap(pages, ATLAS_BYTES);
}

float Fonts::RasterScale(float pixelsPerUnit) const {
    const float halfOctaves = std::round(2 * std::log2(std::clamp(pixelsPerUnit / canvasScale, 0.5f, 2.0f)));
    return halfOctaves == 0 ? canvasScale : canvasScale * std::exp2(halfOctaves / 2);
}

const Glyph& Fonts::Rasterize(FontFace face, char32_t code, float pixelSize, float outline) {
    // Beyond the largest size a glyph is magnified.
    const float magnification = std::max(pixelSize / MAX_PIXEL_SIZE, 1.0f);
    const auto sizeSteps =
        static_cast<std::uint64_t>(std::clamp(RoundToInt(pixelSize * SIZE_STEPS), SIZE_STEPS, 0xffff));
    const auto outlineSteps = static_cast<std::uint64_t>(std::clamp(RoundToInt(outline * SIZE_STEPS), 0, 0xff));
    const std::uint64_t key = static_cast<std::uint64_t>(face) << 48 | sizeSteps << 32 | outlineSteps << 24 | code;
    const auto [entry, isNew] = glyphs.try_emplace(key);
    if (!isNew) return entry->second;

    // A size is whole points, so fractions come from a coarser resolution.
    constexpr unsigned DPI = 72 / SIZE_STEPS;
    TTF_Font* font = faces->Drawing(face, RoundToInt(static_cast<float>(sizeSteps) / magnification), DPI);
    const Bitmap bitmap = Bitmap::Render(font, code);
    Glyph glyph = Pack(outlineSteps > 0 ? bitmap.Thickened(outline / magnification) : bitmap);
    glyph.rect = {glyph.rect.min * magnification, glyph.rect.size * magnification};
    return entry->second = glyph;
}

Glyph Fonts::Pack(const Bitmap& bitmap) {
    // With a clear border, so that filtering fades the edges and picks up no neighbour.
    const Vec2i cell = bitmap.size + Vec2i{2, 2};
    if (cursor.x + cell.x > ATLAS_SIZE) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    isFull = isFull || cursor.y + cell.y > ATLAS_SIZE;
    if (isFull) return {};

    for (int y = 0; y < bitmap.size.y; ++y) {
        const auto row = bitmap.pixels.begin() + y * bitmap.size.x;
        std::copy_n(row, bitmap.size.x, atlas.get() + (cursor.y + 1 + y) * ATLAS_SIZE + cursor.x + 1);
    }
    changedRows = {std::min(changedRows.first, cursor.y), std::max(changedRows.second, cursor.y + cell.y)};
    const auto real = [](Vec2i point) { return Vec2{static_cast<float>(point.x), static_cast<float>(point.y)}; };
    const Glyph glyph{{real({bitmap.offset.x - 1, 1 - bitmap.offset.y - cell.y}), real(cell)},
                      {real(cursor) / ATLAS_SIZE, real(cell) / ATLAS_SIZE}};
    cursor.x += cell.x;
    shelfHeight = std::max(shelfHeight, cell.y);
    return glyph;
}

std::pair<int, int> Fonts::TakeChangedRows() {
    return std::exchange(changedRows, {ATLAS_SIZE, 0});
}
