#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/Cache.h"
#include "bake/art/Geometry.h"

namespace bake {

/// A rectangle of whole pixels.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels as cairo keeps them: ARGB with premultiplied alpha.
class Image {
public:
    /// A clear image.
    Image(int columns, int rows);

    /// Draws SVG elements, with `view` filling the image.
    static Image Render(const std::string& elements, const Box& view, int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    /// The smallest box around everything visible; without width for a clear image.
    PixelBox VisibleBox() const;
    /// A copy of a box, which may reach outside the image.
    Image Crop(const PixelBox& box) const;
    void Paste(const Image& other, int left, int top);
    bool IsOpaque() const;
    /// Large enough to deserve a file of its own, and JPEG if it is opaque.
    bool IsLarge() const;

    /// The image as a sprite that measures so many canvas units. A PNG has its reduced levels beside it, and a JPEG
    /// too if `isLevelled`.
    Asset ToSprite(std::string address, double unitsWide, double unitsHigh, bool isLevelled = false) const;

private:
    uint32_t At(int x, int y) const;
    uint32_t VisibleNeighbour(int x, int y) const;
    std::vector<uint8_t> StraightRgba() const;

    int width;
    int height;
    std::vector<uint32_t> pixels;
};

}  // namespace bake
