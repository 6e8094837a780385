#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"
#include "engine/host/FontFace.h"

/// One rasterised character.
struct Glyph {
    /// In pixels from the start of its baseline, y up.
    Rect rect;
    Rect uv;
};

/// Measures characters, the same with or without a window, and rasterises them into one atlas.
class Fonts : public Singleton<Fonts> {
public:
    static constexpr int ATLAS_SIZE = 1536;
    static constexpr size_t ATLAS_BYTES = static_cast<size_t>(ATLAS_SIZE) * ATLAS_SIZE;

    struct Options {
        /// Where the glyphs and measures of one run are kept for the next, which draws them without the typefaces;
        /// empty to keep nothing.
        std::filesystem::path glyphCache;
        std::filesystem::path typefaces = "/usr/share/fonts/opentype/inter";
    };

    /// Throws ContentError when the typeface is not installed.
    Fonts();
    explicit Fonts(Options options);
    ~Fonts();

    /// Writes the cache with the atlas's glyphs and the measures taken so far, where any was not already there.
    /// Returns whether it wrote.
    bool KeepCache();

    /// How far the pen moves from `code` to `next`, in font sizes.
    float Advance(FontFace face, char32_t code, char32_t next);

    /// Call before drawing a frame, with the window's pixels for one canvas unit.
    void BeginFrame(float pixelsPerUnit);
    /// The resolution to rasterise at for text shown at this one: the canvas's own, or a few steps around it, so that
    /// a text whose scale is tweened does not fill the atlas.
    float RasterScale(float pixelsPerUnit) const;
    /// `outline` thickens the shape by that many pixels.
    const Glyph& Rasterize(FontFace face, char32_t code, float pixelSize, float outline);

    /// Coverage, a byte for each pixel.
    std::span<const std::uint8_t> Atlas() const { return {atlas.get(), atlas ? ATLAS_BYTES : 0}; }
    /// The rows [first, second) that changed since the last call.
    std::pair<int, int> TakeChangedRows();

private:
    struct Bitmap;
    struct Coverage;
    struct Faces;
    struct Cache;
    /// What selects a glyph's bitmap: the face, its size in whole points, the character and the outline's radius.
    struct RasterKey {
        std::uint64_t faceSizeCode = 0;
        std::uint32_t radius = 0;
        bool operator==(const RasterKey&) const = default;
    };
    struct RasterHash {
        size_t operator()(const RasterKey& key) const noexcept { return key.faceSizeCode * 31 + key.radius; }
    };
    struct Packed {
        RasterKey key;
        Vec2i size;
        Vec2i offset;
        Vec2i corner;
    };
    struct GiveBack {
        void operator()(std::uint8_t* pages) const noexcept;
    };

    Glyph Pack(const Coverage& bitmap, const RasterKey& key);
    void ReadCache();
    /// The typeface's file's digest, which the cache is kept for.
    const std::array<std::uint64_t, 2>& Digest(FontFace face);

    Options options;
    std::unique_ptr<Faces> faces;
    /// The last run's, when it was whole and made from the same typefaces by the same libraries.
    std::unique_ptr<Cache> cache;
    /// Whether anything was rasterised or measured that the cache did not have.
    bool isCacheStale = false;
    /// The glyphs in the atlas, in the order that they were packed.
    std::vector<Packed> packed;
    std::unordered_map<std::uint64_t, float> advances;
    std::unordered_map<std::uint64_t, float> widthsAlone;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    float canvasScale = 1;
    /// Pages fresh from the system, which are clear without being written: only those that glyphs land on are touched.
    std::unique_ptr<std::uint8_t[], GiveBack> atlas;
    Vec2i cursor;
    int shelfHeight = 0;
    bool isFull = false;
    std::pair<int, int> changedRows{ATLAS_SIZE, 0};
};
