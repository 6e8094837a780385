#pragma once

#include <cstdint>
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

    /// Throws ContentError when the typeface is not installed.
    Fonts();
    ~Fonts();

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
    struct Faces;
    struct GiveBack {
        void operator()(std::uint8_t* pages) const noexcept;
    };

    Glyph Pack(const Bitmap& bitmap);

    std::unique_ptr<Faces> faces;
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
