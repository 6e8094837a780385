#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Painter.h"

/// Tells where a frame would be drawn differently from the last one, triangle by triangle, so that a kept copy of the
/// last frame need be drawn again only there. A pixel is drawn alike when every triangle that covers it in either frame
/// is the same, in the same place of the same batch, filled alike.
class FrameChanges {
public:
    /// The rectangles of the window, in whole pixels, that `list` draws differently from the last list given, at most
    /// `most` of them; the whole window when there was none, or when the window's size or the canvas changed.
    /// `materials` tells for each batch what it is filled with, as the textures show it now.
    std::vector<Rect> Next(const DrawList& list, std::span<const std::uint64_t> materials, Vec2 windowSize,
                           size_t most);
    /// The next frame is drawn whole.
    void Forget() { last.reset(); }

    /// A fingerprint of the words given, for `materials`.
    static std::uint64_t Fingerprint(std::span<const std::uint64_t> words);

private:
    struct Frame {
        std::vector<std::uint64_t> materials;
        /// Where each batch's triangles begin in `triangles` and `bounds`, and where the last one's end.
        std::vector<size_t> firstTriangle;
        std::vector<std::uint64_t> triangles;
        std::vector<Rect> bounds;
        Rect canvas;
        Vec2 windowSize;
    };

    static Frame Read(const DrawList& list, std::span<const std::uint64_t> materials, Vec2 windowSize);

    std::optional<Frame> last;
};
