#include "engine/host/Fonts.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define XXH_INLINE_ALL
#include <xxhash.h>

#include "engine/assets/Asset.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/host/Sdl.h"

namespace {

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

/// The cache's first bytes. The version changes whenever what rasterises or measures does, and with the format.
constexpr std::string_view CACHE_MAGIC = "glyphs\x1a";
constexpr std::uint32_t CACHE_VERSION = 1;
/// The most that the cache's glyphs and measures take, of which a quarter for the measures.
constexpr size_t MAX_CACHE_BYTES = 1 << 20;
/// What a countdown shows, and the space after it.
constexpr std::u32string_view COUNTDOWN = U"0123456789: ";
/// A glyph's key for one drawn without an outline.
constexpr std::uint32_t NO_OUTLINE = 0xffffffff;

/// Appends values as their bytes; the cache is read back on the machine that wrote it.
struct Writer {
    std::string bytes;

    template <class T>
    void Put(const T& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
};

/// Reads what `Writer` wrote, and fails for good at the first value past the end.
struct Reader {
    std::string_view bytes;
    bool isWhole = true;

    template <class T>
    T Take() {
        T value{};
        if (bytes.size() < sizeof(T)) {
            isWhole = false;
            bytes = {};
            return value;
        }
        std::memcpy(&value, bytes.data(), sizeof(T));
        bytes.remove_prefix(sizeof(T));
        return value;
    }

    std::string_view TakeBytes(size_t count) {
        if (bytes.size() < count) {
            isWhole = false;
            bytes = {};
            return {};
        }
        return std::exchange(bytes, bytes.substr(count)).substr(0, count);
    }
};

/// SDL_ttf's, FreeType's and HarfBuzz's, each as major, minor and patch.
using Versions = std::array<int, 9>;

/// The versions of the libraries that rasterise and measure, which the cache is kept for.
Versions LibraryVersions() {
    Versions versions{};
    const SDL_version* ttf = TTF_Linked_Version();
    versions[0] = ttf->major;
    versions[1] = ttf->minor;
    versions[2] = ttf->patch;
    TTF_GetFreeTypeVersion(&versions[3], &versions[4], &versions[5]);
    TTF_GetHarfBuzzVersion(&versions[6], &versions[7], &versions[8]);
    return versions;
}

}  // namespace

/// Coverage, with y down.
struct Fonts::Bitmap {
    Vec2i size;
    /// From the start of the baseline to the top left corner.
    Vec2i offset;
    std::vector<std::uint8_t> pixels;

    Bitmap(Vec2i size, Vec2i offset) : size(size), offset(offset), pixels(static_cast<size_t>(size.x * size.y)) {}

    Coverage View() const;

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

/// A bitmap's pixels where they lie, in the bitmap or in the cache's bytes.
struct Fonts::Coverage {
    Vec2i size;
    Vec2i offset;
    const std::uint8_t* pixels = nullptr;
};

Fonts::Coverage Fonts::Bitmap::View() const {
    return {size, offset, pixels.data()};
}

/// The last run's glyphs and measures, as its file holds them.
struct Fonts::Cache {
    std::string bytes;
    std::unordered_map<std::uint64_t, float> advances;
    std::unordered_map<RasterKey, Coverage, RasterHash> bitmaps;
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
    std::filesystem::path folder;
    /// Outlive the fonts that read them.
    std::array<MappedFile, FONT_FILES.size()> files;
    std::array<FontPtr, FONT_FILES.size()> measuring;
    std::array<FontPtr, FONT_FILES.size()> drawing;
    std::array<int, FONT_FILES.size()> drawingSizes{};
    std::array<std::optional<std::array<std::uint64_t, 2>>, FONT_FILES.size()> digests;

    std::string Path(FontFace face) const {
        return (folder / Format("{}.otf", FONT_FILES[static_cast<size_t>(face)])).string();
    }

    /// Empty when the file cannot be read.
    std::string_view Map(FontFace face) {
        MappedFile& mapped = files[static_cast<size_t>(face)];
        if (mapped.Bytes().empty()) mapped.Map(Path(face));
        return mapped.Bytes();
    }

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
        const std::string path = Path(face);
        if (const std::string_view file = Map(face); !file.empty()) {
            font.reset(
                TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, MEASURING_SIZE));
        }
        if (!font) throw ContentError(path + ": cannot be read; install the package fonts-inter");
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font.get();
    }
};

Fonts::Fonts() : Fonts(Options{}) {}

Fonts::Fonts(Options options) : options(std::move(options)), faces(std::make_unique<Faces>()) {
    if (TTF_Init() != 0) throw ContentError(TTF_GetError());
    faces->folder = this->options.typefaces;
    ReadCache();
}

const std::array<std::uint64_t, 2>& Fonts::Digest(FontFace face) {
    auto& digest = faces->digests[static_cast<size_t>(face)];
    if (!digest) {
        const std::string_view file = faces->Map(face);
        const XXH128_hash_t hash = XXH3_128bits(file.data(), file.size());
        digest = {hash.low64, hash.high64};
    }
    return *digest;
}

/// The file holds a header (the magic, the version, the libraries' versions, and for each face the digest of its
/// file or nothing where the cache uses none of it), the checksum of all that follows, then the measures and the
/// glyphs. Anything short, damaged or made otherwise leaves the cache empty.
void Fonts::ReadCache() {
    if (options.glyphCache.empty()) return;
    std::optional<std::string> file = ReadFile(options.glyphCache);
    if (!file) return;
    auto read = std::make_unique<Cache>();
    read->bytes = std::move(*file);
    Reader reader{read->bytes};
    if (reader.TakeBytes(CACHE_MAGIC.size()) != CACHE_MAGIC || reader.Take<std::uint32_t>() != CACHE_VERSION ||
        reader.Take<Versions>() != LibraryVersions())
        return;
    const auto usedFaces = reader.Take<std::uint32_t>();
    if (usedFaces >> FONT_FILES.size() != 0) return;
    for (size_t face = 0; face < FONT_FILES.size(); ++face) {
        if ((usedFaces >> face & 1) == 0) continue;
        const auto digest = reader.Take<std::array<std::uint64_t, 2>>();
        if (!reader.isWhole || digest != Digest(static_cast<FontFace>(face))) return;
    }
    const auto checksum = reader.Take<std::uint64_t>();
    if (!reader.isWhole || checksum != XXH3_64bits(reader.bytes.data(), reader.bytes.size())) return;

    const auto isUsed = [usedFaces](std::uint64_t face) { return face < FONT_FILES.size() && (usedFaces >> face & 1); };
    auto count = reader.Take<std::uint32_t>();
    read->advances.reserve(std::min<size_t>(count, reader.bytes.size() / 12));
    for (; count > 0 && reader.isWhole; --count) {
        const auto key = reader.Take<std::uint64_t>();
        const auto advance = reader.Take<float>();
        if (!isUsed(key >> 48)) return;
        read->advances.emplace(key, advance);
    }
    count = reader.Take<std::uint32_t>();
    read->bitmaps.reserve(std::min<size_t>(count, reader.bytes.size() / 20));
    for (; count > 0 && reader.isWhole; --count) {
        const RasterKey key{reader.Take<std::uint64_t>(), reader.Take<std::uint32_t>()};
        Coverage coverage;
        coverage.size = {reader.Take<std::int16_t>(), reader.Take<std::int16_t>()};
        coverage.offset = {reader.Take<std::int16_t>(), reader.Take<std::int16_t>()};
        if (!isUsed(key.faceSizeCode >> 48) || coverage.size.x < 0 || coverage.size.y < 0) return;
        coverage.pixels = reinterpret_cast<const std::uint8_t*>(
            reader.TakeBytes(static_cast<size_t>(coverage.size.x) * coverage.size.y).data());
        read->bitmaps.emplace(key, coverage);
    }
    if (reader.isWhole && reader.bytes.empty()) cache = std::move(read);
}

bool Fonts::KeepCache() {
    if (options.glyphCache.empty() || !isCacheStale) return false;
    // A countdown shows other pairs of digits at each start, and one pair that the cache lacks opens its face: every
    // pair is measured now, once, in each face that measured a digit.
    std::uint32_t countingFaces = 0;
    for (const auto& [key, advance] : advances) {
        if (COUNTDOWN.find(static_cast<char32_t>(key >> 24 & 0xffffff)) != COUNTDOWN.npos)
            countingFaces |= 1u << (key >> 48);
    }
    for (size_t face = 0; face < FONT_FILES.size(); ++face) {
        if ((countingFaces >> face & 1) == 0) continue;
        for (const char32_t code : COUNTDOWN) {
            for (const char32_t next : COUNTDOWN) Advance(static_cast<FontFace>(face), code, next);
        }
    }
    // This run's glyphs and measures first, then those of the last cache that it did not use, which the next run
    // may well use again, such as a countdown's other digits, as long as the file stays small.
    struct Kept {
        RasterKey key;
        Coverage coverage;
        const std::uint8_t* atlasCorner = nullptr;
    };
    std::vector<Kept> kept;
    std::unordered_map<RasterKey, bool, RasterHash> isKept;
    for (const Packed& glyph : packed) {
        if (isKept.try_emplace(glyph.key, true).second) {
            kept.push_back({glyph.key,
                            {glyph.size, glyph.offset, nullptr},
                            atlas.get() + (glyph.corner.y + 1) * ATLAS_SIZE + glyph.corner.x + 1});
        }
    }
    std::vector<std::pair<std::uint64_t, float>> measures(advances.begin(), advances.end());
    if (cache) {
        for (const auto& [key, coverage] : cache->bitmaps) {
            if (isKept.try_emplace(key, true).second) kept.push_back({key, coverage});
        }
        for (const auto& measure : cache->advances) {
            if (!advances.contains(measure.first)) measures.push_back(measure);
        }
    }

    Writer body;
    size_t bytes = measures.size() * 12;
    for (const Kept& glyph : kept) bytes += 16 + static_cast<size_t>(glyph.coverage.size.x) * glyph.coverage.size.y;
    body.bytes.reserve(std::min(bytes, MAX_CACHE_BYTES) + 64);
    std::uint32_t usedFaces = 0;
    const size_t measuresAt = body.bytes.size();
    std::uint32_t count = 0;
    body.Put(count);
    for (const auto& [key, advance] : measures) {
        if (body.bytes.size() > MAX_CACHE_BYTES / 4) break;
        body.Put(key);
        body.Put(advance);
        usedFaces |= 1u << (key >> 48);
        ++count;
    }
    std::memcpy(body.bytes.data() + measuresAt, &count, sizeof(count));
    const size_t countAt = body.bytes.size();
    count = 0;
    body.Put(count);
    for (const Kept& glyph : kept) {
        const Vec2i size = glyph.coverage.size;
        if (body.bytes.size() + static_cast<size_t>(size.x) * size.y > MAX_CACHE_BYTES) break;
        body.Put(glyph.key.faceSizeCode);
        body.Put(glyph.key.radius);
        for (const int value : {size.x, size.y, glyph.coverage.offset.x, glyph.coverage.offset.y})
            body.Put(static_cast<std::int16_t>(value));
        for (int y = 0; y < size.y; ++y) {
            const std::uint8_t* row =
                glyph.atlasCorner ? glyph.atlasCorner + y * ATLAS_SIZE : glyph.coverage.pixels + y * size.x;
            body.bytes.append(reinterpret_cast<const char*>(row), static_cast<size_t>(size.x));
        }
        usedFaces |= 1u << (glyph.key.faceSizeCode >> 48);
        ++count;
    }
    std::memcpy(body.bytes.data() + countAt, &count, sizeof(count));

    Writer header;
    header.bytes.append(CACHE_MAGIC);
    header.Put(CACHE_VERSION);
    header.Put(LibraryVersions());
    header.Put(usedFaces);
    for (size_t face = 0; face < FONT_FILES.size(); ++face) {
        if (usedFaces >> face & 1) header.Put(Digest(static_cast<FontFace>(face)));
    }
    header.Put(XXH3_64bits(body.bytes.data(), body.bytes.size()));
    if (!WriteFileAtomically(options.glyphCache, header.bytes + body.bytes)) return false;
    isCacheStale = false;
    return true;
}

Fonts::~Fonts() {
    faces.reset();
    TTF_Quit();
}

float Fonts::Advance(FontFace face, char32_t code, char32_t next) {
    const std::uint64_t key = static_cast<std::uint64_t>(face) << 48 | std::uint64_t{code} << 24 | next;
    const auto [entry, isNew] = advances.try_emplace(key);
    if (!isNew) return entry->second;
    if (cache) {
        if (const auto kept = cache->advances.find(key); kept != cache->advances.end())
            return entry->second = kept->second;
    }
    isCacheStale = true;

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
    packed.clear();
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
    const int points = RoundToInt(static_cast<float>(sizeSteps) / magnification);
    const float radius = outline / magnification;
    const RasterKey raster{static_cast<std::uint64_t>(face) << 48 | static_cast<std::uint64_t>(points) << 24 | code,
                           outlineSteps > 0 ? std::bit_cast<std::uint32_t>(radius) : NO_OUTLINE};
    const Coverage* kept = nullptr;
    if (cache) {
        if (const auto found = cache->bitmaps.find(raster); found != cache->bitmaps.end()) kept = &found->second;
    }
    Glyph glyph;
    if (kept) {
        glyph = Pack(*kept, raster);
    } else {
        isCacheStale = true;
        const Bitmap bitmap = Bitmap::Render(faces->Drawing(face, points, DPI), code);
        glyph = Pack(outlineSteps > 0 ? bitmap.Thickened(radius).View() : bitmap.View(), raster);
    }
    glyph.rect = {glyph.rect.min * magnification, glyph.rect.size * magnification};
    return entry->second = glyph;
}

Glyph Fonts::Pack(const Coverage& bitmap, const RasterKey& key) {
    // With a clear border, so that filtering fades the edges and picks up no neighbour.
    const Vec2i cell = bitmap.size + Vec2i{2, 2};
    if (cursor.x + cell.x > ATLAS_SIZE) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    isFull = isFull || cursor.y + cell.y > ATLAS_SIZE;
    if (isFull) return {};

    for (int y = 0; y < bitmap.size.y; ++y) {
        const std::uint8_t* row = bitmap.pixels + y * bitmap.size.x;
        std::copy_n(row, bitmap.size.x, atlas.get() + (cursor.y + 1 + y) * ATLAS_SIZE + cursor.x + 1);
    }
    packed.push_back({key, bitmap.size, bitmap.offset, cursor});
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
